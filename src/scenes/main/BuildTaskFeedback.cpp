/*
 * Puts two pieces of interface under the registry object: a manager that holds a recipe for
 * task-complete cards, and one weekly reward toast. A card does not exist until the manager's
 * template runs BuildCard for a given parent, while the toast is built at once and kept hidden
 * under a holder of its own. The code here lays out the objects, hands their references to the
 * components that drive them, and describes their motion as animator states. Neither piece blocks
 * the player's taps, because their canvas groups and backgrounds let raycasts through.
 */
#include "scenes/main/BuildTaskFeedback.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "orders/ui/CommonTaskCompleteFeedback.hpp"
#include "orders/ui/CommonTaskFeedbackManager.hpp"
#include "orders/ui/WeeklyRewardAnimation.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::scenes::main {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;
using namespace orders::ui;

constexpr const char* INK = "#4A3520";
constexpr const char* COMPLETED_STATE = "Completed";
constexpr Vec2 CARD_SIZE{640, 190};
// The cards rest under the top bar and the order strip, left of the right-side icons.
constexpr Vec2 CARD_PLACE{-60, -560};
constexpr Vec2 TOAST_SIZE{560, 150};
constexpr Vec2 TOAST_PLACE{-60, -780};
constexpr float CARD_SECONDS = 0.35f;

// Wraps AddLine and turns off the label's raycast target, so that words laid over the town or the
// board do not catch a tap.
engine::ui::Text& Words(engine::GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
                        const std::string& colour = INK) {
    auto& label = AddLine(parent, anchor, position, size, fontSize, colour);
    label.raycastTarget = false;
    return label;
}

// One card: the task's look while it flies in, and the completed look (green, ticked) it turns into.
engine::GameObject* BuildCard(engine::GameObject& parent) {
    // The card hangs from the middle of its parent's top edge, so CARD_PLACE is counted from
    // there: 60 to the left and 560 down.
    engine::GameObject* g = UiChild(parent, "CommonTaskCompleteFeedback", {0.5f, 1}, {0.5f, 1}, CARD_PLACE, CARD_SIZE);
    g->SetActive(false);
    auto& card = g->AddComponent<CommonTaskCompleteFeedback>();
    card.speed = CARD_SECONDS;
    g->AddComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
    AddImage(*g, "#FFF8EC", "panel.png").raycastTarget = false;
    card.RewardImage = &AddPicture(*g, {0, 0.5f}, {90, 0}, {110, 110}, "#FFFFFF");
    card.taskName = &Words(*g, {0, 1}, {360, -55}, {420, 60}, 40);
    card.taskTargetValue = &Words(*g, {0, 0}, {360, 50}, {420, 50}, 36, "#3E8E2F");
    card.rewardCount = &Words(*g, {0, 0}, {90, 28}, {110, 40}, 32);

    // The completed look is a full-size child laid over the first look with an opaque panel, so
    // showing it covers the task's name and value without hiding them one by one. It repeats the
    // same positions and sizes, which keeps the texts from jumping at the change.
    engine::GameObject* done = FullScreen(*g, "Completed");
    AddImage(*done, "#DCEFD3", "panel.png").raycastTarget = false;
    card.taskNameCompleted = &Words(*done, {0, 1}, {360, -55}, {420, 60}, 40);
    Words(*done, {0, 0}, {360, 50}, {420, 50}, 36, "#3E8E2F").SetText("Done!");
    card.rewardCountCompleted = &Words(*done, {0, 0}, {90, 28}, {110, 40}, 32);
    AddPicture(*done, {1, 0.5f}, {-60, 0}, {70, 70}, "#FFFFFF", "emoji:✅");
    done->SetActive(false);
    // The picture that flies is drawn over both looks.
    card.RewardImageCompleted = &AddPicture(*g, {0, 0.5f}, {90, 0}, {110, 110}, "#FFFFFF");
    // Starts hidden, at the same place and size as RewardImage, so the two pictures do not show on
    // top of each other in a new card.
    card.RewardImageCompleted.Get()->gameObject().SetActive(false);
    // An empty object that serves as a position. It is a child of the card, so the point moves
    // with it: 120 to the left of the card's left edge and 420 below its middle.
    card.mid1 = &UiChild(*g, "Mid", {0, 0.5f}, {0, 0.5f}, {-120, -420}, {10, 10})->transform();

    auto& animator = g->AddComponent<engine::motion::Animator>();
    // The state's callback keeps Refs and tests them before use, since the animator may call it at
    // a later time than this build.
    engine::Ref<engine::GameObject> look(done);
    engine::Ref<CommonTaskCompleteFeedback> self(&card);
    animator.AddState({.name = "Idle", .length = 1, .loop = true});
    // Entering this state shows the completed look and plays the claim sound together. The card
    // finds the state by animationName, set below from the same constant, so the two cannot drift
    // apart.
    animator.AddState({.name = COMPLETED_STATE, .length = 0.3f, .onEnter = [look, self] {
                           if (auto* d = look.Get()) d->SetActive(true);
                           if (auto* c = self.Get()) c->PlayClaimSound();
                       }});
    card.animator = &animator;
    card.animationName = COMPLETED_STATE;
    return g;
}

