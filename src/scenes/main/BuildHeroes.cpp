/*
 * Assembles two hero popups from plain UI parts and hands each view the parts it changes later,
 * such as name texts, pictures and the fill bar. BuildHeroViews adds a view to the registry and
 * passes it straight to its builder, which lays out a framed panel first and then hangs everything
 * else on it. Button handlers hold an engine::Ref to the view rather than a bare reference, so a
 * click reaches the view's own method only while the view still exists. Fixed captions are set
 * here, while the texts stored in view fields are left for the view to fill.
 */
#include "scenes/main/BuildHeroes.hpp"

#include "economy/ui/RewardWidgets.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "town/ui/DiscoveryMetaHeroPopup.hpp"
#include "town/ui/HeroUnlockView.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::scenes::main {

namespace {
using namespace town_palette;
using engine::Vec2;
using town::ui::DiscoveryMetaHeroPopup;
using town::ui::HeroUnlockView;

// Starts with no text: callers either chain SetText for a fixed caption or store the address in a
// view field. Bold is the default here, so running text has to pass false.
engine::ui::Text& Line(engine::GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
                       const std::string& colour = INK, bool bold = true) {
    auto& text = AddLine(parent, anchor, position, size, fontSize, colour);
    text.bold = bold;
    return text;
}

// A dim veil over the screen and a framed paper panel at the centre (offset by y); returns the panel.
engine::GameObject& Panel(engine::GameObject& view, Vec2 size, float y = 0) {
    // The veil goes in before the panel, since later siblings are drawn over earlier ones; the
    // other way round it would dim the panel too.
    AddImage(*FullScreen(view, "Veil"), "#0000008C");
    engine::GameObject* panel = UiChild(view, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, size);
    AddArt(*panel, "#8A5A2B", look::PANEL).raycastTarget = true;
    // The paper stretches with its parent, so -28 is taken off the full size: 14 units of brown
    // frame show on each side at any panel size. Only the outer plate takes raycasts.
    AddArt(*UiChild(*panel, "Paper", {0, 0}, {1, 1}, {0, 0}, {-28, -28}), PAPER, look::PANEL).raycastTarget = false;
    return *panel;
}

void BuildUnlockPopup(HeroUnlockView& view) {
    engine::GameObject& panel = Panel(view.gameObject(), {920, 1180});
    // Captured by value in the handlers below. Get() is tested on each click, so a button
    // outliving its view does nothing.
    engine::Ref<HeroUnlockView> self(&view);
    AddPicture(panel, {0.5f, 1}, {-300, -110}, {110, 110}, "#FFFFFF", "emoji:🎉");
    AddPicture(panel, {0.5f, 1}, {300, -110}, {110, 110}, "#FFFFFF", "emoji:🎉");
    Line(panel, {0.5f, 1}, {0, -110}, {480, 100}, 72).SetText("NEW HERO!");
    AddPicture(panel, {0.5f, 1}, {0, -440}, {520, 520}, "#F3D9A4", "circle.png");
    view.buildingHeroImage = &AddPicture(panel, {0.5f, 1}, {0, -440}, {400, 400}, "#FFFFFF");
    view.heroNameText = &Line(panel, {0.5f, 1}, {0, -760}, {820, 90}, 66);
    Line(panel, {0.5f, 1}, {0, -860}, {800, 110}, 40, SOFT_INK, false)
        .SetText("has joined your town! Heroes help with the buildings and bring gifts again and again.");
    // The two buttons share the bottom row: centred at -205 and 205 with a width of 380 they span
    // -395 to -15 and 15 to 395, which leaves a gap of 30 inside the 920 wide panel. Widening one
    // means moving both.
    auto& carryOn = AddButton(panel, "Continue", "CONTINUE", {0.5f, 0}, {-205, 120}, {380, 130}, "#5DBB4A",
                              [self] { if (auto* v = self.Get()) v->OnContinueClick(); });
    // The mark ties this button to its tutorial target, so it has to stay on the button itself if
    // the layout changes.
    tutorial::UITutorialObject::Mark(carryOn.gameObject(), tutorial::target::HERO_UNLOCK_BUTTON);
    view.goToMapButton = &AddButton(panel, "GoToMap", "TO TOWN", {0.5f, 0}, {205, 120}, {380, 130}, "#4A90C8",
                                    [self] { if (auto* v = self.Get()) v->OnGoToMapClick(); })
                              .gameObject();
}

void BuildBuildingHeroPopup(DiscoveryMetaHeroPopup& view) {
    engine::GameObject& panel = Panel(view.gameObject(), {960, 720}, -420);
    view.panel = &panel;
    engine::Ref<DiscoveryMetaHeroPopup> self(&view);
    AddButton(panel, "Close", "X", {1, 1}, {-70, -70}, {100, 100}, "#D9634C", [self] { if (auto* v = self.Get()) v->OnCloseClick(); });
    AddButton(panel, "Info", "?", {0, 1}, {70, -70}, {100, 100}, "#4A90C8", [self] { if (auto* v = self.Get()) v->OnInfoClick(); });
    view._buildingName = &Line(panel, {0.5f, 1}, {0, -80}, {640, 80}, 56);
    // The body has two columns. The disc around x -270 ends at -130, and the texts centred on 150
    // with a width of 520 begin at -110, so a wider text would run into the portrait.
    AddPicture(panel, {0.5f, 1}, {-270, -300}, {280, 280}, "#F3D9A4", "circle.png");
    view._heroImage = &AddPicture(panel, {0.5f, 1}, {-270, -300}, {220, 220}, "#FFFFFF");
    view._heroName = &Line(panel, {0.5f, 1}, {150, -200}, {520, 80}, 54);

    engine::GameObject* rewardObject = UiChild(panel, "Reward", {0.5f, 1}, {0.5f, 1}, {150, -300}, {300, 100});
    auto& reward = rewardObject->AddComponent<economy::ui::RewardView>();
    reward._rewardImage = &AddPicture(*rewardObject, {0.5f, 0.5f}, {-70, 0}, {90, 90}, "#FFFFFF");
    reward._rewardText = &Line(*rewardObject, {0.5f, 0.5f}, {60, 0}, {160, 90}, 56);
    // Hidden only after its picture and text are wired, so whoever activates it finds a complete
    // RewardView. The popup gets the component, not the object.
    rewardObject->SetActive(false);
    view._rewardView = &reward;

    view._timerText = &Line(panel, {0.5f, 1}, {150, -390}, {520, 70}, 44, SOFT_INK);
    // Track, fill and RectFillBar share these two values; the bar needs the full size of the track
    // to measure its fill against.
    constexpr float width = 460, height = 34;
    engine::GameObject* track = UiChild(panel, "Bar", {0.5f, 1}, {0.5f, 1}, {150, -450}, {width, height});
    AddArt(*track, "#D8C7A4", look::PILL).raycastTarget = false;
    engine::GameObject* fill = UiChild(*track, "Fill", {0, 0.5f}, {0, 0.5f}, {0, 0}, {width, height});
    // With anchor and pivot both on the left middle, a change of width moves only the right edge
    // and the fill stays attached to the start of the track.
    engine::ui::RectTransform::Of(*fill)->SetPivot({0, 0.5f});
    AddArt(*fill, "#7CC26B", look::PILL).raycastTarget = false;
    auto& bar = fill->AddComponent<frame::ui::RectFillBar>();
    bar.rectTransform = engine::ui::RectTransform::Of(*fill);
    bar.width = width;
    bar.height = height;
    view._fillImage = &bar;
    AddButton(panel, "Story", "STORY", {0.5f, 0}, {0, 100}, {420, 120}, "#5DBB4A",
              [self] { if (auto* v = self.Get()) v->OnConversationClick(); });
}
}  // namespace

void BuildHeroViews(engine::GameObject& registryObject, frame::ui::MainUIManager& registry) {
    BuildBuildingHeroPopup(AddView<DiscoveryMetaHeroPopup>(registryObject, registry, "DiscoveryMetaHeroPopup", false));
    BuildUnlockPopup(AddView<HeroUnlockView>(registryObject, registry, "HeroUnlockView", false));
}

}  // namespace dunmere::scenes::main
