#include "scenes/gameplay/BoardExtras.hpp"

#include <cmath>

#include "board/materials/MaterialItemAnimation.hpp"
#include "board/ui/RewardStackView.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::scenes::gameplay {

namespace {

constexpr float GIFT_SIDE = 130;
constexpr float PI = 3.14159265f;

// The gift box at the top of the right-side column: the top item's picture, the count badge and a
// gentle idle sway.
void BuildRewardStack(board::ui::GamePlayView& screen) {
    engine::GameObject* column = screen.rightPanelParent.Get();
    if (!column) return;
    engine::GameObject* holder = engine::ui::CreateUIObject(column, "RewardStack");
    engine::ui::RectTransform::Of(*holder)->SetSizeDelta({GIFT_SIDE, GIFT_SIDE});
    auto& view = holder->AddComponent<board::ui::RewardStackView>();
    engine::Ref<board::ui::RewardStackView> self(&view);
    auto& button = AddButton(*holder, "RewardStackButton", "", {0.5f, 0.5f}, {0, 0}, {GIFT_SIDE, GIFT_SIDE},
                             "#F3D9A4", [self] {
                                 if (auto* v = self.Get()) v->OnRewardStackClick();
                             });
    view.RewardStackButton = &button;
    engine::GameObject* box =
        UiChild(button.gameObject(), "GiftBox", {0, 0}, {0, 0}, {GIFT_SIDE * 0.26f, GIFT_SIDE * 0.26f},
                {GIFT_SIDE * 0.42f, GIFT_SIDE * 0.42f});
    AddImage(*box, "#FFFFFF", "emoji:🎁").raycastTarget = false;
    engine::GameObject* top = UiChild(button.gameObject(), "RewardImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {6, 8},
                                      {GIFT_SIDE * 0.68f, GIFT_SIDE * 0.68f});
    auto& image = AddImage(*top, "#FFFFFF");
    image.raycastTarget = false;
    view.RewardImage = &image;

    const float badgeSide = GIFT_SIDE * 0.38f;
    engine::GameObject* badge = UiChild(button.gameObject(), "Count", {1, 1}, {1, 1},
                                        {-badgeSide * 0.3f, -badgeSide * 0.3f}, {badgeSide, badgeSide});
    AddImage(*badge, "#D2453A", "circle.png").raycastTarget = false;
    auto& count = AddLabel(*badge, "0", badgeSide * 0.55f);
    count.bold = true;
    count.raycastTarget = false;
    view.RewardCountGO = badge;
    view.RewardCountText = &count;

    auto& sway = top->AddComponent<engine::motion::Animator>();
    engine::Ref<engine::Transform> picture(&top->transform());
    sway.AddState({.name = "Idle", .length = 2.4f, .loop = true, .onPose = [picture](float t) {
                       if (auto* p = picture.Get()) p->localRotation = 6 * std::sin(2 * PI * t);
                   }});
    sway.SetEnabled(false);
    view.animator = &sway;
    button.gameObject().SetActive(false);
}

}  // namespace

void BuildBoardExtras(board::ui::GamePlayView& screen) {
    BuildRewardStack(screen);
    // Last on the screen, so flights pass over its strips and buttons.
    engine::GameObject* flights = FullScreen(screen.gameObject(), "MaterialFlights");
    flights->AddComponent<board::materials::MaterialItemAnimation>();
}

}  // namespace dunmere::scenes::gameplay
