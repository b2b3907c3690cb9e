/*
 * Builds the town's fixed parts into a scene: the backdrop, a root object with its scenery, and
 * three popups for upgrading a building, for a building that is fully upgraded and for help.
 * BuildTown adds each view to the registry and passes it to a builder that creates its objects and
 * stores references to them in the view's fields. The builders decide places, sizes and fixed
 * words; texts that depend on a building are left for the view to fill. Taps go back to the view
 * through callbacks that hold a Ref and do nothing once the view is gone.
 */
#include "scenes/main/BuildTown.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "scenes/Backdrop.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "town/AreaBuilder.hpp"
#include "town/animation/AnimationContent.hpp"
#include "town/ui/BuildingUpgradeView.hpp"
#include "town/ui/HowToUpgradeView.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::scenes::main {

namespace {
using namespace town_palette;
using engine::Vec2;
using town::ui::AllUpgradeDoneView;
using town::ui::BuildingUpgradeView;
using town::ui::HowToUpgradeView;

// The rows of cells are centred by the term i - 1, which fits a count of three. Another count
// needs a new centring term as well.
constexpr int COST_CELLS = 3;
constexpr int REWARD_CELLS = 3;

engine::ui::Image& Picture(engine::GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, const std::string& colour,
                           const std::string& sprite = "") {
    return AddPicture(parent, anchor, position, size, colour, sprite);
}

engine::ui::Text& Line(engine::GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, float fontSize,
                       const std::string& colour = INK) {
    return AddLine(parent, anchor, position, size, fontSize, colour);
}

// A framed panel over a dim veil that takes the taps meant for the town behind; the view places the panel.
engine::GameObject& Sheet(engine::GameObject& view, float height) {
    // The veil is made before the panel, so the panel is drawn over it.
    AddImage(*FullScreen(view, "Veil"), "#00000059");
    engine::GameObject* panel = UiChild(view, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, height});
    AddArt(*panel, "#8A5A2B", look::PANEL).raycastTarget = true;
    // The paper is stretched over the panel and made 24 smaller in both directions, which leaves a
    // brown frame 12 wide on every side.
    AddArt(*UiChild(*panel, "Paper", {0, 0}, {1, 1}, {0, 0}, {-24, -24}), PAPER, look::PANEL).raycastTarget = false;
    return *panel;
}

void CloseButton(engine::GameObject& panel, std::function<void()> onClick) {
    AddButton(panel, "Close", "X", {1, 1}, {-70, -70}, {100, 100}, "#D9634C", std::move(onClick));
}

// The book that opens the building's story.
engine::ui::Button& StoryButton(engine::GameObject& panel, Vec2 anchor, Vec2 position, float side, std::function<void()> onClick) {
    auto& story = AddButton(panel, "Story", "", anchor, position, {side, side}, "#E8B04A", std::move(onClick));
    // The book is scaled with the button: a side of 140 gives a picture of about 95, a side of 120
    // one of about 82.
    Picture(story.gameObject(), {0.5f, 0.5f}, {0, 0}, {side * 0.68f, side * 0.68f}, "#FFFFFF", "emoji:📖");
    return story;
}

