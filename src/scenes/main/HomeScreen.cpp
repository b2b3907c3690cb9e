/*
 * Fills a HomeView's object with children and stores the pieces other code needs in the view's
 * fields. Sizes, colours, texts and offsets start from values written here, and the layout file's
 * members are then read over them. Presses travel from a button through a checked reference to a
 * method of the view. The order of building matters: the bobbing picture is looked up on a
 * finished button, and the slide animator measures side panels that must already stand in place.
 */
#include "scenes/main/HomeScreen.hpp"

#include <memory>

#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "data/CurveContent.hpp"
#include "frame/ui/anim/ButtonClickAnimation.hpp"
#include "frame/ui/anim/IdleMoveAnimation.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/LayoutValues.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::scenes::main {

namespace {
using data::ContentValue;
using engine::ui::RectTransform;

// The starting values give a plain plate of 230 by 180; an empty icon or label means that part is
// not made.
struct ButtonLayout {
    std::string label, icon, colour = "#4A5A66";
    engine::Vec2 size{230, 180}, position{0, 0};
};

// The layout comes in by value, so what the caller filled in acts as the default for that button,
// and the caller's own copy is untouched.
ButtonLayout ReadButton(const ContentValue& json, ButtonLayout b) {
    json.ReadMember("label", b.label);
    json.ReadMember("icon", b.icon);
    json.ReadMember("colour", b.colour);
    global::ReadVec(json["size"], b.size);
    global::ReadVec(json["position"], b.position);
    return b;
}

// A plate with an icon above its label (or the icon alone), calling onClick.
engine::GameObject& MakeButton(engine::GameObject& parent, const std::string& name, const ButtonLayout& b,
                               engine::Vec2 anchor, std::function<void()> onClick) {
    // With an icon present the button's own text stays empty, because the label is added below as
    // a caption and would otherwise appear twice.
    auto& button = AddButton(parent, name, b.icon.empty() ? b.label : "", anchor, b.position, b.size, b.colour,
                             std::move(onClick));
    engine::GameObject& g = button.gameObject();
    g.AddComponent<frame::ui::anim::ButtonClickAnimation>();
    if (!b.icon.empty()) {
        const bool withLabel = !b.label.empty();
        // On the default 180 high plate a labelled icon is 90 wide and sits 25.2 above the middle,
        // with the caption centred 30.6 above the bottom edge. Without a label the icon grows to
        // 126 and is centred.
        const float iconSize = withLabel ? b.size.y * 0.5f : b.size.y * 0.7f;
        engine::GameObject* icon = UiChild(g, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, withLabel ? b.size.y * 0.14f : 0},
                                          {iconSize, iconSize});
        AddImage(*icon, "#FFFFFF", b.icon).raycastTarget = false;
        if (withLabel) {
            engine::GameObject* text = UiChild(g, "Caption", {0.5f, 0}, {0.5f, 0}, {0, b.size.y * 0.17f}, {b.size.x, 50});
            AddLabel(*text, b.label, 34).bold = true;
        }
    }
    return g;
}

// Turns a HomeView method into a click handler. It holds an engine::Ref and asks it for the view
// at each press, so a press that comes after the view is gone does nothing.
template <typename F> std::function<void()> Call(frame::ui::HomeView& view, F action) {
    engine::Ref<frame::ui::HomeView> self(&view);
    return [self, action] {
        if (auto* v = self.Get()) (v->*action)();
    };
}

// Both panels are built from the same JSON, so height, spacing and size match; the caller tells
// them apart by anchorX (0 for left, 1 for right) and the sign of x.
RectTransform* SidePanel(engine::GameObject& parent, const std::string& name, float anchorX, float x,
                         const ContentValue& json) {
    float anchorY = 0.52f, spacing = 24;
    engine::Vec2 size{170, 760};
    json.ReadMember("anchorY", anchorY);
    json.ReadMember("spacing", spacing);
    global::ReadVec(json["size"], size);
    engine::GameObject* g = UiChild(parent, name, {anchorX, anchorY}, {anchorX, anchorY}, {x, 0}, size);
    auto& column = g->AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = spacing;
    column.childAlignment = engine::ui::TextAnchor::UpperCenter;
    // With forcing and controlling both off, the icons put in the column keep their own sizes and
    // the group just places them.
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.childControlWidth = column.childControlHeight = false;
    return RectTransform::Of(*g);
}

// The side panels slide out past the screen's edges and back.
void AddSideAnimator(frame::ui::HomeView& view, const ContentValue& json) {
    float slideOut = 300, seconds = 0.3f;
    json.ReadMember("slideOut", slideOut);
    json.ReadMember("slideSeconds", seconds);
    auto& animator = view.gameObject().AddComponent<engine::motion::Animator>();
    // The resting positions are measured once, here, so both panel fields must be set before this
    // call. A panel moved later would jump back to these positions when a slide plays.
    engine::Ref<RectTransform> left(view.leftPanel.Get()), right(view.rightPanel.Get());
    const engine::Vec2 leftHome = left->anchoredPosition(), rightHome = right->anchoredPosition();
    auto pose = [=](bool out) {
        return [=](float t) {
            // With t running from 0 to 1, the out pose moves from 0 to slideOut and the in pose
            // back again. For a slideOut of 300 at t = 0.25, out gives 75 and in gives 225; a left
            // panel resting at 100 is then at 25 or -125, and the right one mirrors it.
            const float away = slideOut * (out ? t : 1 - t);
            if (auto* l = left.Get()) l->SetAnchoredPosition({leftHome.x - away, leftHome.y});
            if (auto* r = right.Get()) r->SetAnchoredPosition({rightHome.x + away, rightHome.y});
        };
    };
    // Idle has no pose function, so it leaves the panels wherever the last slide put them.
    animator.AddState({.name = "Idle", .length = 1, .loop = true});
    // The state names come from the view's own fields, which keeps them equal to the names the
    // view holds.
    animator.AddState({.name = view.offerInAnimation, .length = seconds, .onPose = pose(false)});
    animator.AddState({.name = view.offerOutAnimation, .length = seconds, .onPose = pose(true)});
    view.animator = &animator;
}
}  // namespace

