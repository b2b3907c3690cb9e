/*
 * Builds the reward road's screens in code and wires their fields, the work a scene file would
 * otherwise do. BuildTheme makes one theme's set: town icon, progress popup, play popup and token
 * layer. The in-game icon, order badge and info popup have builders of their own. Most of these
 * objects start inactive and are shown later by their own components. Clicks and animation poses
 * reach their targets through Refs, so a callback that outlives its object does nothing.
 */
#include "liveops/ui/RewardRoadViews.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "board/ui/BoardIconPanel.hpp"
#include "economy/ui/EventTokenCollectObject.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "liveops/ui/EventInfoView.hpp"
#include "liveops/ui/EventTokenCenterObject.hpp"
#include "liveops/ui/RewardRoadEventTokenAnimation.hpp"
#include "liveops/ui/RewardRoadInGameIcon.hpp"
#include "liveops/ui/RewardRoadInMetaIcon.hpp"
#include "liveops/ui/RewardRoadPlayView.hpp"
#include "liveops/ui/RewardRoadSlotView.hpp"
#include "liveops/ui/RewardRoadTargetCompleteToast.hpp"
#include "liveops/ui/RewardRoadTokenRewardView.hpp"
#include "liveops/ui/RewardRoadView.hpp"
#include "liveops/ui/TownEventButton.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/PopupLayout.hpp"
#include "scenes/global/ViewAnimations.hpp"

