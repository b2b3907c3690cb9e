/*
 * Builds the economy's interface: the top bar with its counters, four reward popups and the
 * effects view whose flights, toasts and tooltip play above them. BuildEconomyViews first reads
 * the effects settings, with built-in defaults for what is absent, and passes them to the builders
 * that need them. BuildTopbar records the counters' icons in a shared array and BuildEffects uses
 * them as the flights' targets, so the bar has to be built first. The order of creation also sets
 * what is drawn over what. The builders create objects and fill in the views' fields; the views
 * themselves run the behaviour.
 */
#include "scenes/main/EconomyViews.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <string>

#include "data/ContentReader.hpp"
#include "data/CurveContent.hpp"
#include "economy/RewardResources.hpp"
#include "economy/chests/ChestManager.hpp"
#include "economy/ui/BalloonTokenCollectObject.hpp"
#include "economy/ui/CurrencyAnimationRevamp.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "economy/ui/MaterialItemAnimation.hpp"
#include "economy/ui/RewardItemAnimation.hpp"
#include "economy/ui/RewardStackAnimation.hpp"
#include "economy/ui/RewardToastAnimation.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "economy/ui/TopbarView.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/util/Constants.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/PopupLayout.hpp"
#include "scenes/global/ViewAnimations.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::scenes::main {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;
using namespace economy::ui;

constexpr const char* INK = "#4A3520";
constexpr const char* PILL = "#2E2118D8";
constexpr const char* GREEN = "#5BAA4A";

// Overwrites only what the content gives, so a look that is partly described keeps its defaults
// for the rest.
void ReadLook(const data::ContentValue& j, CurrencyLook& look) {
    if (!j.Exists()) return;
    j.ReadMember("sprite", look.sprite);
    // The speed is read into a local copy, so that a rejected value never reaches the look. Zero,
    // negative, infinite and not-a-number speeds are all turned down by the test below.
    float speed = look.speed;
    if (j.ReadMember("speed", speed)) {
        // A flight that never moves would hold its gain back for ever.
        if (speed > 0 && std::isfinite(speed))
            look.speed = speed;
        else
            j["speed"].Error("a flight's speed must be above 0; the default is kept");
    }
    j.ReadBounded("interval", look.interval, 0.f, 1.f);
    j.ReadMember("sfxType", look.sfx);
}

// {"count", "rateOverTime", "lifetime", "speed": [min, max], "size": [min, max], "gravity", "colour", "sprite"}
void ReadParticles(const data::ContentValue& j, economy::ui::ParticleLook& look) {
    if (!j.Exists()) return;
    j.ReadBounded("count", look.count, 0, economy::ui::FlightParticles::MAX_PARTICLES);
    j.ReadBounded("rateOverTime", look.rateOverTime, 0.f, 200.f);
    j.ReadBounded("lifetime", look.lifetime, 0.05f, 5.f);
    // Reads a [min, max] pair in either order and clamps both ends. For "speed", [300, 100]
    // becomes 100 to 300, and [-5, 9000] becomes 0 to 5000. The result always has lo no greater
    // than hi.
    auto range = [&](const char* key, float& lo, float& hi, float least, float most) {
        const data::ContentValue v = j[key];
        // Both numbers are read into copies first. If the second one cannot be read, the first is
        // dropped too, and the pair is never left half changed.
        float a = lo, b = hi;
        // An absent key quietly keeps the default; a key that is present but has the wrong form is
        // reported as an error.
        if (!v.Exists()) return;
        if (!v.IsArray() || !v[0].Read(a) || !v[1].Read(b)) return v.Error("expected [min, max]; the default is kept");
        lo = std::clamp(std::min(a, b), least, most);
        hi = std::clamp(std::max(a, b), least, most);
    };
    range("speed", look.minSpeed, look.maxSpeed, 0, 5000);
    // The least size is 1 and not 0, so a particle always has some extent.
    range("size", look.minSize, look.maxSize, 1, 500);
    j.ReadMember("gravity", look.gravity);
    std::string colour;
    // The colour arrives as hex text and is converted only when the key was read, so the default
    // colour survives a missing one.
    if (j.ReadMember("colour", colour)) look.colour = engine::Color::FromHex(colour.c_str());
    j.ReadMember("sprite", look.sprite);
}

}  // namespace

