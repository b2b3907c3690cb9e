// BaseReward is one thing the game hands out (coins, a board item, a building material, a currency
// chest): it knows its picture and amount, how to credit itself and how to show its arrival. Lists of
// rewards share their rewards: a list holds pointers, and a reward is never changed once made.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dunmere::engine {
class Transform;
}

namespace dunmere::economy {

// Saved and sent as its number.
enum class RewardType { None = 0, Currency = 1, Item = 2, Material = 3, CurrencyChest = 4 };

class BaseReward {
public:
    virtual ~BaseReward() = default;

    virtual economy::RewardType RewardType() const = 0;
    virtual int Quantity() const = 0;
    // The sprite name shown for the reward; empty when there is none.
    virtual std::string Sprite() const = 0;
    // Whether reward widgets offer an information button for it.
    virtual bool CanShowInfo() const { return false; }
    // Credits the reward to the player.
    virtual void GiveReward() const = 0;
    // Plays the arrival animation from the transform (none: from the origin); isUIAnimation says whether
    // that start lies in the interface (true) or in the world (false).
    virtual void PlayAnimation(const engine::Transform* itemTransform, bool isUIAnimation) const = 0;
};

using RewardPtr = std::shared_ptr<const BaseReward>;
using RewardList = std::vector<RewardPtr>;

}  // namespace dunmere::economy
