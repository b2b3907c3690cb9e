/*
 * Builds the event's interface in code: the town icon and the popup together, and the board icon
 * separately for the holder it is given. Small helpers make bars and reward slots, and the
 * builders store the resulting parts in the component fields that the view classes later read.
 * What depends on state, such as reward slots, effects, the claim marker, the popup and the board
 * icon, starts inactive and is switched on by those classes. The builders fill in no event data;
 * that comes when the components are bound or shown.
 */
#include "liveops/ui/BalloonRiseViews.hpp"

#include <string>

#include "board/ui/BoardIconPanel.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "liveops/ui/BalloonRiseInGameIcon.hpp"
#include "liveops/ui/BalloonRiseInMetaIcon.hpp"
#include "liveops/ui/BalloonRiseView.hpp"
#include "liveops/ui/MileStoneView.hpp"
#include "liveops/ui/TownEventButton.hpp"
#include "liveops/BalloonRiseEventManager.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::liveops::ui {

namespace {
using namespace scenes;
using namespace scenes::town_palette;
using engine::Vec2;
using engine::ui::RectTransform;

constexpr const char* BALLOON = "emoji:🎈";
constexpr const char* SKY = "#BFE6FF";
constexpr Vec2 BOARD_ICON = board::ui::BoardIconPanel::TILE_SIZE;
constexpr Vec2 PANEL{1000, 1640};
// The distance from one rung to the next; the rung itself is 20 shorter, which leaves the gap
// between them.
constexpr float RUNG_HEIGHT = 190;
constexpr int REWARDS_PER_RUNG = 3;

// Hands the object back so that it can be hidden within the expression that creates it.
engine::GameObject* Inactive(engine::GameObject* g) {
    g->SetActive(false);
    return g;
}

// A horizontal bar filled from the left over a dark track.
engine::ui::Image& Bar(engine::GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, const char* colour) {
    engine::GameObject* track = UiChild(parent, "Bar", anchor, anchor, position, size);
    // Neither track nor fill takes taps, so a bar lying over a button does not block it.
    AddImage(*track, "#00000055").raycastTarget = false;
    auto& fill = AddImage(*FullScreen(*track, "Fill"), colour);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.raycastTarget = false;
    // Starts empty; the owner sets the amount once the progress is known.
    fill.SetFillAmount(0);
    return fill;
}

// Scales the slot, picture and text from one side length: 84 gives a slot of 109.2 by 126. The
// slot stays hidden until a reward is put in it.
economy::ui::RewardView& Reward(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float side) {
    engine::GameObject* slot = Inactive(UiChild(parent, name, anchor, anchor, position, {side * 1.3f, side * 1.5f}));
    auto& reward = slot->AddComponent<economy::ui::RewardView>();
    reward._rewardImage = &AddPicture(*slot, {0.5f, 1}, {0, -side * 0.5f}, {side, side}, "#FFFFFF");
    auto& amount = AddLine(*slot, {0.5f, 0}, {0, side * 0.25f}, {side * 1.4f, side * 0.5f}, side * 0.38f, INK);
    reward._rewardText = &amount;
    return reward;
}

BalloonRiseInMetaIcon& BuildMetaIcon(frame::ui::MainUIManager& registry) {
    auto face = TownEventButton::Build(registry.gameObject(), "BalloonRiseInMetaIcon", SKY, BALLOON, [] {
        // The icon component does not exist yet when this handler is made, so the tap finds it
        // through the manager.
        if (auto* manager = BalloonRiseEventManager::Instance())
            if (auto* icon = manager->inMetaIcon.Get()) icon->OnIconClick();
    });
    auto& icon = face.object->AddComponent<BalloonRiseInMetaIcon>();
    icon.timerText = face.timerText;
    // Lets a long time string fit the small plate.
    face.timerText->shrinkToFit = true;
    return icon;
}

// Place 0 is the top rung. Centres hang below the content's upper edge, at -95 for place 0 and
// -475 for place 2.
MileStoneView& BuildRung(engine::GameObject& content, int place) {
    engine::GameObject* g = UiChild(content, "Rung" + std::to_string(place), {0.5f, 1}, {0.5f, 1},
                                    {0, -RUNG_HEIGHT * (float(place) + 0.5f)}, {780, RUNG_HEIGHT - 20});
    auto& rung = g->AddComponent<MileStoneView>();
    AddArt(*g, "#FFFFFFC8", look::PANEL).raycastTarget = false;
    engine::GameObject* badge = UiChild(*g, "Level", {0, 0.5f}, {0, 0.5f}, {90, 0}, {120, 120});
    rung.mileStoneIdBg = &AddImage(*badge, "#FFFFFF", "emoji:⚪");
    rung.mileStoneIdBg->raycastTarget = false;
    rung.incompleteSprite = "emoji:⚪";
    rung.completeSprite = "emoji:🟢";
    auto& level = AddLabel(*badge, "", 52, INK);
    level.bold = true;
    rung.mileStoneLevel = &level;
    // The popup hangs the score label on this bar, so a rung without one could not carry it.
    rung.fillBar = &Bar(*g, {0, 0.5f}, {300, -45}, {240, 34}, "#5BAA4A");
    engine::GameObject* rewards = UiChild(*g, "Rewards", {1, 0.5f}, {1, 0.5f}, {-190, 0}, {380, 160});
    rung.rewardParent = rewards;
    for (int i = 0; i < REWARDS_PER_RUNG; ++i)
        rung.rewardViews.emplace_back(&Reward(*rewards, "Reward" + std::to_string(i), {0.5f, 0.5f}, {(float(i) - 1) * 120.f, 0}, 84));
    rung.rewardsFx = Inactive(&AddPicture(*g, {1, 0.5f}, {-190, 0}, {150, 150}, "#FFFFFF", "emoji:✨").gameObject());
    rung.stateFx = Inactive(&AddPicture(*badge, {0.5f, 0.5f}, {40, 40}, {60, 60}, "#FFFFFF", "emoji:✅").gameObject());
    return rung;
}

BalloonRiseView& BuildPopup(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home) {
    engine::GameObject* g = engine::ui::CreateUIObject(&registry.gameObject(), "BalloonRiseView");
    RectTransform::Of(*g)->Stretch();
    // Stays hidden until the popup is shown.
    g->SetActive(false);
    auto& view = g->AddComponent<BalloonRiseView>();
    view.blockRayCast = true;
    view.manageQueue = true;
    view.sortingOrder = home.sortingOrder;
    AddImage(*FullScreen(*g, "Veil"), "#0000008C");
    engine::GameObject* panel = UiChild(*g, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, PANEL);
    AddArt(*panel, "#3B78B5", look::PANEL).raycastTarget = true;
    // Stretched to the panel's corners and made 28 smaller each way, so a rim of 14 of the panel's
    // own colour stays visible on each side.
    AddArt(*UiChild(*panel, "Sky", {0, 0}, {1, 1}, {0, 0}, {-28, -28}), SKY, look::PANEL).raycastTarget = false;
    AddLine(*panel, {0.5f, 1}, {0, -80}, {700, 90}, 64, INK).SetText("BALLOON RISE");
    AddPicture(*panel, {0.5f, 1}, {-160, -160}, {52, 52}, "#FFFFFF", "emoji:⏰");
    view.timerText = &AddLine(*panel, {0.5f, 1}, {40, -160}, {340, 56}, 42, SOFT_INK);

    // The speech bubble of the rising figure.
    engine::GameObject* bubble = UiChild(*panel, "Dialog", {0.5f, 1}, {0.5f, 1}, {60, -265}, {720, 110});
    AddArt(*bubble, PAPER, look::PILL).raycastTarget = false;
    view.dialogText = &AddLine(*bubble, {0.5f, 0.5f}, {0, 0}, {680, 90}, 40, INK);
    view.dialogParent = bubble;

    engine::GameObject* area = UiChild(*panel, "Ladder", {0.5f, 0}, {0.5f, 0}, {50, 640}, {800, 1180});
    auto& scroll = AddVerticalScroll(*area);
    RectTransform* content = scroll.content.Get();
    // Sized for the full number of rung views; hiding the ones beyond the ladder does not shorten
    // it.
    content->SetSizeDelta({0, RUNG_HEIGHT * BalloonRiseViews::RUNG_VIEWS});
    auto& ensure = area->AddComponent<frame::ui::ScrollRectEnsureVisible>();
    ensure._sr = &scroll;
    ensure._viewportTransform = RectTransform::Of(*area);
    ensure._content = content;
    view.scrollRectEnsureVisible = &ensure;
    // The order matters: the popup pairs this list with the ladder reversed, so the first view
    // added has to be the topmost.
    for (int place = 0; place < BalloonRiseViews::RUNG_VIEWS; ++place) view.mileStoneViews.emplace_back(&BuildRung(content->gameObject(), place));

    // The content is only the label's first parent; it moves onto a rung's bar when the popup is
    // bound and as the climb goes on.
    engine::GameObject* score = UiChild(content->gameObject(), "Score", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60});
    AddArt(*score, "#2E2118D8", look::PILL).raycastTarget = false;
    view.scoreText = &AddLabel(*score, "", 36, "#FFFFFF");
    view.scoreText->bold = true;
    view.scoreTextParent = score;
    // The figure belongs to the panel and not to the scrolled content, so scrolling does not carry
    // it along; the popup moves it to the label's height by world position.
    view.animalObjectParent = &AddPicture(*panel, {0, 0.5f}, {60, 0}, {110, 110}, "#FFFFFF", BALLOON).gameObject();