// Starts from the defaults of EffectsContent and lays the file's values over them. With no root it
// returns those defaults unchanged, so callers always get a full set of settings and need no case
// of their own for a missing file.
EffectsContent ReadEffects(const data::ContentValue& root) {
    EffectsContent c;
    if (!root.Exists()) return c;
    const data::ContentValue flights = root["flights"];
    ReadLook(flights["energy"], c.energy);
    ReadLook(flights["coins"], c.coins);
    ReadLook(flights["gems"], c.gems);
    ReadLook(flights["xp"], c.xp);
    data::ReadCurve(flights["moveCurve"], c.moveCurve);
    data::ReadCurve(flights["punchCurve"], c.punchCurve);
    // The size of the flying pictures is shared by the four currency flights, while their sprite,
    // speed, interval and sound are set per currency above.
    flights.ReadBounded("flyerSize", c.flyerSize, 20.f, 300.f);
    root["rewardToast"].ReadBounded("speed", c.toastSpeed, 0.1f, 10.f);
    root["rewardStack"].ReadBounded("flightSeconds", c.stackFlightSeconds, 0.05f, 5.f);
    const data::ContentValue materials = root["materialFlight"];
    materials.ReadBounded("speed", c.materialSpeed, 0.1f, 20.f);
    materials.ReadBounded("interval", c.materialInterval, 0.f, 1.f);
    // The range goes below zero, so the content can choose the sign of the magnitude as well as
    // its amount.
    materials.ReadBounded("magnitude", c.materialMagnitude, -2.f, 2.f);
    materials.ReadBounded("flyerSize", c.materialFlyerSize, 20.f, 300.f);
    root["topbar"].ReadMember("plusSprite", c.plusSprite);
    const data::ContentValue particles = root["particles"];
    ReadParticles(particles["landing"], c.landing);
    ReadParticles(particles["stackTrail"], c.stackTrail);
    ReadParticles(particles["stackBlast"], c.stackBlast);
    ReadParticles(particles["levelUp"], c.levelUp);
    return c;
}

namespace {

// Makes a square picture that keeps its sprite's proportions and ignores taps, so it can be laid
// over a button without blocking it.
engine::GameObject* Icon(engine::GameObject& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                         Vec2 position, float side) {
    engine::GameObject* g = UiChild(parent, name, anchor, anchor, position, {side, side});
    auto& image = AddImage(*g, "#FFFFFF", sprite);
    image.raycastTarget = false;
    image.preserveAspect = true;
    return g;
}

// Makes an empty, bold, single-line label. The two anchors may differ: the label then stretches
// with its parent, and a negative size is the room left free around it.
engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                        Vec2 size, float fontSize, const std::string& colour = "#FFFFFF") {
    engine::GameObject* g = UiChild(parent, name, anchorMin, anchorMax, position, size);
    auto& text = AddLabel(*g, "", fontSize, colour);
    text.bold = true;
    text.wrap = false;
    return text;
}

// A counter of the bar on a canvas of its own, so popups can lift it above themselves.
engine::GameObject& CounterGroup(engine::GameObject& strip, const std::string& name, float x, float width,
                                 engine::Ref<engine::ui::Canvas>& canvasField) {
    // Here x is the counter's left edge, while the rectangle is placed by its middle, hence the
    // added half width. The three callers give 24 to 294, 318 to 568 and 592 to 842, with gaps of
    // 24.
    engine::GameObject* g = UiChild(strip, name, {0, 0.5f}, {0, 0.5f}, {x + width / 2, 0}, {width, 100});
    auto& canvas = g->AddComponent<engine::ui::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = TOPBAR_COUNTER_ORDER;
    // The counter's buttons live on this nested canvas, so it gets a raycaster of its own to find
    // the taps on them.
    g->AddComponent<engine::ui::GraphicRaycaster>();
    canvasField = &canvas;
    AddArt(*g, PILL, look::PILL).raycastTarget = false;
    return *g;
}

// Turns a view's method into a click handler that does nothing once the view is gone. For a method
// inherited from a base class, the caller names the base explicitly, as in Call<RewardClaimPopup>,
// because the view and the method pointer would otherwise give two different types for V.
template <typename V>
std::function<void()> Call(V& view, void (V::*method)()) {
    engine::Ref<V> self(&view);
    return [self, method] {
        if (auto* v = self.Get()) (v->*method)();
    };
}