void BuildUpgradePopup(BuildingUpgradeView& view) {
    engine::GameObject& panel = Sheet(view.gameObject(), 860);
    view.panel = &panel;
    engine::Ref<BuildingUpgradeView> self(&view);
    CloseButton(panel, [self] { if (auto* v = self.Get()) v->OnCloseClick(); });
    AddButton(panel, "Info", "?", {0, 1}, {70, -70}, {100, 100}, "#4C8FD9", [self] {
        if (auto* v = self.Get()) v->OnInfoClick();
    });

    // These three icons share one place and size, so they would cover each other if shown
    // together. The view holds them separately to be able to switch between them.
    view.buyIcon = &Picture(panel, {0.5f, 1}, {-330, -90}, {110, 110}, "#FFFFFF", "emoji:🪧");
    view.buildIcon = &Picture(panel, {0.5f, 1}, {-330, -90}, {110, 110}, "#FFFFFF", "emoji:🔨");
    view.heroIcon = &Picture(panel, {0.5f, 1}, {-330, -90}, {110, 110}, "#FFFFFF");
    view.buildingNameText = &Line(panel, {0.5f, 1}, {40, -80}, {620, 90}, 64);
    view.buildingLevelStatsText = &Line(panel, {0.5f, 1}, {40, -150}, {620, 60}, 40, SOFT_INK);

    // The step bar: the steps of this level already paid.
    engine::GameObject* bar = UiChild(panel, "StepBar", {0.5f, 1}, {0.5f, 1}, {0, -230}, {760, 54});
    AddArt(*bar, "#D8C7A4", look::PILL).raycastTarget = false;
    engine::GameObject* fill = UiChild(*bar, "Fill", {0, 0.5f}, {0, 0.5f}, {0, 0}, {760, 54});
    // The pivot on the left edge makes the fill grow from left to right as its width changes.
    engine::ui::RectTransform::Of(*fill)->SetPivot({0, 0.5f});
    AddArt(*fill, "#7CC26B", look::PILL).raycastTarget = false;
    auto& steps = fill->AddComponent<frame::ui::RectFillBar>();
    steps.rectTransform = engine::ui::RectTransform::Of(*fill);
    // The full width and height must match the StepBar rectangle above, so that a full bar reaches
    // exactly to its end.
    steps.width = 760;
    steps.height = 54;
    view.stepsProgressbar = &steps;
    // The step text is a child of the bar and made after the fill, so it stays readable over it
    // and keeps its place when the fill changes.
    view.stepStatsText = &Line(*bar, {0.5f, 0.5f}, {0, 0}, {760, 54}, 36);
    view.fillbarParent = bar;

    Line(panel, {0.5f, 1}, {0, -310}, {800, 50}, 38, SOFT_INK).SetText("Needs");
    for (int i = 0; i < COST_CELLS; ++i) {
        // Cells stand at x = -290, 0 and 290. Being 250 wide, they leave gaps of 40 and take up
        // 830 of the panel's 1000.
        engine::GameObject* cell = UiChild(panel, "Cost" + std::to_string(i), {0.5f, 1}, {0.5f, 1},
                                           {float(i - 1) * 290, -420}, {250, 150});
        AddArt(*cell, "#F3DFB4", look::PANEL).raycastTarget = false;
        auto& cost = cell->AddComponent<town::ui::MetaUpgradeCostView>();
        cost.costImage = &Picture(*cell, {0, 0.5f}, {70, 0}, {100, 100}, "#FFFFFF");
        cost.costText = &Line(*cell, {1, 0.5f}, {-70, 0}, {130, 80}, 48);
        cost.rightTick = &Picture(*cell, {1, 1}, {-20, -20}, {44, 44}, "#FFFFFF", "emoji:✅");
        // The order of the list is the order of the cells from left to right, so the first entry
        // is the leftmost cost.
        view.upgradeCostViews.emplace_back(&cost);
    }
    Line(panel, {0.5f, 1}, {0, -540}, {800, 50}, 38, SOFT_INK).SetText("Rewards");
    for (int i = 0; i < REWARD_CELLS; ++i) {
        // The same layout with a narrower step: x = -220, 0 and 220, with gaps of 30 between cells
        // 190 wide.
        engine::GameObject* cell = UiChild(panel, "Reward" + std::to_string(i), {0.5f, 1}, {0.5f, 1},
                                           {float(i - 1) * 220, -630}, {190, 110});
        auto& reward = cell->AddComponent<town::ui::MetaRewardView>();
        reward.rewardImage = &Picture(*cell, {0, 0.5f}, {50, 0}, {80, 80}, "#FFFFFF");
        reward.rewardText = &Line(*cell, {1, 0.5f}, {-50, 0}, {100, 70}, 44);
        view.rewardViews.emplace_back(&reward);
    }
    auto& build = AddButton(panel, "Build", "", {0.5f, 0}, {0, 110}, {520, 140}, "#5DBB4A",
                            [self] { if (auto* v = self.Get()) v->OnBuildClick(); });
    view.buildButton = &build.gameObject();
    tutorial::UITutorialObject::Mark(build.gameObject(), tutorial::target::BUILD_BUTTON);
    // The button is made with an empty caption, and its label is looked up among its children so
    // that the view can write the words later.
    view.buildText = build.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    // The grey button lies exactly on the green one and has its own handler, so a tap on it can
    // still be answered. It starts hidden; with both active, the grey one would cover the green
    // one.
    auto& grey = AddButton(panel, "BuildDisabled", "", {0.5f, 0}, {0, 110}, {520, 140}, "#A9A9A9",
                           [self] { if (auto* v = self.Get()) v->OnGreyBuildClick(); });
    view.disableBuild = &grey.gameObject();
    view.disableBuildText = grey.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    grey.gameObject().SetActive(false);
    view.storyButton = &StoryButton(panel, {0, 0}, {130, 110}, 140, [self] { if (auto* v = self.Get()) v->OnConversationClick(); });
}