namespace dunmere::liveops::ui {

namespace {
using namespace scenes;
using namespace scenes::town_palette;
using engine::Vec2;
using engine::ui::RectTransform;

constexpr const char* GREEN = "#5DBB4A";
constexpr const char* TRACK = "#D8C7A4";
constexpr const char* DONE = "#7CC26B";
// Taken from the board's icon panel, so the road's icon follows any change of the tile's size.
constexpr Vec2 BOARD_ICON_SIZE = board::ui::BoardIconPanel::TILE_SIZE;
constexpr Vec2 POPUP_SIZE{980, 1500};
constexpr float SLOT_HEIGHT = 150;
// The most steps a theme's lists show; a longer road shows its first steps.
constexpr int SLOT_COUNT = 10;
// Serves both as the state's length and as the divisor in the toast's pose; the two must stay
// equal for the fade to finish as the state does.
constexpr float TOAST_SECONDS = 2.2f;

// Turns a method into a click action that holds its target by Ref and does nothing once the target
// is gone. T is deduced from both arguments, so for a method inherited from a base class the
// caller names that base, as in Call<RewardRoadPopup>(view, ...).
template <typename T>
std::function<void()> Call(T& target, void (T::*method)()) {
    engine::Ref<T> self(&target);
    return [self, method] {
        if (T* live = self.Get()) (live->*method)();
    };
}

// The fallback gives a theme without a colour a usable one. A theme's own colour has to be in the
// six-digit "#RRGGBB" form, because BuildSlot appends an alpha to it.
std::string Colour(const RewardRoadEventData& theme) { return theme.colour.empty() ? "#F2B632" : theme.colour; }

frame::ui::RectFillBar& Bar(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                            const std::string& colour) {
    return AddFillBar(parent, name, anchor, position, size, TRACK, colour);
}

economy::ui::RewardView& Reward(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float side,
                                const std::string& ink) {
    // Everything inside is scaled from side: at 130 the picture is 104 wide and the amount's font
    // 41.6. The picture sits a tenth of side above the middle to leave room for the amount below
    // it.
    engine::GameObject* g = UiChild(parent, name, anchor, anchor, position, {side, side});
    auto& view = g->AddComponent<economy::ui::RewardView>();
    view._rewardImage = &AddPicture(*g, {0.5f, 0.5f}, {0, side * 0.1f}, {side * 0.8f, side * 0.8f}, "#FFFFFF");
    auto& amount = AddLine(*g, {0.5f, 0}, {0, side * 0.12f}, {side * 1.4f, side * 0.4f}, side * 0.32f, ink);
    amount.bold = true;
    view._rewardText = &amount;
    return view;
}

// The step-complete toast: a ribbon that rises and fades over its owner; the grand step's toast is gold.
RewardRoadTargetCompleteToast& Toast(engine::GameObject& parent, Vec2 anchor, Vec2 position, const std::string& colour) {
    engine::GameObject* g = UiChild(parent, "StepToast", anchor, anchor, position, {420, 110});
    auto& toast = g->AddComponent<RewardRoadTargetCompleteToast>();
    // The animator sits on the outer object and just this body is switched on and off. Were the
    // outer object hidden instead, the animator that has to bring the toast back would go inactive
    // with it.
    engine::GameObject* body = FullScreen(*g, "Body");
    auto& group = body->AddComponent<engine::ui::CanvasGroup>();
    // The toast lies over other controls, so it must let clicks through.
    group.blocksRaycasts = false;
    engine::GameObject* normal = FullScreen(*body, "Normal");
    AddImage(*normal, colour, "panel.png").raycastTarget = false;
    toast.toastText = &AddLine(*normal, {0.5f, 0.5f}, {0, 0}, {380, 80}, 38, "#FFFFFF");
    engine::GameObject* grand = FullScreen(*body, "Grand");
    AddImage(*grand, "#E0A526", "panel.png").raycastTarget = false;
    AddPicture(*grand, {0, 0.5f}, {40, 0}, {64, 64}, "#FFFFFF", "emoji:🏆");
    toast.grandToastText = &AddLine(*grand, {0.5f, 0.5f}, {30, 0}, {320, 80}, 38, "#FFFFFF");
    // Hidden until FEEDBACK_STATE is entered, since the Idle state has no pose that would hide it.
    body->SetActive(false);
    auto& animator = g->AddComponent<engine::motion::Animator>();
    engine::Ref<engine::GameObject> bodyRef(body);
    engine::Ref<engine::ui::CanvasGroup> groupRef(&group);
    animator.AddState({.name = "Idle", .length = 1, .loop = true});
    animator.AddState({.name = RewardRoadTargetCompleteToast::FEEDBACK_STATE,
                       .length = TOAST_SECONDS,
                       .onPose =
                           [bodyRef, groupRef](float t) {
                               auto* live = bodyRef.Get();
                               if (!live) return;
                               // u runs from 0 to 1 over the toast's 2.2 seconds. It fades in
                               // until 0.15 (0.33 s), stays opaque, and fades out from 0.75 (1.65
                               // s). At t = 1.98, u is 0.9, so alpha is 0.1 / 0.25 = 0.4 and the
                               // body has risen 54 of its 60 units. At u = 1 the body is switched
                               // off.
                               const float u = t / TOAST_SECONDS;
                               live->SetActive(u < 1);
                               if (auto* fade = groupRef.Get()) fade->alpha = u < 0.15f ? u / 0.15f : u > 0.75f ? (1 - u) / 0.25f : 1.f;
                               live->transform().localPosition = {0, 60 * u, 0};
                           },
                       .onEnter = [bodyRef] {
                           // Shows the body again on each new play, after the last one ended by
                           // hiding it.
                           if (auto* live = bodyRef.Get()) live->SetActive(true);
                       }});
    animator.Play("Idle");
    toast.toastAnimator = &animator;
    return toast;
}

// A view filling the screen under the registry, closed, with the popup's backdrop and panel.
template <typename V>
V& PopupView(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home, const std::string& name, const std::string& title,
             engine::GameObject*& panel) {
    // V has to derive from RewardRoadPopup, as the close and info buttons call that class's
    // methods. The panel pointer is an output: callers pass it in as null and hang their own
    // content on it afterwards.
    engine::GameObject* g = engine::ui::CreateUIObject(&registry.gameObject(), name);
    RectTransform::Of(*g)->Stretch();
    // Made inactive before anything is added, so the popup does not show while it is being built.
    g->SetActive(false);
    V& view = g->AddComponent<V>();
    view.blockRayCast = true;
    view.manageQueue = true;
    // The same order as the home view; the info popup takes one more so that it lies above this
    // one.
    view.sortingOrder = home.sortingOrder;
    panel = &scenes::global::Popup(view, title, "", POPUP_SIZE);
    AddButton(*panel, "Close", "X", {1, 1}, {-70, -70}, {100, 100}, "#D9634C", Call<RewardRoadPopup>(view, &RewardRoadPopup::OnCloseClick));
    AddButton(*panel, "Info", "i", {0, 1}, {70, -70}, {100, 100}, "#3B7BC4", Call<RewardRoadPopup>(view, &RewardRoadPopup::OnEventInfoClick));
    return view;
}

// Builds one row and fills the slot fields that SetRewardStatus and SetReward work on. The texts,
// sprite and bar stay without a value until SetSteps binds a step.
RewardRoadSlotView& BuildSlot(engine::GameObject& content, int index, const std::string& colour) {
    engine::GameObject* g = engine::ui::CreateUIObject(&content, "Step" + std::to_string(index + 1));
    // 136 high; with the column's spacing of 12, ten rows take 10 * 136 + 9 * 12 = 1468, more than
    // either popup's list height, so the list has to scroll.
    RectTransform::Of(*g)->SetSizeDelta({860, SLOT_HEIGHT - 14});
    auto& slot = g->AddComponent<RewardRoadSlotView>();
    engine::GameObject* open = FullScreen(*g, "UnComplete");
    AddImage(*open, "#FFF8EC", "panel.png").raycastTarget = false;
    slot.unComplete = open;
    engine::GameObject* doneBg = FullScreen(*g, "CompleteBG");
    AddImage(*doneBg, "#DCEFD3", "panel.png").raycastTarget = false;
    slot.completeBG = doneBg;
    engine::GameObject* current = FullScreen(*g, "Current");
    // The suffix is an alpha: "#F2B632" becomes "#F2B63255", about a third opaque, so the row's
    // background shows through.
    AddImage(*current, colour + "55", "panel.png").raycastTarget = false;
    slot.currentTarget = current;
    engine::GameObject* badge = UiChild(*g, "Level", {0, 0.5f}, {0, 0.5f}, {80, 0}, {96, 96});
    AddImage(*badge, colour, "circle.png").raycastTarget = false;
    auto& level = AddLine(*badge, {0.5f, 0.5f}, {0, 0}, {90, 70}, 44, "#FFFFFF");
    level.bold = true;
    slot.levelText = &level;
    slot.fillBar = &Bar(*g, "Bar", {0.5f, 0.5f}, {-30, 0}, {440, 30}, DONE);
    engine::GameObject* glow = UiChild(*g, "Glow", {1, 0.5f}, {1, 0.5f}, {-120, 0}, {140, 140});
    AddImage(*glow, "#FFD34D80", "circle.png").raycastTarget = false;
    slot.rewardGlow = glow;
    slot.rewardImage = &AddPicture(*g, {1, 0.5f}, {-120, 12}, {96, 96}, "#FFFFFF");
    auto& amount = AddLine(*g, {1, 0.5f}, {-120, -44}, {150, 44}, 34, INK);
    amount.bold = true;
    slot.rewardText = &amount;
    engine::GameObject* tick = UiChild(*g, "Complete", {1, 1}, {1, 1}, {-40, -30}, {52, 52});
    AddImage(*tick, "#FFFFFF", "emoji:✅").raycastTarget = false;
    slot.complete = tick;
    // A new row looks like a step still to come: open background and glow on, completed and
    // current marks off. Steps after the current one rely on this, because SetSteps gives them a
    // number and reward but does not call SetRewardStatus for them.
    for (auto* part : {doneBg, current, tick}) part->SetActive(false);
    g->SetActive(false);
    return slot;
}

// The scrolling list of steps in the lower part of a popup's panel.
void BuildSteps(RewardRoadPopup& view, engine::GameObject& panel, float top, float height, const std::string& colour) {
    // top is the list's upper edge measured from the panel's top, and half the height is taken off
    // to get its centre. In the play popup that is -480 - 390 = -870, so the list ends at -1260,
    // above the PLAY button.
    engine::GameObject* list = UiChild(panel, "Steps", {0.5f, 1}, {0.5f, 1}, {0, top - height / 2}, {900, height});
    auto& scroll = AddVerticalScroll(*list);
    // Falls back to the list itself when the scroll has no content object, so the rows still have
    // a parent.
    engine::GameObject* content = scroll.content.Get() ? &scroll.content.Get()->gameObject() : list;
    auto& column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 12;
    column.childAlignment = engine::ui::TextAnchor::UpperCenter;
    // The column only places the rows. If it controlled or expanded them, they would lose the size
    // BuildSlot gave them.
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    auto& ensure = list->AddComponent<frame::ui::ScrollRectEnsureVisible>();
    // ScrollToCurrent works through this component, so it needs the scroll, the visible window
    // (the list) and the moving content. They must be the same objects the rows are built in, or
    // centring would be worked out against the wrong rectangle.
    ensure._sr = &scroll;
    ensure._viewportTransform = RectTransform::Of(*list);
    ensure._content = RectTransform::Of(*content);
    view.scrollRect = &ensure;
    // Rows are appended in step order, and SetSteps and ScrollToCurrent use the position in this
    // vector as the step's index. Call this once per view: a second call would append ten more
    // rows, numbered past the first ones.
    for (int i = 0; i < SLOT_COUNT; ++i) view.rewardSlotViews.emplace_back(&BuildSlot(*content, i, colour));
}

// Sets timerText, the line the popup's countdown writes to. The clock picture is shifted left and
// the text right of the given position, so the pair reads as one centred group.
void Timer(RewardRoadPopup& view, engine::GameObject& panel, Vec2 position) {
    AddPicture(panel, {0.5f, 1}, {position.x - 170, position.y}, {56, 56}, "#FFFFFF", "emoji:⏰");
    view.timerText = &AddLine(panel, {0.5f, 1}, {position.x + 30, position.y}, {340, 60}, 44, SOFT_INK);
}

// The popup that invites the player to play. The list stops short of the panel's bottom to leave
// room for the PLAY button, and the view's animation is attached last, when its content is
// complete.
RewardRoadPlayView& BuildPlayView(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home, const RewardRoadEventData& theme) {
    engine::GameObject* panel = nullptr;
    auto& view = PopupView<RewardRoadPlayView>(registry, home, "RewardRoadPlayView", theme.title, panel);
    AddPicture(*panel, {0.5f, 1}, {0, -230}, {150, 150}, "#FFFFFF", theme.tokenSprite);
    AddLine(*panel, {0.5f, 1}, {0, -350}, {860, 70}, 38, SOFT_INK).SetText("Merge and serve orders to walk the road!");
    Timer(view, *panel, {0, -420});
    BuildSteps(view, *panel, -480, 780, Colour(theme));
    AddButton(*panel, "Play", "PLAY", {0.5f, 0}, {0, 110}, {420, 130}, GREEN, Call(view, &RewardRoadPlayView::OnPlayClick));
    scenes::global::AttachViewAnimation(view, "RewardRoadPlayView");
    return view;
}

// The popup RewardRoadView fills. With no button at the bottom its list can be taller than the
// play popup's: 900 from -420 ends at -1320 in a panel 1500 high.
RewardRoadView& BuildProgressView(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home, const RewardRoadEventData& theme) {
    engine::GameObject* panel = nullptr;
    auto& view = PopupView<RewardRoadView>(registry, home, "RewardRoadView", theme.title, panel);
    AddPicture(*panel, {0, 1}, {150, -250}, {120, 120}, "#FFFFFF", theme.tokenSprite);
    view.fillbar = &Bar(*panel, "Progress", {0.5f, 1}, {-20, -250}, {460, 44}, Colour(theme));
    // Same anchor and position as the bar, so the "30/50" text lies on it.
    view.progressText = &AddLine(*panel, {0.5f, 1}, {-20, -250}, {440, 44}, 34, INK);
    view.targetRewardView = &Reward(*panel, "TargetReward", {1, 1}, {-130, -250}, 130, INK);
    Timer(view, *panel, {0, -360});
    BuildSteps(view, *panel, -420, 900, Colour(theme));
    scenes::global::AttachViewAnimation(view, "RewardRoadView");
    return view;
}

RewardRoadInMetaIcon& BuildMetaIcon(frame::ui::MainUIManager& registry, const RewardRoadEventData& theme) {
    // The manager is looked up at each click rather than captured, so the button does nothing
    // while there is none.
    auto open = [] {
        if (auto* manager = RewardRoadEventManager::Instance()) manager->ShowRewardRoadPlayView(false);
    };
    const TownEventButton face = TownEventButton::Build(registry.gameObject(), "RewardRoadIcon", Colour(theme), theme.tokenSprite, open);
    // The icon component goes on the button's own object and takes over its timer line.
    auto& icon = face.object->AddComponent<RewardRoadInMetaIcon>();
    icon.timerText = face.timerText;
    return icon;
}

// Returns a template whose builder makes a fresh centre token under the parent it is given.
// Nothing is built here; the lambda keeps only a Ref to the host, since the host itself stores
// this template.
frame::ObjectTemplatePtr CenterTokenTemplate(engine::GameObject& host) {
    engine::Ref<engine::GameObject> hostRef(&host);
    auto build = [hostRef](engine::GameObject& parent) -> engine::GameObject* {
        engine::GameObject* g = FullScreen(parent, "RoadCentreToken");
        auto& token = g->AddComponent<EventTokenCenterObject>();
        engine::GameObject* holder = FullScreen(*g, "Reward");
        // Just the inner holder is hidden; the token object stays active, so its component can
        // show the holder when the flight starts.
        holder->SetActive(false);
        token.rewardParent = holder;
        token.rewardImage = &AddPicture(*holder, {0.5f, 0.5f}, {0, 0}, {160, 160}, "#FFFFFF");
        engine::GameObject* label = UiChild(*holder, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {260, 90});
        token.rewardTextGroup = &label->AddComponent<engine::ui::CanvasGroup>();
        auto& text = AddLine(*label, {0.5f, 0.5f}, {0, 0}, {260, 90}, 64, "#FFFFFF");
        text.bold = true;
        token.rewardText = &text;
        // The token's end point is looked up by name when a token is built, not when the template
        // is made. The child has to be called "Middle", as BuildTokenHost names it; if the host or
        // the child is gone, the end point stays unset.
        if (auto* hostObject = hostRef.Get())
            if (auto* middle = hostObject->FindChild("Middle")) token.endPostionObject = middle;
        return g;
    };
    return std::make_shared<const frame::ObjectTemplate>(frame::ObjectTemplate{"RoadCentreToken", build});
}

// The full-screen layer for the road's tokens, with templates for the centre token and the
// collected ones and a step toast near the upper right corner.
RewardRoadEventTokenAnimation& BuildTokenHost(frame::ui::MainUIManager& registry, const RewardRoadEventData& theme) {
    engine::GameObject* g = FullScreen(registry.gameObject(), "RewardRoadTokens");
    auto& host = g->AddComponent<RewardRoadEventTokenAnimation>();
    // The end point that CenterTokenTemplate looks for by this name; renaming one means renaming
    // the other.
    UiChild(*g, "Middle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    host.eventTokenCenterObject = CenterTokenTemplate(*g);
    host.eventTokenCollectObject = economy::ui::EventTokenTemplate<economy::ui::EventTokenCollectObject>("RewardRoadToken", {});
    host.toastView = &Toast(*g, {1, 1}, {-260, -480}, Colour(theme));
    return host;
}

}  // namespace

// Builds a theme's whole set and returns the links to it. Each call creates new objects under the
// registry, so calling it twice for one theme would leave two sets there.
RewardRoadEventManager::ThemeData RewardRoadViews::BuildTheme(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home,
                                                              const RewardRoadEventData& theme) {
    RewardRoadEventManager::ThemeData set;
    set.inMetaIcon = &BuildMetaIcon(registry, theme);
    set.rewardRoadView = &BuildProgressView(registry, home, theme);
    set.roadPlayView = &BuildPlayView(registry, home, theme);
    set.eventTokenAnimation = &BuildTokenHost(registry, theme);
    return set;
}

// Builds the icon shown among the board's tiles. All sizes come from the tile or are small offsets
// inside it, and the icon stays inactive until it is switched on from elsewhere.
RewardRoadInGameIcon& RewardRoadViews::BuildInGameIcon(engine::GameObject& parent, const RewardRoadEventData& theme) {
    const float w = BOARD_ICON_SIZE.x;
    engine::GameObject* g = engine::ui::CreateUIObject(&parent, "RewardRoadInGameIcon");
    RectTransform::Of(*g)->SetSizeDelta(BOARD_ICON_SIZE);
    g->SetActive(false);
    auto& icon = g->AddComponent<RewardRoadInGameIcon>();
    AddButton(*g, "Open", "", {0.5f, 0.5f}, {0, 0}, BOARD_ICON_SIZE, "#FFF3D6", Call(icon, &RewardRoadInGameIcon::OnIconClick));
    engine::GameObject* token = UiChild(*g, "Token", {0, 1}, {0, 1}, {26, -20}, {36, 36});
    AddImage(*token, "#FFFFFF", theme.tokenSprite).raycastTarget = false;
    icon.tokenTransform = &token->transform();
    icon.targetRewardView = &Reward(*g, "TargetReward", {1, 1}, {-26, -20}, 38, INK);
    icon.rectFillBar = &Bar(*g, "Bar", {0.5f, 0}, {0, 38}, {w - 16, 18}, Colour(theme));
    // Placed exactly over the bar and slightly narrower, so the progress text stays inside its
    // ends.
    auto& progress = AddLine(*g, {0.5f, 0}, {0, 38}, {w - 20, 18}, 17, INK);
    icon.progressText = &progress;
    // The countdown is what the player looks for: the darkest ink, as large as the tile allows.
    icon.timerText = &AddLine(*g, {0.5f, 0}, {0, 14}, {w - 8, 26}, 24, INK);
    auto& animator = g->AddComponent<engine::motion::Animator>();
    engine::Ref<engine::GameObject> tokenRef(token);
    animator.AddState({.name = "Idle", .length = 1, .loop = true});
    animator.AddState({.name = RewardRoadInGameIcon::WOBBLE_STATE, .length = 0.5f});
    // A full step flashes the bar's plate.
    animator.AddState({.name = RewardRoadInGameIcon::ON_COMPLETE_STATE, .length = 0.5f, .onPose = [tokenRef](float t) {
                           if (auto* live = tokenRef.Get()) {
                               // Scales the token up and back in a straight line: 1 at t = 0, 1.15
                               // at 0.125, 1.3 at 0.25, and 1 again at 0.5. Ending at 1 matters,
                               // because Idle has no pose that would reset the size.
                               const float s = 1 + 0.3f * (t < 0.25f ? t / 0.25f : (0.5f - t) / 0.25f);
                               live->transform().localScale = {s, s, 1};
                           }
                       }});
    animator.Play("Idle");
    icon.animator = &animator;
    // Left of the tile: 420 wide and centred 220 from the tile's left edge, the toast ends 10
    // short of it and does not cover the countdown.
    icon.toastView = &Toast(*g, {0, 0.5f}, {-220, 0}, Colour(theme));
    return icon;
}

RewardRoadTokenRewardView& RewardRoadViews::BuildOrderBadge(engine::GameObject& card, Vec2 cardSize) {
    // The badge follows the card's height up to a limit: a card 200 high gives 60, while anything
    // above about 213 stays at 64. The badge is 1.7 times as wide as it is high, with the token on
    // the left and the points on the right.
    const float side = std::min(cardSize.y * 0.3f, 64.f);
    engine::GameObject* g = UiChild(card, "RoadBadge", {0.5f, 1}, {0.5f, 1}, {0, -side * 0.1f}, {side * 1.7f, side});
    auto& badge = g->AddComponent<RewardRoadTokenRewardView>();
    AddImage(*g, "#4A3520D0", "panel.png").raycastTarget = false;
    badge.tokenImage = &AddPicture(*g, {0, 0.5f}, {side * 0.45f, 0}, {side * 0.8f, side * 0.8f}, "#FFFFFF");
    auto& text = AddLine(*g, {1, 0.5f}, {-side * 0.45f, 0}, {side * 0.9f, side * 0.8f}, side * 0.5f, "#FFFFFF");
    text.bold = true;
    badge.rewardText = &text;
    // Hidden until RewardRoadTokenRewardView::SetReward finds points to show for the card's order.
    g->SetActive(false);
    return badge;
}

EventInfoView& RewardRoadViews::BuildEventInfoView(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home) {
    engine::GameObject* g = engine::ui::CreateUIObject(&registry.gameObject(), "EventInfoView");
    RectTransform::Of(*g)->Stretch();
    g->SetActive(false);
    auto& view = g->AddComponent<EventInfoView>();
    view.blockRayCast = true;
    // One above the road's popups, which use the home view's order, so the info can open on top of
    // the popup whose info button was clicked.
    view.sortingOrder = home.sortingOrder + 1;
    engine::GameObject& panel = scenes::global::Popup(view, "", "", {860, 760});
    // Popup builds the title line itself, so it is found by its child's name. The argument true
    // includes inactive objects in the search; without a "Title" child, titleText stays unset.
    if (auto* title = panel.FindChild("Title")) view.titleText = title->GetComponentInChildren<engine::ui::Text>(true);
    auto& body = AddLine(panel, {0.5f, 0.5f}, {0, 20}, {760, 360}, 42, INK);
    body.bold = false;
    view.bodyText = &body;
    // Hide belongs to BaseView, so the type is named here: view and method would otherwise give
    // Call two different classes for T and it would not compile.
    AddButton(panel, "Ok", "OK", {0.5f, 0}, {0, 100}, {340, 120}, GREEN, Call<frame::ui::BaseView>(view, &frame::ui::BaseView::Hide));
    scenes::global::AttachViewAnimation(view, "EventInfoView");
    return view;
}

}  // namespace dunmere::liveops::ui