// Besides building the bar, it fills icons in a fixed order: energy, coins, gems, XP. BuildEffects
// reads the same indices. The array is passed as a pointer, so the compiler does not check that
// the caller's has four entries.
void BuildTopbar(TopbarView& bar, const EffectsContent& c, engine::Ref<engine::Transform> icons[4]) {
    engine::GameObject& root = bar.gameObject();
    engine::GameObject* vignette = UiChild(root, "Vignette", {0, 1}, {1, 1}, {0, -110}, {0, 220});
    auto& under = vignette->AddComponent<engine::ui::Canvas>();  // under the counters
    under.overrideSorting = true;
    under.sortingOrder = TOPBAR_COUNTER_ORDER - 1;
    AddImage(*vignette, "#00000040").raycastTarget = false;
    bar.vinietRect = vignette;

    engine::GameObject* strip = UiChild(root, "Strip", {0, 1}, {1, 1}, {0, -80}, {0, 110});
    // Energy: its count, the refill countdown under it and the add button.
    engine::GameObject& energy = CounterGroup(*strip, "Energy", 24, 270, bar.energyCanvas);
    icons[0] = &Icon(energy, "Icon", c.energy.sprite, {0, 0.5f}, {44, 0}, 96)->transform();
    // The count stretches over the counter but is 120 narrower, which leaves a box 150 wide
    // between the icon on the left and the add button on the right.
    bar.energyCountText = &Label(energy, "Count", {0, 0}, {1, 1}, {8, 8}, {-120, -16}, 50);
    engine::GameObject* timer = UiChild(energy, "Timer", {0.5f, 0}, {0.5f, 0}, {0, -26}, {220, 44});
    AddArt(*timer, "#2E2118B0", look::PILL).raycastTarget = false;
    bar.timerText = &Label(*timer, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0}, 32);
    bar.timerObject = timer;
    // The button has no caption; the plus sprite is laid over it as an Icon, which lets the tap
    // through to the button below.
    AddButton(energy, "Add", "", {1, 0.5f}, {-36, 0}, {64, 64}, GREEN, Call(bar, &TopbarView::OnEnergyAddButton));
    tutorial::UITutorialObject::Mark(energy, tutorial::target::ENERGY_BUTTON);
    Icon(energy, "AddIcon", c.plusSprite, {1, 0.5f}, {-36, 0}, 44);

    engine::GameObject& coins = CounterGroup(*strip, "Coins", 318, 250, bar.coinsCanvas);
    icons[1] = &Icon(coins, "Icon", c.coins.sprite, {0, 0.5f}, {44, 0}, 90)->transform();
    // Coins have no add button, so the count gives up only 80 of the width and is moved 30 to the
    // right, clear of the icon.
    bar.coinCountText = &Label(coins, "Count", {0, 0}, {1, 1}, {30, 0}, {-80, 0}, 50);

    engine::GameObject& gems = CounterGroup(*strip, "Gems", 592, 250, bar.gemsCanvas);
    icons[2] = &Icon(gems, "Icon", c.gems.sprite, {0, 0.5f}, {44, 0}, 86)->transform();
    bar.gemsText = &Label(gems, "Count", {0, 0}, {1, 1}, {0, 0}, {-120, 0}, 50);
    AddButton(gems, "Add", "", {1, 0.5f}, {-36, 0}, {64, 64}, GREEN, Call(bar, &TopbarView::AddGems));
    Icon(gems, "AddIcon", c.plusSprite, {1, 0.5f}, {-36, 0}, 44);

    // The level: a star with the level on it beside the XP bar; tapping it opens the level popup.
    engine::GameObject* level = UiChild(*strip, "Level", {1, 0.5f}, {1, 0.5f}, {-122, 0}, {200, 100});
    auto& levelCanvas = level->AddComponent<engine::ui::Canvas>();
    levelCanvas.overrideSorting = true;
    levelCanvas.sortingOrder = TOPBAR_COUNTER_ORDER;
    level->AddComponent<engine::ui::GraphicRaycaster>();
    // A fully transparent button of the level group's whole size, so that the star and the bar are
    // one target for the tap. It is made first and therefore lies behind them.
    AddButton(*level, "Open", "", {0.5f, 0.5f}, {0, 0}, {200, 100}, "#00000000", Call(bar, &TopbarView::OnPlayerLevelClick));
    // The bar's back tucks under the star; its fill and its number start at the star's edge, so that a
    // little XP is a visible part of the bar and not hidden behind the star.
    constexpr float STAR_X = 46, STAR_SIDE = 104, BAR_X = 120, BAR_WIDTH = 150, BAR_HEIGHT = 40;
    // The part of the bar covered by the star. The star's right edge is at 46 + 52 = 98 and the
    // bar's left edge at 120 - 75 = 45, so 53 is hidden.
    constexpr float UNDER_STAR = STAR_X + STAR_SIDE / 2 - (BAR_X - BAR_WIDTH / 2);
    engine::GameObject* barBack = UiChild(*level, "XpBar", {0, 0.5f}, {0, 0.5f}, {BAR_X, 0}, {BAR_WIDTH, BAR_HEIGHT});
    AddArt(*barBack, PILL, look::PILL).raycastTarget = false;
    // Shrinking the stretched fill by 53 and moving it right by half of that takes the space from
    // the left side alone: it runs from 53 to 150 on the bar, 97 wide.
    engine::GameObject* fill = UiChild(*barBack, "Fill", {0, 0}, {1, 1}, {UNDER_STAR / 2, 0}, {-UNDER_STAR, 0});
    auto& fillImage = AddImage(*fill, "#7DD3F7");
    // Progress is shown by drawing part of the image, not by resizing its rectangle. The XP text
    // is a child of this fill and so stays centred at any amount.
    fillImage.type = engine::ImageType::Filled;
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.raycastTarget = false;
    bar.xPFillImage = &fillImage;
    auto& xpText = Label(*fill, "Xp", {0, 0}, {1, 1}, {0, 0}, {0, 0}, 28);
    xpText.raycastTarget = false;
    bar.xpText = &xpText;
    // The star is made after the bar's back, so that it covers the bar's left end.
    engine::GameObject* star = Icon(*level, "Icon", c.xp.sprite, {0, 0.5f}, {STAR_X, 0}, STAR_SIDE);
    icons[3] = &star->transform();
    bar.levelText = &Label(*star, "Level", {0, 0}, {1, 1}, {0, -2}, {0, 0}, 42, INK);
}