void BuildDonePopup(AllUpgradeDoneView& view) {
    engine::GameObject& panel = Sheet(view.gameObject(), 420);
    view.contentParent = &panel;
    engine::Ref<AllUpgradeDoneView> self(&view);
    CloseButton(panel, [self] { if (auto* v = self.Get()) v->OnCloseClick(); });
    view.storyButton = &StoryButton(panel, {0, 1}, {90, -90}, 120, [self] { if (auto* v = self.Get()) v->OnConversationClick(); });
    Picture(panel, {0.5f, 1}, {0, -110}, {120, 120}, "#FFFFFF", "emoji:🏆");
    view.buildingNameText = &Line(panel, {0.5f, 1}, {0, -230}, {860, 90}, 62);
    Line(panel, {0.5f, 1}, {0, -320}, {860, 60}, 40, SOFT_INK).SetText("Every upgrade is done!");
}
void BuildHelpPopup(HowToUpgradeView& view) {
    // The content is loaded first because the number of rows sets the panel's height. Three rows
    // give 230 + 3 * 170 + 60 = 800; with no rows, the panel still has room for its title.
    const HowToUpgradeView::Content content = HowToUpgradeView::LoadContent();
    constexpr float ROW = 170, TOP = 230;
    const float height = TOP + ROW * float(content.rows.size()) + 60;
    AddImage(*FullScreen(view.gameObject(), "Veil"), "#00000059");
    engine::GameObject* panel = UiChild(view.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {940, height});
    AddArt(*panel, "#8A5A2B", look::PANEL).raycastTarget = true;
    AddArt(*UiChild(*panel, "Paper", {0, 0}, {1, 1}, {0, 0}, {-24, -24}), PAPER, look::PANEL).raycastTarget = false;
    engine::Ref<HowToUpgradeView> self(&view);
    CloseButton(*panel, [self] { if (auto* v = self.Get()) v->OnCloseClick(); });
    Line(*panel, {0.5f, 1}, {0, -110}, {700, 90}, 62).SetText(content.title);
    for (size_t i = 0; i < content.rows.size(); ++i) {
        // The middle of a row, measured down from the panel's top edge: the first is at -295, the
        // second at -465, one ROW apart.
        const float y = -TOP - ROW * float(i) - ROW / 2 + 20;
        Picture(*panel, {0, 1}, {120, y}, {110, 110}, "#FFFFFF", content.rows[i].icon);
        // The text box is centred at 520 and 660 wide, so it runs from 190 to 850. The picture
        // ends at 175, which leaves 15 between them. Its height is 20 less than a row, so that
        // neighbouring texts do not touch.
        auto& text = AddLabel(*UiChild(*panel, "Row", {0, 1}, {0, 1}, {520, y}, {660, ROW - 20}), content.rows[i].text, 40, INK);
        text.alignment = engine::TextAlign::MiddleLeft;
    }
}
}  // namespace

void BuildTown(engine::Scene& scene, engine::GameObject& registryObject, frame::ui::MainUIManager& registry) {
    // The land and sea around the areas.
    BuildBackdrop(scene, "scenes/main.json", TOWN_LAYER);
    engine::GameObject* root = scene.CreateGameObject("Town");
    // The root gets the same layer as the backdrop, before the scenery is built under it.
    root->layer = TOWN_LAYER;
    root->AddComponent<town::TownRoot>();
    town::animation::BuildTownScenery(*root);
    BuildUpgradePopup(AddView<BuildingUpgradeView>(registryObject, registry, "BuildingUpgradeView", false));
    BuildDonePopup(AddView<AllUpgradeDoneView>(registryObject, registry, "AllUpgradeDoneView", false));
    BuildHelpPopup(AddView<HowToUpgradeView>(registryObject, registry, "HowToUpgradeView", false));
}

}  // namespace dunmere::scenes::main
