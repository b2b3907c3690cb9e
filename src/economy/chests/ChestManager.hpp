// ChestManager opens reward chests: it rolls and credits a chest's contents at once and queues the opened
// chest, so its claim popup can show the contents when whoever gave it is done with its own feedback.
// The queue lives in memory only: the contents are already credited, a restart drops only their popups.
#pragma once

#include <deque>
#include <string>

#include "economy/chests/ChestRewardData.hpp"
#include "frame/Manager.hpp"

namespace dunmere::frame::ui {
class BaseView;
}

namespace dunmere::economy::chests {

struct PendingChest {
    board::ChestId chestId;
    std::string chestSprite;
    RewardList rewards;  // the rolled contents, already credited
};

class ChestManager : public frame::Manager<ChestManager> {
public:
    std::deque<PendingChest> pendingChestsClaim;

    // The chest of the game's catalogue with that id; none when there is none.
    static ChestDataPtr GetChestReward(board::ChestId chestId);
    static std::string GetChestSprite(board::ChestId chestId);
    // The picture of a currency in chest tooltips; empty when none is listed.
    static std::string GetRewardSprite(int currencyId);

    // Opens the chest `quantity` times, a fresh roll each time: gives every reward, reports the currencies
    // as gained from the chest, and queues a claim popup per opening. An unknown chest gives nothing.
    void GiveChestReward(board::ChestId chestId, int quantity);
    // One opening without a queue: rolls, gives and reports; false for an unknown chest.
    static bool OpenChest(board::ChestId chestId, PendingChest* opened = nullptr);
    // Shows the claim popup of the oldest queued chest; with none, the popup waits in the view queue again.
    // While the popup shows (or waits to show) a chest, the request waits in the queue.
    void PlayChestClaimAnimation();

protected:
    bool WantsUpdate() const override { return false; }

private:
    static bool IsBusy(const frame::ui::BaseView& popup);
};

}  // namespace dunmere::economy::chests