// Returns a recipe for a flying picture, not a picture. The sprite name and the size are captured
// by value, because the template is kept by the effects after the settings it was made from have
// gone out of scope.
frame::ObjectTemplatePtr FlyerTemplate(const std::string& sprite, float size) {
    auto prefab = std::make_shared<frame::ObjectTemplate>();
    prefab->name = "Flyer " + sprite;
    prefab->build = [sprite, size](engine::GameObject& parent) {
        engine::GameObject* g = engine::ui::CreateUIObject(&parent, "Flyer");
        RectTransform::Of(*g)->SetSizeDelta({size, size});
        auto& image = g->AddComponent<engine::ui::Image>();
        image.SetSprite(sprite);
        image.preserveAspect = true;
        image.raycastTarget = false;
        return g;
    };
    return prefab;
}

// Sets up one currency's flight. The look gives what differs between currencies, the content gives
// the shared size and curves, and counterIcon is the place in the top bar where the flight ends.
// The start markers are small empty rectangles in the middle of the flight's own full-screen
// object.
CurrencyAnimationRevamp& BuildFlight(engine::GameObject& vfx, const std::string& name, const CurrencyLook& look,
                                     const EffectsContent& c, engine::Transform* counterIcon,
                                     const frame::ObjectTemplatePtr& sparkles) {
    engine::GameObject* g = FullScreen(vfx, name);
    engine::GameObject* startRect = UiChild(*g, "StartRect", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    engine::GameObject* startPos = UiChild(*g, "StartPos", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& flight = g->AddComponent<CurrencyAnimationRevamp>();
    flight.objectToAnimate = FlyerTemplate(look.sprite, c.flyerSize);
    flight.startRect = RectTransform::Of(*startRect);
    flight.startPos = RectTransform::Of(*startPos);
    flight.endPos = counterIcon;
    flight.speed = look.speed;
    flight.interval = look.interval;
    flight.moveCurve = c.moveCurve;
    flight.moveCurvePunch = c.punchCurve;
    flight.sfxType = static_cast<frame::SFXType>(look.sfx);
    // A sound number of 0 means a silent flight; the cast above still runs, but the sound is
    // switched off here.
    flight.canPlaySound = look.sfx != 0;
    flight.feedBackParticles = sparkles;
    return flight;
}

// Makes one reward widget, hidden until a view shows it. It is 50 taller than it is wide, and the
// picture is moved up by 22 to leave room for the quantity below. With a side of 170, the widget
// is 170 by 220, the tile 136 and the picture about 122.
RewardView& AddRewardView(engine::GameObject& parent, const std::string& name, Vec2 position, float side) {
    engine::GameObject* g = UiChild(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {side, side + 50});
    AddArt(*g, "#FFFFFF80", look::PANEL).raycastTarget = false;
    auto& view = g->AddComponent<RewardView>();
    // Behind the picture of a board item: the tile it lies on.
    engine::GameObject* tile = UiChild(*g, "ItemTile", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 22}, {side * 0.8f, side * 0.8f});
    auto& tileImage = AddImage(*tile, "#FFFFFF", "tile.png");
    tileImage.raycastTarget = false;
    // The tile starts hidden, and the icon is made after it so that the picture lies on top when
    // the tile is shown.
    tile->SetActive(false);
    view._itemTileImage = &tileImage;
    engine::GameObject* icon = Icon(*g, "Icon", "", {0.5f, 0.5f}, {0, 22}, side * 0.72f);
    view._rewardImage = icon->GetComponent<engine::ui::Image>();
    // An item's name under its quantity shrinks onto the widget rather than running out of it.
    auto& quantity = Label(*g, "Quantity", {0, 0}, {1, 0}, {0, 34}, {0, 60}, 44, INK);
    quantity.shrinkToFit = true;
    view._rewardText = &quantity;
    g->SetActive(false);
    return view;
}

// The popups' shared layout (a dimmed backdrop that takes the touches behind, a framed panel), which
// their show and hide animations find their parts by; returns the panel.
engine::GameObject& PopupPanel(frame::ui::BaseView& view, Vec2 size, const std::string& title) {
    engine::GameObject& panel = global::Popup(view, title, "", size);
    view.blockRayCast = true;
    return panel;
}

// The level popups show a whole set of a level's rewards: as many widgets as the largest set of the table,
// made narrower when the row would not fit the panel.
constexpr float ROW_SPACING = 24;
constexpr float LEVEL_PANEL_WIDTH = 900, LEVEL_ROW_MARGIN = 40;
int LevelRewardWidgets() {
    // Starting from 4 keeps at least four widgets even if the table is empty or its sets are
    // small. A largest set of 6 gives 6. The table is read once, while the popups are built, so it
    // has to be filled by then.
    size_t most = 4;
    for (const auto& entry : economy::RewardResources::LevelUpRewards().levelUpRewards)
        most = std::max(most, entry.second.rewards.size());
    return int(most);
}
float LevelRewardSide(int count, float side) {
    // The width each widget may take once the margin and the spacing are removed. For 4 widgets it
    // is 860 / 4 - 24 = 191, so a wished side of 170 stays; for 6 it is about 119, and the widgets
    // shrink to that. The count comes from LevelRewardWidgets and is at least 4, so the division
    // is never by zero.
    const float fits = (LEVEL_PANEL_WIDTH - LEVEL_ROW_MARGIN) / float(count) - ROW_SPACING;
    return std::min(side, fits);
}

// The reward widgets sit in a row of their own, so that a popup's opening pops the row as one part and
// leaves the widgets it does not use hidden; the row centres the ones shown.
void RowOfViews(engine::GameObject& parent, RewardViews& views, int count, float y, float side, const std::string& prefix) {
    // Four widgets with a side of 170 make a row (170 + 24) * 4 = 776 wide.
    engine::GameObject* row = UiChild(parent, prefix + "s", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y},
                                      {(side + ROW_SPACING) * float(count), side + 50});
    auto& layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = ROW_SPACING;
    layout.childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // The layout moves the widgets but must not resize them: their tile, picture and text are
    // measured from the side they were built with.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    // Names are numbered from the size of the whole list, not from the row's own index. When
    // several rows fill one list, as in the purchase popup, the numbers run on and the names stay
    // distinct. The position is zero because the layout places the widgets.
    for (int i = 0; i < count; ++i)
        views.views.emplace_back(&AddRewardView(*row, prefix + std::to_string(views.views.size()), {0, 0}, side));
}