// Expects a view that has not been built yet: a second call would add another set of children and
// another animator, and point the fields at the new ones.
void BuildHome(frame::ui::HomeView& view) {
    const auto file = data::ContentReader::Open(HOME_LAYOUT, "the built-in home layout is used");
    const ContentValue json = file.Root();
    engine::GameObject& g = view.gameObject();

    float boardBottomY = 40, iconBottomY = 440;
    json.ReadMember("boardBottomY", boardBottomY);
    json.ReadMember("iconBottomY", iconBottomY);
    // The two points are bare 1 by 1 markers that give positions and show nothing.
    view.boardBottomPoint = RectTransform::Of(*UiChild(g, "BoardBottomPoint", {0.5f, 0}, {0.5f, 0}, {0, boardBottomY}, {1, 1}));
    view.iconBottomPoint = RectTransform::Of(*UiChild(g, "IconBottomPoint", {0.5f, 0}, {0.5f, 0}, {0, iconBottomY}, {1, 1}));

    const ContentValue rowJson = json["bottomRow"];
    // The default width leaves room to spare: two buttons of 230, the play button of 440 and two
    // gaps of 30 take 960 of the 1000.
    float rowWidth = 1000, rowHeight = 190, spacing = 30;
    rowJson.ReadMember("width", rowWidth);
    rowJson.ReadMember("height", rowHeight);
    rowJson.ReadMember("spacing", spacing);
    // The row is centred halfway between the two points, so moving either one in the layout shifts
    // it by half as much. With 40 and 440 its middle is at 240, and a height of 190 spans 145 to
    // 335.
    engine::GameObject* row = UiChild(g, "BottomPanel", {0.5f, 0}, {0.5f, 0}, {0, (boardBottomY + iconBottomY) / 2}, {rowWidth, rowHeight});
    auto& layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = engine::ui::TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childControlWidth = layout.childControlHeight = false;
    view.bottomPanel = RectTransform::Of(*row);

    using frame::ui::HomeView;
    engine::GameObject& discovery = MakeButton(*row, "DiscoveryButton", ReadButton(json["discovery"], {.label = "Collections"}),
                                               {0.5f, 0.5f}, Call(view, &HomeView::OnDiscoveryClick));
    engine::GameObject& play = MakeButton(*row, "PlayButton", ReadButton(json["play"], {.label = "Play", .colour = "#E8A33D", .size = {440, 180}}),
                                          {0.5f, 0.5f}, Call(view, &HomeView::OnPlayButtonClick));
    MakeButton(*row, "StorageButton", ReadButton(json["storage"], {.label = "Storage"}), {0.5f, 0.5f},
               Call(view, &HomeView::OnStorageButtonClick));
    view.discoveryButton = RectTransform::Of(discovery);
    view.playButton = RectTransform::Of(play);
    tutorial::UITutorialObject::Mark(play, tutorial::target::PLAY_BUTTON);

    // The collections' book bobs gently to draw the eye.
    if (engine::GameObject* book = discovery.FindChild("Icon")) {
        // Reached when the layout names an icon for the collections button, since MakeButton
        // creates the "Icon" child in that case alone.
        auto idle = std::make_shared<frame::ui::anim::IdleAnimationConfig>();
        const ContentValue bob = json["iconIdle"];
        bob.ReadMember("time", idle->time);
        data::ReadCurve(bob["moveCurve"], idle->moveCurve);
        data::ReadCurve(bob["scaleCurveX"], idle->scaleCurveX);
        data::ReadCurve(bob["scaleCurveY"], idle->scaleCurveY);
        auto& bobbing = book->AddComponent<frame::ui::anim::IdleMoveAnimation>();
        bobbing.SpriteObject = book;
        bob.ReadMember("yOffset", bobbing.yOffaset);
        bobbing.config = std::move(idle);
        // The view may already be awake: take the resting place now that the picture is known.
        bobbing.Init();
    }

    std::string badgeColour = "#D8443A";
    json.ReadMember("badgeColour", badgeColour);
    engine::GameObject* badge = UiChild(discovery, "Badge", {1, 1}, {1, 1}, {-18, -18}, {44, 44});
    AddArt(*badge, badgeColour, look::BADGE).raycastTarget = false;
    // The badge starts hidden; the view gets the object itself so that it can be switched on
    // later.
    badge->SetActive(false);
    view.discoveryNotifIcon = badge;

    // The default has an icon and no label, so the picture is centred and takes 0.7 of the height,
    // 91 of 130.
    MakeButton(g, "SettingsButton", ReadButton(json["settings"], {.icon = "emoji:⚙️", .size = {130, 130}, .position = {-95, -300}}),
               {1, 1}, Call(view, &HomeView::OnSettingsClick));

    const ContentValue side = json["sidePanels"];
    float margin = 100;
    side.ReadMember("margin", margin);
    view.leftPanel = SidePanel(g, "LeftPanel", 0, margin, side);
    view.rightPanel = SidePanel(g, "RightPanel", 1, -margin, side);
    // Must stay after both panel assignments, because the animator reads their positions straight
    // away.
    AddSideAnimator(view, side);
}

}  // namespace dunmere::scenes::main
