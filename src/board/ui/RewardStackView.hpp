// RewardStackView is the gift-box button of the board screen: it shows the top item of the reward stack
// (items won away from the board, last in, first out) and how many wait, and a tap moves the top item
// into the first empty cell. It keeps no copy of the stack: every operation reads the saved list.
#pragma once

#include <vector>

#include "board/BoardIds.hpp"
#include "engine/Component.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::board::ui {

class RewardStackView : public engine::Component {
public:
    inline static constexpr float POP_SECONDS = 0.2f;

    // --- Scene data ---
    engine::Ref<engine::ui::Image> RewardImage;
    engine::Ref<engine::ui::Text> RewardCountText;
    engine::Ref<engine::GameObject> RewardCountGO;
    engine::Ref<engine::ui::Button> RewardStackButton;
    engine::Ref<engine::motion::Animator> animator;

    // The saved stack; its top is the last entry. It changes through the record's rewardStackData.
    static const std::vector<ItemId>& RewardStack();

    // The button as the saved stack stands: hidden when empty, else the top item and the count.
    void Init();
    void SetViewToLatestData() { Init(); }
    // Shows the button (popping it in) when it is hidden; nothing when it is shown.
    void EnableGiftBox();
    // After an item was added: the top item wobbles in, the count and its badge follow.
    void UpdateRewardStack();
    // After the top item was taken: the next one shows, or the button pops away.
    void RemoveRewardInView();
    void HideRewardStack();
    void SetAnimator(bool on);
    // Whether the button can be pressed (the orders switch it off during a serve).
    void SetRewardStackState(bool on);
    static int GetRewardItemCount(ItemId itemId);
    static bool IsItemAvailableInRewardStack(ItemId itemId);
    // The button's tap (also the tutorial's and the autoplay bot's); an empty stack does nothing. Entries
    // on top that name no item of the catalogue (older or damaged saves) are dropped with an error line
    // and the save updated, and the tap goes on with the next entry.
    void OnRewardStackClick();
    bool IsShown() const;
    // The board screen's view; none while the board is not loaded.
    static RewardStackView* Current();

protected:
    // The screen's first frame.
    void Start() override { Init(); }
    bool WantsUpdate() const override { return false; }

private:
    // Drops the unknown entries on top of the stack; whether any went.
    bool DropUnknownEntries();
    void ShowTop();
    void Relayout();
};

}  // namespace dunmere::board::ui