// Asks for the top bar with the three currency counters while the popup is open, so that the
// player can see the amounts the rewards go to.
void RaiseCounters(frame::ui::BaseView& view) {
    view.showTopbar = true;
    view.showEnergy = view.showCoins = view.showGems = true;
}

void BuildLevelUp(LevelUpView& view, const EffectsContent& c) {
    engine::GameObject& panel = PopupPanel(view, {LEVEL_PANEL_WIDTH, 900}, "LEVEL UP!");
    // The star with its celebration, a light behind it and sparkles around it, is one part of the panel,
    // so that the popup's opening pops it as one.
    engine::GameObject* place = UiChild(panel, "Star", {0.5f, 1}, {0.5f, 1}, {0, -270}, {260, 260});
    // The glow is made first and is twice the star's size, so it shows around the star from
    // behind. The star and then the burst are drawn over it.
    AddPicture(*place, {0.5f, 0.5f}, {0, 0}, {520, 520}, "#FFE27A", look::GLOW.sprite);
    engine::GameObject* star = Icon(*place, "Icon", "emoji:⭐", {0.5f, 0.5f}, {0, 0}, 260);
    view.levelText = &Label(*star, "Level", {0, 0}, {1, 1}, {0, -6}, {0, 0}, 90, INK);
    view.star = &star->transform();
    auto& burst = UiChild(*place, "Celebration", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10})->AddComponent<FlightParticles>();
    // The burst takes its look from the content's "levelUp" particles, which are separate from the
    // sparkles of a landing.
    burst.look = c.levelUp;
    view.celebration = &burst;
    view.levelAchievedText = &Label(panel, "Achieved", {0, 1}, {1, 1}, {0, -430}, {0, 70}, 52, INK);
    const int widgets = LevelRewardWidgets();
    // The same count goes to the row and to the side, so that the widgets are sized for exactly
    // the number that is built.
    RowOfViews(panel, view.rewardViews, widgets, -140, LevelRewardSide(widgets, 170), "Reward");
    auto& button = AddButton(panel, "WellDone", "Well done!", {0.5f, 0}, {0, 110}, {480, 140}, GREEN,
                             Call(view, &LevelUpView::OnWellDoneClick));
    view.wellDoneButton = &button;
    RaiseCounters(view);
}