void BuildFeedbackManager(engine::GameObject& registryObject) {
    engine::GameObject* g = FullScreen(registryObject, "CommonTaskFeedbackManager");
    auto& manager = g->AddComponent<CommonTaskFeedbackManager>();
    // The template's function captures nothing and builds a fresh card under whichever parent it
    // is given, so it can be run again for further cards.
    manager.commonTaskCompleteFeedbackPrefab = std::make_shared<frame::ObjectTemplate>(
        frame::ObjectTemplate{"CommonTaskCompleteFeedback", [](engine::GameObject& parent) { return BuildCard(parent); }});
}

void BuildWeeklyToast(engine::GameObject& registryObject) {
    engine::GameObject* holder = FullScreen(registryObject, "WeeklyRewardAnimation");
    engine::GameObject* g = UiChild(*holder, "Toast", {0.5f, 1}, {0.5f, 1}, TOAST_PLACE, TOAST_SIZE);
    g->SetActive(false);
    // The component sits on the holder and not on the toast, so that switching the toast off does
    // not switch off the object that runs it.
    auto& toast = holder->AddComponent<WeeklyRewardAnimation>();
    toast.toast = g;
    // Left of the daily task icon (which stands at the screen's right edge), below the cards' rest place.
    toast.OffsetXY = {-1.9f, -2.3f};
    auto& group = g->AddComponent<engine::ui::CanvasGroup>();
    group.blocksRaycasts = false;
    AddImage(*g, "#3B2A1CE0", "panel.png").raycastTarget = false;
    Words(*g, {0, 1}, {200, -34}, {360, 44}, 32, "#FFE7A8").SetText("Weekly rewards");
    engine::GameObject* bar = UiChild(*g, "Bar", {0, 0}, {0, 0}, {200, 50}, {360, 40});
    AddImage(*bar, "#D8C7A4", "panel.png").raycastTarget = false;
    engine::GameObject* fill = UiChild(*bar, "Fill", {0, 0.5f}, {0, 0.5f}, {0, 0}, {360, 40});
    // With the pivot on the left edge, the fill keeps its left end in place when its width changes
    // and grows to the right.
    RectTransform::Of(*fill)->SetPivot({0, 0.5f});
    AddImage(*fill, "#F0A43A").raycastTarget = false;
    auto& fillBar = fill->AddComponent<frame::ui::RectFillBar>();
    fillBar.rectTransform = RectTransform::Of(*fill);
    // These repeat the size of the Bar rectangle above. If the bar is resized, they have to change
    // with it, or a full fill will end short of the bar or run past it.
    fillBar.width = 360;
    fillBar.height = 40;
    toast.fillBar = &fillBar;
    toast.progressText = &Words(*bar, {0.5f, 0.5f}, {0, 0}, {360, 40}, 30, "#FFFFFF");
    toast.progressText.Get()->bold = true;

    engine::GameObject* chest = UiChild(*g, "Reward", {1, 0.5f}, {1, 0.5f}, {-85, 0}, {130, 130});
    auto& view = chest->AddComponent<economy::ui::ChestRewardView>();
    view.rewardImage = &AddPicture(*chest, {0.5f, 0.5f}, {0, 8}, {100, 100}, "#FFFFFF");
    view.rewardText = &Words(*chest, {0.5f, 0}, {0, 14}, {130, 36}, 30, "#FFFFFF");
    toast.chestRewardView = &view;

    auto& animator = g->AddComponent<engine::motion::Animator>();
    engine::Ref<engine::Transform> self(&g->transform());
    engine::Ref<engine::ui::CanvasGroup> fade(&group);
    // Grows the toast from 0.8 to full size while it fades in. At t = 0.125, k is 0.5, so the
    // scale is 0.9 and the alpha 0.5. The cap on k holds the final pose if t runs past the state's
    // length.
    animator.AddState({.name = WeeklyRewardAnimation::IN_STATE, .length = 0.25f, .onPose = [self, fade](float t) {
                           const float k = std::min(t / 0.25f, 1.f);
                           if (auto* s = self.Get()) s->localScale = {0.8f + 0.2f * k, 0.8f + 0.2f * k, 1};
                           if (auto* f = fade.Get()) f->alpha = k;
                       }});
    // One swell along half a sine wave: the scale is 1 at the start, 1.08 at t = 0.25 and back to
    // 1 at t = 0.5, so the state ends without a jump.
    animator.AddState({.name = WeeklyRewardAnimation::CLAIM_STATE, .length = 0.5f, .onPose = [self](float t) {
                           const float s = 1 + 0.08f * std::sin(std::min(t / 0.5f, 1.f) * 3.14159265f);
                           if (auto* x = self.Get()) x->localScale = {s, s, 1};
                       }});
    // Changes the alpha alone and leaves the scale as it was. At t = 0.15 the toast is half faded;
    // from 0.3 on it is fully transparent.
    animator.AddState({.name = WeeklyRewardAnimation::OUT_STATE, .length = 0.3f, .onPose = [fade](float t) {
                           if (auto* f = fade.Get()) f->alpha = 1 - std::min(t / 0.3f, 1.f);
                       }});
    toast.animator = &animator;
}

}  // namespace

void BuildTaskFeedback(engine::GameObject& registryObject) {
    BuildFeedbackManager(registryObject);
    BuildWeeklyToast(registryObject);
}

}  // namespace dunmere::scenes::main
