/*
 * Adds two things to the board screen: a gift tile in its right column for the reward stack, and a
 * popup in which the player picks one of three rewards. Both start hidden, with their views'
 * fields already pointing at the parts, and showing them is left to other code. Click handlers
 * hold a Ref to their view or card and do nothing when it yields null. Each half is skipped if the
 * object it would hang from is absent.
 */
#include "scenes/gameplay/BoardExtras.hpp"

#include <cmath>
#include <string>

#include "board/ui/RewardSelectionView.hpp"
#include "board/ui/RewardStackView.hpp"
#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/UiBuilding.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::scenes::gameplay {

namespace {

using engine::ui::RectTransform;

// As high as a tile of the board's icon panel.
constexpr float GIFT_SIDE = 84;
constexpr float PI = 3.14159265f;

// The gift box, the first tile of the board's icon panel: the top item's picture, the count badge and a
// gentle idle sway.
void BuildRewardStack(board::ui::GamePlayView& screen) {
    engine::GameObject* column = screen.rightPanelParent.Get();
    if (!column) return;
    engine::GameObject* holder = engine::ui::CreateUIObject(column, "RewardStack");
    engine::ui::RectTransform::Of(*holder)->SetSizeDelta({GIFT_SIDE, GIFT_SIDE});
    auto& view = holder->AddComponent<board::ui::RewardStackView>();
    tutorial::UITutorialObject::Mark(*holder, tutorial::target::REWARD_STACK);
    engine::Ref<board::ui::RewardStackView> self(&view);
    auto& button = AddButton(*holder, "RewardStackButton", "", {0.5f, 0.5f}, {0, 0}, {GIFT_SIDE, GIFT_SIDE},
                             "#F3D9A4", [self] {
                                 if (auto* v = self.Get()) v->OnRewardStackClick();
                             });
    view.RewardStackButton = &button;
    // The box is centred 21.84 units in from the lower left corner and is 35.28 wide, which leaves
    // about 4 units to the tile's edges. It is made before the reward picture and the badge, so
    // they are drawn over it.
    engine::GameObject* box =
        UiChild(button.gameObject(), "GiftBox", {0, 0}, {0, 0}, {GIFT_SIDE * 0.26f, GIFT_SIDE * 0.26f},
                {GIFT_SIDE * 0.42f, GIFT_SIDE * 0.42f});
    AddImage(*box, "#FFFFFF", "emoji:🎁").raycastTarget = false;
    engine::GameObject* top = UiChild(button.gameObject(), "RewardImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {6, 8},
                                      {GIFT_SIDE * 0.68f, GIFT_SIDE * 0.68f});
    auto& image = AddImage(*top, "#FFFFFF");
    image.raycastTarget = false;
    view.RewardImage = &image;

    // The badge is about 32 units wide and its centre is about 9.6 in from the corner, so it
    // sticks out of the tile by some 6 units at the top and right.
    const float badgeSide = GIFT_SIDE * 0.38f;
    engine::GameObject* badge = UiChild(button.gameObject(), "Count", {1, 1}, {1, 1},
                                        {-badgeSide * 0.3f, -badgeSide * 0.3f}, {badgeSide, badgeSide});
    AddArt(*badge, "#D2453A", look::BADGE).raycastTarget = false;
    auto& count = AddLabel(*badge, "0", badgeSide * 0.55f);
    count.bold = true;
    count.raycastTarget = false;
    view.RewardCountGO = badge;
    view.RewardCountText = &count;

    auto& sway = top->AddComponent<engine::motion::Animator>();
    engine::Ref<engine::Transform> picture(&top->transform());
    // The angle is 0 at t = 0, 6 at 0.25, 0 at 0.5 and -6 at 0.75, and it is back at 0 for t = 1,
    // so the loop joins without a jump. Only the reward picture turns; the gift box and the badge
    // are its siblings and stay still.
    sway.AddState({.name = "Idle", .length = 2.4f, .loop = true, .onPose = [picture](float t) {
                       if (auto* p = picture.Get()) p->localRotation = 6 * std::sin(2 * PI * t);
                   }});
    sway.SetEnabled(false);
    view.animator = &sway;
    // Only the button is hidden. The holder, which carries the RewardStackView, stays active in
    // the column.
    button.gameObject().SetActive(false);
}

// The reward box's popup: three cards in a row over a dimmed board, the box's picture above them and
// the confirm button, hidden until a card is picked.
void BuildRewardSelectionPopup(board::ui::GamePlayView& screen) {
    // The popup is a sibling of the board screen, not its child, so its dimmer fills the parent's
    // whole area.
    engine::GameObject* root = screen.gameObject().parent();
    if (!root) return;
    engine::GameObject* g = FullScreen(*root, "RewardSelectionView");
    // Switched off before the view is added, so the view is not active while its fields are still
    // empty.
    g->SetActive(false);
    auto& view = g->AddComponent<board::ui::RewardSelectionView>();
    // Black at alpha A0, 160 of 255 or about 63%. It stays a raycast target, so clicks beside the
    // panel stop here and do not reach the board.
    AddImage(*g, "#000000A0");
    engine::GameObject* panel = UiChild(*g, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {960, 820});
    AddArt(*panel, "#F4E9D0", look::PANEL);
    engine::GameObject* title = UiChild(*panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -80}, {900, 100});
    auto& heading = AddLabel(*title, "Pick one reward", 60, "#6B4A2B");
    heading.bold = true;
    engine::GameObject* box = UiChild(*panel, "Box", {0.5f, 1}, {0.5f, 1}, {0, -210}, {150, 150});
    auto& boxImage = AddImage(*box, "#FFFFFF", "emoji:🪅");
    boxImage.raycastTarget = false;
    view.selectionBoxImage.emplace_back(&boxImage);
    view.surpriseItemSprite[{501, 1}] = {"emoji:🪅"};