void BuildPlayerLevel(PlayerLevelView& view) {
    engine::GameObject& panel = PopupPanel(view, {LEVEL_PANEL_WIDTH, 940}, "Your level");
    // The star is smaller than in the level-up popup and has no glow or burst. The level's number
    // is a child of the star, so it follows the star's place.
    engine::GameObject* star = Icon(panel, "Star", "emoji:⭐", {0.5f, 1}, {0, -240}, 200);
    view.levelText = &Label(*star, "Level", {0, 0}, {1, 1}, {0, -4}, {0, 0}, 72, INK);
    engine::GameObject* bar = UiChild(panel, "Bar", {0.5f, 1}, {0.5f, 1}, {0, -400}, {640, 60});
    AddArt(*bar, "#2E211840", look::PILL).raycastTarget = false;
    engine::GameObject* fill = FullScreen(*bar, "Fill");
    AddImage(*fill, "#7DD3F7").raycastTarget = false;
    // This bar is driven through the fill's rectangle, unlike the top bar's, which uses an image
    // fill. The totalWidth below must stay equal to the bar's width of 640.
    auto& perfect = bar->AddComponent<UIPerfectFill>();
    perfect._rectTransform = RectTransform::Of(*fill);
    perfect.totalWidth = 640;
    view.perfectFill = &perfect;
    // Made after the fill and as its sibling, so the XP text lies over the fill and is not
    // affected by its width.
    view.xpStatsText = &Label(*bar, "Xp", {0, 0}, {1, 1}, {0, 0}, {0, 0}, 40, INK);
    Label(panel, "Next", {0, 1}, {1, 1}, {0, -490}, {0, 60}, 42, INK).SetText("Next level rewards");
    const int widgets = LevelRewardWidgets();
    RowOfViews(panel, view.rewardViews, widgets, -150, LevelRewardSide(widgets, 150), "Reward");
    // Closing needs no method of the popup's own: the button calls Hide from BaseView, which is
    // why the base type is named here.
    AddButton(panel, "Close", "OK", {0.5f, 0}, {0, 90}, {360, 120}, GREEN, Call<frame::ui::BaseView>(view, &frame::ui::BaseView::Hide));
}

void BuildChestClaim(ChestRewardClaimView& view) {
    engine::GameObject& panel = PopupPanel(view, {900, 860}, "Chest opened!");
    view.chestSprite = Icon(panel, "Chest", "emoji:🎁", {0.5f, 1}, {0, -260}, 240)->GetComponent<engine::ui::Image>();
    // The number of widgets is fixed at four here and does not depend on the level table. At a
    // side of 170 the row is 776 wide and fits the panel's 900.
    RowOfViews(panel, view.rewardViews, 4, -60, 170, "Reward");
    view.claimButton = &AddButton(panel, "Claim", "Claim", {0.5f, 0}, {0, 110}, {420, 140}, GREEN,
                                  Call<RewardClaimPopup>(view, &RewardClaimPopup::OnClaimClick));
    RaiseCounters(view);
    // It waits for another open view to close, except those the chest manager lets it open over.
    view.manageQueue = true;
}

void BuildPurchaseSuccess(PurchaseSuccessView& view) {
    engine::GameObject& panel = PopupPanel(view, {900, 1100}, "Rewards received");
    // Three rows of three widgets, with their middles at -270, -500 and -730 from the top. The
    // rows are 220 high and so leave 10 between them.
    for (int r = 0; r < 3; ++r) {
        engine::GameObject* row = UiChild(panel, "Row" + std::to_string(r), {0.5f, 1}, {0.5f, 1}, {0, -270 - 230.f * float(r)}, {840, 220});
        view.rows.emplace_back(row);
        // Every row adds to the same list, so entries 0 to 2 belong to the first row, 3 to 5 to
        // the second and 6 to 8 to the third. The rows are stored as well, in the same order.
        RowOfViews(*row, view.rewardViews, 3, 0, 170, "Reward");
    }
    view.claimButton = &AddButton(panel, "Claim", "Tap to claim", {0.5f, 0}, {0, 100}, {480, 130}, GREEN,
                                  Call<RewardClaimPopup>(view, &RewardClaimPopup::OnClaimClick));
    RaiseCounters(view);
}