    // Both buttons capture this checked reference, so a tap does nothing once the view is gone.
    engine::Ref<BalloonRiseView> self(&view);
    AddButton(*panel, "Close", "X", {1, 1}, {-70, -70}, {100, 100}, "#D9634C", [self] {
        if (auto* v = self.Get()) v->OnCloseClick();
    });
    auto& info = AddButton(*panel, "Info", "i", {0, 1}, {70, -70}, {100, 100}, "#3B78B5", [self] {
        if (auto* v = self.Get()) v->OnInfoClick();
    });
    // Kept so that Show can hide the button when there is no info page to open.
    view.infoButton = &info.gameObject();
    return view;
}

}  // namespace

BalloonRiseViews BalloonRiseViews::BuildTownViews(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home) {
    BalloonRiseViews views;
    views.metaIcon = &BuildMetaIcon(registry);
    views.view = &BuildPopup(registry, home);
    return views;
}

// The icon is returned inactive; ShowIcon brings it up with its values filled in.
BalloonRiseInGameIcon& BalloonRiseViews::BuildInGameIcon(engine::GameObject& holder) {
    engine::GameObject* g = Inactive(engine::ui::CreateUIObject(&holder, "BalloonRiseInGameIcon"));
    RectTransform::Of(*g)->SetSizeDelta(BOARD_ICON);
    auto& icon = g->AddComponent<BalloonRiseInGameIcon>();
    engine::Ref<BalloonRiseInGameIcon> self(&icon);
    // Made first, so that the pictures and texts added after it are drawn over its face.
    AddButton(*g, "Open", "", {0.5f, 0.5f}, {0, 0}, BOARD_ICON, SKY, [self] {
        if (auto* i = self.Get()) i->OnIconClick();
    });
    // Three bands: the balloon and the next reward, the climb's bar, the countdown on its plate.
    auto& balloon = AddPicture(*g, {0, 1}, {24, -19}, {34, 34}, "#FFFFFF", BALLOON);
    icon.tokenTransform = &balloon.transform();
    // A single slot, so the icon shows just the first reward of a rung that pays several.
    icon.rewardViews.emplace_back(&Reward(*g, "Reward", {1, 1}, {-26, -20}, 26));
    icon.progressFillBar = &Bar(*g, {0.5f, 0}, {0, 36}, {BOARD_ICON.x - 12, 16}, "#5BAA4A");
    // Shares the bar's place and is made after it, so the count is drawn on top of the fill.
    icon.progressText = &AddLine(*g, {0.5f, 0}, {0, 36}, {BOARD_ICON.x - 16, 16}, 16, "#FFFFFF");
    engine::GameObject* timer = UiChild(*g, "Timer", {0.5f, 0}, {0.5f, 0}, {0, 13}, {BOARD_ICON.x, 26});
    AddImage(*timer, "#4A3520CC").raycastTarget = false;
    icon.timerText = &AddLabel(*timer, "", 24, "#FFFFFF");
    icon.timerText->bold = true;
    icon.timerText->shrinkToFit = true;
    // Inactive to agree with the state that is not yet claimable; SetState turns it on.
    engine::GameObject* marker = Inactive(UiChild(*g, "Go", {0, 1}, {0, 1}, {16, -16}, {30, 30}));
    AddImage(*marker, "#E53935", "circle.png").raycastTarget = false;
    AddLabel(*marker, "!", 22).bold = true;
    icon.goButton = marker;
    return icon;
}

}  // namespace dunmere::liveops::ui