    engine::Ref<board::ui::RewardSelectionView> self(&view);
    for (int i = 0; i < 3; ++i) {
        // The cards' centres are at x = -290, 0 and 290. At 250 wide they leave gaps of 40 and
        // span 830 of the panel's 960 units.
        engine::GameObject* slot = UiChild(*panel, "Reward" + std::to_string(i + 1), {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {float(i - 1) * 290, -20}, {250, 250});
        auto& card = slot->AddComponent<board::ui::RewardSelectionReward>();
        card.index = i;
        card.targetTransform = &slot->transform();
        engine::GameObject* glow = FullScreen(*slot, "Glow");
        // The glow reaches 18 units past the card on each side. It is made before the card's
        // button and so lies behind it, which leaves just the rim to be seen.
        RectTransform::Of(*glow)->SetOffsetMin({-18, -18});
        RectTransform::Of(*glow)->SetOffsetMax({18, 18});
        AddArt(*glow, "#FFD34D", look::GLOW).raycastTarget = false;
        card.glow = &glow->AddComponent<engine::ui::CanvasGroup>();
        glow->SetActive(false);
        engine::Ref<board::ui::RewardSelectionReward> cardRef(&card);
        AddButton(*slot, "Card", "", {0.5f, 0.5f}, {0, 0}, {250, 250}, "#FFF8EC", [cardRef] {
            if (auto* c = cardRef.Get()) c->OnRewardClick();
        });
        engine::GameObject* picture =
            UiChild(*slot, "Reward", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {190, 190});
        card.rewardImage = &AddImage(*picture, "#FFFFFF");
        card.rewardImage.Get()->raycastTarget = false;
        // Cards are added in loop order, so a card's place in this list equals its index.
        view.rewardSelectionRewards.emplace_back(&card);
        slot->SetActive(false);
    }
    auto& confirm =
        AddButton(*panel, "Confirm", "Take it", {0.5f, 0}, {0, 110}, {380, 130}, "#6BB05A", [self] {
            if (auto* v = self.Get()) v->OnConfirmButton();
        });
    confirm.gameObject().SetActive(false);
    view.confirmButton = &confirm.gameObject();
    // Init comes after the fields are filled, so it finds the three cards, the box picture and the
    // confirm button in place.
    view.Init();
}

}  // namespace

void BuildBoardExtras(board::ui::GamePlayView& screen) {
    BuildRewardStack(screen);
    BuildRewardSelectionPopup(screen);
}

}  // namespace dunmere::scenes::gameplay