// Builds the tooltip that lists a chest's possible rewards. It gets both its own rectangle and its
// parent's, which is the effects view's root, and it stays hidden until it is asked for.
void BuildChestTooltip(VFXViewRevamp& vfx, engine::GameObject& parent) {
    constexpr int ROWS = 3;
    // Three rows give a height of 60 + 330 = 390. The rows below are 100 high and 110 apart, from
    // 35 under the top edge to 35 above the bottom one.
    engine::GameObject* g = UiChild(parent, "ChestInfo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 60 + 110.f * ROWS});
    AddImage(*g, "#2E2118EE", "panel.png").raycastTarget = false;
    auto& tooltip = g->AddComponent<ChestRewardInfoView>();
    tooltip.parentRectTransform = RectTransform::Of(parent);
    tooltip.tooltipRectTransform = RectTransform::Of(*g);
    for (int i = 0; i < ROWS; ++i) {
        engine::GameObject* row = UiChild(*g, "Row" + std::to_string(i), {0, 1}, {1, 1}, {0, -85 - 110.f * float(i)}, {-40, 100});
        auto& description = row->AddComponent<ChestRewardDescription>();
        description.rewardImage = Icon(*row, "Icon", "", {0, 0.5f}, {60, 0}, 90)->GetComponent<engine::ui::Image>();
        description.rewardText = &Label(*row, "Range", {0, 0}, {1, 1}, {40, 0}, {-100, 0}, 44);
        description.currencyText = &Label(*row, "Name", {0, 0}, {1, 0}, {40, 10}, {-100, 30}, 26, "#E8D8B8");
        tooltip.chestRewardDescription.emplace_back(&description);
    }
    // The y of -1 or 1 chooses the edge. For the bottom arrow the anchor is 0.5 - 0.5 = 0 with an
    // offset of -20, for the top one it is 1 with an offset of 20. An arrow is 50 high, so it
    // stands outside the box with 5 overlapping the edge.
    for (auto [type, position, sprite] : {std::tuple{ArrowType::BottomMiddle, Vec2{0, -1}, "emoji:🔻"},
                                          std::tuple{ArrowType::TopMiddle, Vec2{0, 1}, "emoji:🔺"}}) {
        engine::GameObject* arrow = Icon(*g, "Arrow", sprite, {0.5f, 0.5f + position.y / 2}, {0, position.y * 20}, 50);
        arrow->SetActive(false);
        // Both arrows are hidden and stored by type, so that the tooltip can show the one it
        // needs.
        tooltip.arrowObjects[type] = arrow;
    }
    g->SetActive(false);
    vfx.chestRewardInfoView = &tooltip;
}

// Fills the effects view with its flights, stack, toasts and tooltip. It relies on icons already
// holding the four counters' transforms from BuildTopbar; the indices used below follow that
// order.
void BuildEffects(VFXViewRevamp& vfx, const EffectsContent& c, engine::Ref<engine::Transform> icons[4]) {
    engine::GameObject& root = vfx.gameObject();
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    // The view has its own sorting order, so that effects are drawn over open popups and not just
    // over what was created before them.
    canvas.overrideSorting = true;
    canvas.sortingOrder = EFFECTS_ORDER;
    // One template for every landing, so the landings share one pool of sparkles.
    const frame::ObjectTemplatePtr sparkles = FlightParticlesTemplate(c.landing);
    vfx.energyAnimation = &BuildFlight(root, "EnergyAnimation", c.energy, c, icons[0].Get(), sparkles);
    vfx.coinAnimation = &BuildFlight(root, "CoinAnimation", c.coins, c, icons[1].Get(), sparkles);
    vfx.gemsAnimation = &BuildFlight(root, "GemsAnimation", c.gems, c, icons[2].Get(), sparkles);
    vfx.xpAnimation = &BuildFlight(root, "XpAnimation", c.xp, c, icons[3].Get(), sparkles);

    engine::GameObject* reverse = FullScreen(root, "CoinReverseAnimation");
    auto& coinsOut = reverse->AddComponent<CurrencyReverseAnimationRevamp>();
    coinsOut.objectToAnimate = FlyerTemplate(c.coins.sprite, c.flyerSize);
    // Uses the same coin icon as the coin flight above, along with the same sprite, speed and
    // curve, so coins look alike in both animations.
    coinsOut.endPos = icons[1];
    coinsOut.coinSprite = c.coins.sprite;
    coinsOut.startPos = RectTransform::Of(*UiChild(*reverse, "TargetPos", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    coinsOut.speed = c.coins.speed;
    coinsOut.moveCurve = c.moveCurve;
    vfx.coinReverseAnimation = &coinsOut;
    engine::GameObject* items = FullScreen(root, "RewardAnimation");
    auto& itemsOut = items->AddComponent<RewardItemAnimation>();
    // The reward pictures are a fifth larger than the currency flyers: a flyerSize of 100 gives
    // 120. They land with the same sparkles template.
    itemsOut.objectToAnimate = FlyerTemplate("", c.flyerSize * 1.2f);
    itemsOut.startPos = RectTransform::Of(*UiChild(*items, "StartPos", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    itemsOut.moveCurve = c.moveCurve;
    itemsOut.doSparkleEffect = true;
    itemsOut.feedBackParticles = sparkles;
    vfx.rewardAnimation = &itemsOut;

    engine::GameObject* stack = FullScreen(root, "RewardStackAnimation");
    auto& stackFlight = stack->AddComponent<RewardStackAnimation>();
    stackFlight.speed = c.stackFlightSeconds;
    engine::GameObject* flying = Icon(*stack, "Flying", "", {0.5f, 0.5f}, {0, 0}, 150);
    // The stack uses one picture made in advance, hidden between flights, where the currency
    // flights make theirs from a template.
    flying->SetActive(false);
    stackFlight.rewardImage = flying->GetComponent<engine::ui::Image>();
    // The tuples hold pointers to the two fields and the two looks, so that the assignment at the
    // end of the loop body writes into stackFlight itself and not into a copy.
    for (auto [field, look, name] : {std::tuple{&stackFlight.trailPS, &c.stackTrail, "Trail"},
                                     std::tuple{&stackFlight.blastPS, &c.stackBlast, "Blast"}}) {
        engine::GameObject* g = UiChild(*stack, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto& particles = g->AddComponent<FlightParticles>();
        // The look is copied into the component, so the particles do not depend on the settings
        // after the build.
        particles.look = *look;
        *field = &particles;
    }
    // The picture flies over its trail.
    flying->SetAsLastSibling();
    vfx.rewardStackAnimation = &stackFlight;

    engine::GameObject* materials = FullScreen(root, "MaterialItemAnimation");
    auto& materialFlight = materials->AddComponent<MaterialItemAnimation>();
    materialFlight.objectToAnimate = FlyerTemplate("", c.materialFlyerSize);
    materialFlight.StartRect = RectTransform::Of(*UiChild(*materials, "StartRect", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}));
    materialFlight.speed = c.materialSpeed;
    materialFlight.interval = c.materialInterval;
    materialFlight.magnitude = c.materialMagnitude;
    vfx.materialItemAnimation = &materialFlight;

    engine::GameObject* toasts = FullScreen(root, "RewardToastAnimation");
    auto& toastAnimation = toasts->AddComponent<RewardToastAnimation>();
    toastAnimation._speed = c.toastSpeed;
    // This model for the toasts is a real object in the scene, kept inactive, and not an
    // ObjectTemplate like the flyers.
    engine::GameObject* prefab = UiChild(*toasts, "RewardToast", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 120});
    auto& toast = prefab->AddComponent<RewardToast>();
    toast.rewardImage = Icon(*prefab, "Icon", "", {0, 0.5f}, {60, 0}, 110)->GetComponent<engine::ui::Image>();
    toast.quantity = &Label(*prefab, "Quantity", {0, 0}, {1, 1}, {60, 0}, {-120, 0}, 56);
    prefab->SetActive(false);
    toastAnimation._rewardToast = &toast;
    vfx.rewardToastAnimation = &toastAnimation;

    economy::ui::EventTokenLook token;
    // The token's burst looks like the currency landings because it takes the same settings, but
    // it is part of a template of its own.
    token.burst = c.landing;
    vfx.balloonTokenCollectObject = economy::ui::EventTokenTemplate<economy::ui::BalloonTokenCollectObject>("BalloonTokenCollectObject", token);

    // Built last under the same root, so the tooltip lies over the other effects.
    BuildChestTooltip(vfx, root);
}

}  // namespace

// The entry point, called once the registry object exists. The settings are read before any view
// is built, since both the bar and the effects need them, and the bar comes before the effects
// because it supplies their targets.
void BuildEconomyViews(engine::Scene& scene, engine::GameObject& registryObject, frame::ui::MainUIManager& registry) {
    scene.CreateGameObject("ChestManager")->AddComponent<economy::chests::ChestManager>();
    const auto file = data::ContentReader::Open(ECONOMY_EFFECTS_FILE, "the built-in flights are used");
    const EffectsContent content = ReadEffects(file.Root());
    // Filled by BuildTopbar and read by BuildEffects. The array lives only during this call; the
    // animations keep what they need in fields of their own.
    engine::Ref<engine::Transform> icons[4];
    auto& bar = AddView<TopbarView>(registryObject, registry, "TopbarView", false);
    BuildTopbar(bar, content, icons);
    // Popups come after the bar, so they draw over it; the effects view over everything.
    auto& levelUp = AddView<LevelUpView>(registryObject, registry, "LevelUpView", false);
    BuildLevelUp(levelUp, content);
    auto& playerLevel = AddView<PlayerLevelView>(registryObject, registry, "PlayerLevelView", false);
    BuildPlayerLevel(playerLevel);
    auto& chestClaim = AddView<ChestRewardClaimView>(registryObject, registry, "ChestRewardClaimView", false);
    BuildChestClaim(chestClaim);
    auto& purchaseSuccess = AddView<PurchaseSuccessView>(registryObject, registry, "PurchaseSuccessView", false);
    BuildPurchaseSuccess(purchaseSuccess);
    // Runs after the popups are built, so that their parts exist when the animations are attached.
    // The animation is chosen by the object's name, so renaming a view above also changes what is
    // asked for here. The list's type is written out because the four pointers have different
    // types.
    for (frame::ui::BaseView* popup : std::initializer_list<frame::ui::BaseView*>{&levelUp, &playerLevel, &chestClaim, &purchaseSuccess})
        global::AttachViewAnimation(*popup, popup->gameObject().name());
    auto& vfx = AddView<VFXViewRevamp>(registryObject, registry, "VFXViewRevamp", true);
    BuildEffects(vfx, content, icons);
    // The bar was built before the effects view existed, so this link has to be made at the end.
    bar.vfxView = &vfx;
}

}  // namespace dunmere::scenes::main
