/*
 * Sets up the order strip on the board screen and the manager that runs it. BuildOrders reads one
 * StripLayout, builds the scroll view and the find effect from it, and gives OrderViewFactory a
 * function that makes a card on demand. For a card, BuildCard calls the smaller builders, which
 * fill its fields and wire clicks to the components' own methods through null-checked Refs. The
 * order of creation matters: the item registries come first and the manager last. A screen without
 * a strip gets the registries and a manager but no views.
 */
#include "scenes/gameplay/BuildOrders.hpp"

#include <cmath>

#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/ScrollMoreCue.hpp"
#include "frame/ui/ScrollRectEnsureVisible.hpp"
#include "orders/ItemSourceFinderManager.hpp"
#include "orders/OrderContent.hpp"
#include "orders/OrderManager.hpp"
#include "orders/ServableItemHandler.hpp"
#include "liveops/ui/RewardRoadTokenRewardView.hpp"
#include "liveops/ui/RewardRoadViews.hpp"
#include "orders/ui/BaseOrderView.hpp"
#include "orders/ui/FindItemEffect.hpp"
#include "orders/ui/GameOrderViews.hpp"
#include "orders/ui/OrderItemView.hpp"
#include "orders/ui/OrderRewardView.hpp"
#include "orders/ui/OrderViewFactory.hpp"
#include "orders/ui/SourceFinderButton.hpp"
#include "scenes/UiBuilding.hpp"
#include "tutorial/UITutorialObject.hpp"

namespace dunmere::scenes::gameplay {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;
using orders::ui::BaseOrderView;

constexpr float PI = 3.14159265f;
constexpr const char* INK = "#5A3A1E";

// The strip's scene values; the defaults are the sample game's.
struct StripLayout {
    // The parts of a card are placed from its edges, so another size moves them along. Some sizes
    // are fixed, such as the customer's plate of 104 and the reward slot's width of 94.
    Vec2 cardSize{320, 170};
    float spacing = 14;
    int itemSlots = 3;
    int rewardSlots = 2;
    std::string cardColor = "#FFF8EC";
    std::string readyColor = "#E4F5D4";
    std::string glowColor = "#FFE36E";
    std::string serveColor = "#58B947";
    std::string serveLabel = "Serve";
    std::string doneMark = "emoji:✅";
    std::string findIcon = "emoji:🔍";
    std::string trailSprite = "emoji:✨";
    std::string pointerSprite = "emoji:👇";
};

// Starts from the defaults and overwrites only what the file supplies, so the rest of the strip
// keeps its built-in look.
StripLayout ReadStripLayout() {
    StripLayout layout;
    const auto file = data::ContentReader::Open(ORDER_STRIP_FILE, "the built-in strip layout is used");
    const data::ContentValue j = file.Root();
    if (const data::ContentValue size = j["cardSize"]; size.Exists()) {
        // The two numbers are read one after the other, so they go into a copy. With [400, "x"]
        // the first succeeds and the second fails; the copy is dropped and the card stays 320 x
        // 170 instead of becoming 400 x 170. An absent key is accepted silently, a malformed one
        // is reported.
        Vec2 read = layout.cardSize;
        if (size.IsArray() && size.Elements().size() == 2 && size[0].Read(read.x) && size[1].Read(read.y) && read.x > 0 && read.y > 0)
            layout.cardSize = read;
        else
            size.Error("expected [width, height] above 0; the default is kept");
    }
    j.ReadMember("spacing", layout.spacing);
    // The lower bound of 1 matters because BuildItemSlots divides by this count.
    j.ReadBounded("itemSlots", layout.itemSlots, 1, 6);
    j.ReadBounded("rewardSlots", layout.rewardSlots, 1, 4);
    // Each key is paired with the field it fills, so a new text setting needs a field in
    // StripLayout and a pair here.
    for (auto [key, field] : {std::pair{"cardColor", &layout.cardColor}, {"readyColor", &layout.readyColor},
                              {"glowColor", &layout.glowColor}, {"serveColor", &layout.serveColor},
                              {"serveLabel", &layout.serveLabel}, {"doneMark", &layout.doneMark},
                              {"findIcon", &layout.findIcon}, {"trailSprite", &layout.trailSprite},
                              {"pointerSprite", &layout.pointerSprite}})
        j.ReadMember(key, *field);
    return layout;
}

// The picture keeps its sprite's proportions inside a square and takes no pointer hits, so a click
// on it goes to the tile or button it lies on.
engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, Vec2 position, float side,
                           const std::string& sprite = "") {
    engine::GameObject* g = UiChild(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {side, side});
    auto& image = AddImage(*g, "#FFFFFF", sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// The slots start 126 from the card's left edge, past the customer's plate, which ends at 62 + 52
// = 114. They are added from left to right, so their index in _orderItemViewList is also their
// place on the card.
void BuildItemSlots(BaseOrderView& card, engine::GameObject& root, const StripLayout& layout) {
    // Clear of the find button in the top-right corner.
    const float side = std::min(72.f, (layout.cardSize.x - 180) / float(layout.itemSlots) - 4);
    // With 3 slots on a card 320 wide, the side is min(72, 140 / 3 - 4) = 42.67 and the first
    // centre is -160 + 126 + 21.33 = -12.67. The last slot then ends at 102, and the find button
    // begins at 160 - 47 = 113. From a width of 408 the cap of 72 takes over.
    const float first = -layout.cardSize.x / 2 + 126 + side / 2;
    for (int i = 0; i < layout.itemSlots; ++i) {
        engine::GameObject* g = UiChild(root, "Item" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                        {first + float(i) * (side + 4), layout.cardSize.y / 2 - side / 2 - 14}, {side, side});
        AddImage(*g, "#EFE3C8", "tile.png");
        auto& view = g->AddComponent<orders::ui::OrderItemView>();
        view._orderItemImage = &Picture(*g, "Picture", {0, 0}, side * 0.86f);
        // Made after the picture so that it is drawn over it, in the lower right corner. The
        // card's view gets the whole object here, not the image.
        view._markCompletedImage = &Picture(*g, "Done", {side * 0.32f, -side * 0.32f}, side * 0.42f, layout.doneMark).gameObject();
        engine::Ref<orders::ui::OrderItemView> self(&view);
        g->AddComponent<engine::ui::Button>().onClick.Register(g, "click", [self] {
            if (auto* v = self.Get()) v->OnItemClick();
        });
        card._orderItemViewList.emplace_back(&view);
    }
}

// The slots begin 130 from the left edge and are 94 wide without gaps, so two end at 130 + 188 =
// 318 on a card of 320. More slots need a wider card: four end at 506.
void BuildRewardSlots(BaseOrderView& card, engine::GameObject& root, const StripLayout& layout) {
    const float width = 94;
    const float y = -layout.cardSize.y / 2 + 32;
    for (int i = 0; i < layout.rewardSlots; ++i) {
        engine::GameObject* g = UiChild(root, "Reward" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                        {-layout.cardSize.x / 2 + 130 + width / 2 + float(i) * width, y}, {width, 44});
        auto& view = g->AddComponent<orders::ui::OrderRewardView>();
        // The slot splits into 34 for the icon and the remaining 60 for the amount. The icon
        // covers -47 to -13 and the amount -13 to 47, so they meet without overlapping.
        view.rewardImage = &Picture(*g, "Icon", {-width / 2 + 17, 0}, 34);
        engine::GameObject* amount = UiChild(*g, "Amount", {0.5f, 0.5f}, {0.5f, 0.5f}, {17, 0}, {width - 34, 44});
        auto& text = AddLabel(*amount, "", 26, INK);
        text.bold = true;
        text.alignment = engine::TextAlign::MiddleLeft;
        view.rewardText = &text;
        card.rewardViews.emplace_back(&view);
    }
}

void BuildCustomer(BaseOrderView& card, engine::GameObject& root, const StripLayout& layout) {
    const float x = -layout.cardSize.x / 2 + 62;
    engine::GameObject* plate = UiChild(root, "Customer", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 16}, {104, 104});
    card._customerBackground = &AddImage(*plate, "#F3D9A4", "circle.png");
    card._customerBackground.Get()->raycastTarget = false;
    card._customerImage = &Picture(*plate, "Face", {0, 0}, 84);
    engine::GameObject* name = UiChild(root, "CustomerName", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -layout.cardSize.y / 2 + 24}, {120, 36});
    auto& text = AddLabel(*name, "", 24, INK);
    text.bold = true;
    card._customerName = &text;
}

// The states carry the names that BaseOrderView defines, so the card can play them by name. They
// hold Refs, not references, to the two images, and the colours are parsed once here instead of at
// every state change.
engine::motion::Animator& BuildCardAnimator(engine::GameObject& root, engine::ui::Image& glow, engine::ui::Image& plate,
                                            const StripLayout& layout) {
    auto& animator = root.AddComponent<engine::motion::Animator>();
    engine::Ref<engine::ui::Image> glowRef(&glow), plateRef(&plate);
    const engine::Color card = engine::Color::FromHex(layout.cardColor.c_str());
    const engine::Color ready = engine::Color::FromHex(layout.readyColor.c_str());
    // Undoes what the ready state leaves behind, the visible glow and the green plate. Without
    // this, a card that stops being ready would keep its last pose.
    animator.AddState({.name = BaseOrderView::NO_MOTION_STATE, .length = 1, .loop = true, .onEnter = [glowRef, plateRef, card] {
                           if (auto* g = glowRef.Get()) g->color.a = 0;
                           if (auto* p = plateRef.Get()) p->color = card;
                       }});
    // A ready order breathes: its glow pulses and its plate turns green until it is served.
    animator.AddState({.name = BaseOrderView::WOBBLE_STATE, .length = 1.4f, .loop = true,
                       .onPose = [glowRef](float t) {
                           // The alpha is 0.45 at t = 0, 0.80 at t = 0.5 and 0.45 again at t = 1,
                           // so the loop closes without a jump.
                           if (auto* g = glowRef.Get()) g->color.a = 0.45f + 0.35f * (0.5f - 0.5f * std::cos(2 * PI * t));
                       },
                       .onEnter = [plateRef, ready] {
                           if (auto* p = plateRef.Get()) p->color = ready;
                       }});
    return animator;
}

// Returns the button's animator, which BuildCard stores beside the card's own. The two are
// separate, so the button can shrink while the card's state goes on.
engine::motion::Animator& BuildServeButton(BaseOrderView& card, engine::GameObject& root, const StripLayout& layout) {
    // Over the customer's name: the wanted items and the rewards stay in sight while the order is ready.
    const Vec2 size{116, 54};
    engine::Ref<BaseOrderView> self(&card);
    auto& button = AddButton(root, "ServeButton", layout.serveLabel, {0.5f, 0.5f},
                             {-layout.cardSize.x / 2 + 62, -layout.cardSize.y / 2 + size.y / 2 + 6}, size,
                             layout.serveColor, [self] {
                                 if (auto* c = self.Get()) c->OnServeButtonClick();
                             });
    if (auto* label = button.gameObject().GetComponentInChildren<engine::ui::Text>(/*includeInactive=*/true)) label->fontSize = 34;
    card._serveButton = &button;
    // Cards that are built later mark their own button with the same target, so several objects
    // can carry it at once.
    tutorial::UITutorialObject::Mark(button.gameObject(), tutorial::target::ORDER_SERVE);
    auto& animator = button.gameObject().AddComponent<engine::motion::Animator>();
    engine::Ref<engine::GameObject> object(&button.gameObject());
    // Brings the scale back to full. The out state ends at scale 0, so a button shown again
    // without this state would stay too small to see.
    animator.AddState({.name = "GoButton_Idle", .length = 1, .loop = true, .onEnter = [object] {
                           if (auto* g = object.Get()) g->transform().localScale = {1, 1, 1};
                       }});
    // The name is read from the card now, while it is being built. Changing goButtonOutAnimation
    // on the card afterwards would leave this state under the old name.
    animator.AddState({.name = card.goButtonOutAnimation, .length = 0.25f, .onPose = [object](float t) {
                           if (auto* g = object.Get()) g->transform().localScale = {1 - t, 1 - t, 1};
                       }});
    button.gameObject().SetActive(false);
    return animator;
}

// The factory's function calls this for every new card. The root is the row's child and has a
// fixed size; customer, slots, serve button, find button and badge hang under the background, so
// they move with it.
BaseOrderView& BuildCard(engine::GameObject& parent, const StripLayout& layout, orders::ui::FindItemEffect* effect) {
    engine::GameObject* root = engine::ui::CreateUIObject(&parent, "OrderCard");
    RectTransform::Of(*root)->SetSizeDelta(layout.cardSize);
    // The strip's row does not control its children's size, so the size delta above sets the real
    // size. The element repeats the figures for layout code that asks for a preferred size.
    auto& element = root->AddComponent<engine::ui::LayoutElement>();
    element.preferredWidth = layout.cardSize.x;
    element.preferredHeight = layout.cardSize.y;
    auto& card = root->AddComponent<BaseOrderView>();
    card.wobbleCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // It is 16 larger than the card, so a rim of 8 shows on each side. It is made before the
    // background so that it is drawn behind it, and it starts at alpha 0 until the ready state
    // raises it.
    engine::GameObject* glow = UiChild(*root, "Glow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, layout.cardSize + Vec2{16, 16});
    auto& glowImage = AddArt(*glow, layout.glowColor, look::PANEL);
    glowImage.raycastTarget = false;
    glowImage.color.a = 0;
    card._glow = glow;
    engine::GameObject* background = FullScreen(*root, "Background");
    auto& plate = AddArt(*background, layout.cardColor, look::PANEL);
    card._OrderBGParent = &background->transform();

    BuildCustomer(card, *background, layout);
    BuildItemSlots(card, *background, layout);
    BuildRewardSlots(card, *background, layout);
    card._boardAnimator = &BuildCardAnimator(*root, glowImage, plate, layout);
    card._goButtonAnim = &BuildServeButton(card, *background, layout);

    // 42 wide and centred 26 in from the corner, so it stays 5 clear of the top and right edges.
    // BuildItemSlots leaves this corner free; moving or enlarging the button means changing the
    // 180 there.
    engine::GameObject* find = UiChild(*background, "FindButton", {1, 1}, {1, 1}, {-26, -26}, {42, 42});
    AddImage(*find, "#FFFFFF", "circle.png");
    Picture(*find, "Icon", {0, 0}, 32, layout.findIcon);
    auto& finder = find->AddComponent<orders::ui::SourceFinderButton>();
    // May be null, because the factory's function passes on whatever its Ref yields when the card
    // is made.
    finder.findItemEffect = effect;
    engine::Ref<orders::ui::SourceFinderButton> finderRef(&finder);
    find->AddComponent<engine::ui::Button>().onClick.Register(find, "click", [finderRef] {
        if (auto* f = finderRef.Get()) f->OnFindButtonClick();
    });
    card.sourceFinderButton = &finder;
    card.rewardRoadTokenView = &liveops::ui::RewardRoadViews::BuildOrderBadge(*background, layout.cardSize);
    return card;
}

// One effect serves all the cards built here. It hangs on the screen, not in the strip, so its
// pictures can travel over the board and the strip's mask does not cut them.
orders::ui::FindItemEffect& BuildFindEffect(engine::GameObject& screen, const StripLayout& layout) {
    engine::GameObject* g = FullScreen(screen, "FindItemEffect");
    auto& effect = g->AddComponent<orders::ui::FindItemEffect>();
    // An empty object with no picture, used only for its position, so it is not among the parts
    // hidden below.
    engine::GameObject* mid = UiChild(*g, "MidPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {-260, 260}, {10, 10});
    effect.midPoint = &mid->transform();
    effect.trail = &Picture(*g, "Trail", {0, 0}, 70, layout.trailSprite).gameObject();
    effect.blastPS = &Picture(*g, "Blast", {0, 0}, 120, "emoji:💥").gameObject();
    effect.searchButtonPS = &Picture(*g, "ButtonBurst", {0, 0}, 80, layout.trailSprite).gameObject();
    // The pointer stands on the found item and its hand bobs just above it.
    engine::GameObject* pointer = UiChild(*g, "Pointer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    Picture(*pointer, "Hand", {0, 70}, 84, layout.pointerSprite);
    effect.pointer = pointer;
    // The effect's own object stays active; only these four parts start hidden, and switching them
    // on is left to the effect.
    for (auto* part : {effect.trail.Get(), effect.blastPS.Get(), effect.searchButtonPS.Get(), pointer}) part->SetActive(false);
    return effect;
}

// The screen's gameOrderViews must be set, since it is used here without a check; BuildOrders
// returns before this call when it is not.
orders::ui::GameOrderViews& BuildStrip(board::ui::GamePlayView& screen, const StripLayout& layout) {
    engine::GameObject& strip = *screen.gameOrderViews.Get();
    // The screen's own row would lay the placeholder and the scroll view side by side: the cards get a
    // row of their own inside the scroll view, and the placeholder covers the strip while it is empty.
    if (auto* row = screen.horizontalLayoutGroup.Get()) row->SetEnabled(false);
    if (auto* empty = screen.orderEmptyView.Get()) RectTransform::Of(*empty)->Stretch();

    engine::GameObject* area = FullScreen(strip, "OrderScroll");
    // The clear image gives the mask its shape and covers the whole strip, gaps between cards
    // included. It is not drawn itself, because showMaskGraphic is off.
    AddImage(*area, "#00000000");
    area->AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    auto& scroll = area->AddComponent<engine::ui::ScrollRect>();
    scroll.vertical = false;
    scroll.movementType = engine::ui::ScrollRect::MovementType::Clamped;

    engine::GameObject* content = UiChild(*area, "Content", {0, 0}, {0, 1}, {0, 0}, {0, 0});
    // With the pivot and both anchors at the left edge, the content grows to the right as cards
    // are added. A centred pivot would push the first card out of view to the left.
    RectTransform::Of(*content)->SetPivot({0, 0.5f});
    auto& row = content->AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = layout.spacing;
    row.childAlignment = engine::ui::TextAnchor::MiddleLeft;
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    // Makes the content as wide as its row: three default cards need 3 * 320 + 2 * 14 = 988. The
    // scroll view takes its range from this width.
    content->AddComponent<engine::ui::ContentSizeFitter>().horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = RectTransform::Of(*content);
    // From here on the field means the cards' row. The screen's old group had to be switched off
    // earlier, while this field still pointed at it.
    screen.horizontalLayoutGroup = &row;

    auto& ensure = area->AddComponent<frame::ui::ScrollRectEnsureVisible>();
    ensure._sr = &scroll;
    ensure._viewportTransform = RectTransform::Of(*area);
    ensure._content = RectTransform::Of(*content);

    // A card cut by the strip's end looks like the last one: a marker says the row goes on.
    engine::GameObject* cue = UiChild(strip, "ScrollCue", {1, 0.5f}, {1, 0.5f}, {-22, 0}, {44, 110});
    // The marker hangs on the strip, not in the scroll area, so it stays in place while the cards
    // move and the mask does not cut it. It takes no pointer hits, so it does not block the card
    // under it.
    AddImage(*cue, "#5A3A1EC0", "panel.png").raycastTarget = false;
    AddLabel(*cue, "\u203A", 72).bold = true;
    cue->SetActive(false);
    auto& more = area->AddComponent<frame::ui::ScrollMoreCue>();
    more.viewport = RectTransform::Of(*area);
    more.content = RectTransform::Of(*content);
    more.cue = cue;

    // Added once the scroll parts exist, because its fields point at them. New cards go under the
    // content, not directly under the strip.
    auto& views = strip.AddComponent<orders::ui::GameOrderViews>();
    views.orderViewParentTransform = RectTransform::Of(*content);
    views.scrollRect = &scroll;
    views.scrollRectEnsureVisible = &ensure;
    views.orderEmptyView = screen.orderEmptyView;
    if (auto* empty = screen.orderEmptyView.Get()) {
        // Moved to the last place so that the placeholder is drawn over the scroll view and the
        // marker. It starts hidden; showing it is left to GameOrderViews, which holds it.
        empty->SetSiblingIndex(strip.childCount() - 1);
        empty->SetActive(false);
    }
    views.eventIconParent = screen.rightPanelParent;
    return views;
}

}  // namespace

orders::OrderManager& BuildOrders(engine::Scene& scene, board::ui::GamePlayView& screen) {
    // The registry first: the board's first frame loads its items, and they register there.
    scene.CreateGameObject("ServableItemHandler")->AddComponent<orders::ServableItemHandler>();
    scene.CreateGameObject("ItemSourceFinderManager")->AddComponent<orders::ItemSourceFinderManager>();
    // A board without a strip still needs its orders. The manager gets its content here, but
    // gameOrderViews stays unset, so it has to work without views.
    if (!screen.gameOrderViews.Get()) {
        auto& manager = scene.CreateGameObject("OrderManager")->AddComponent<orders::OrderManager>();
        orders::LoadOrderContent(manager);
        return manager;
    }

    const StripLayout layout = ReadStripLayout();
    orders::ui::GameOrderViews& strip = BuildStrip(screen, layout);
    orders::ui::FindItemEffect& effect = BuildFindEffect(screen.gameObject(), layout);

    engine::GameObject* factoryObject = scene.CreateGameObject("OrderViewFactory");
    auto& factory = factoryObject->AddComponent<orders::ui::OrderViewFactory>();
    factory.gameOrderViews = &strip;
    engine::Ref<orders::ui::FindItemEffect> effectRef(&effect);
    // The layout is copied in, because the factory keeps this function after BuildOrders has
    // returned. The effect is held by a Ref, so a card made after the effect is gone gets null
    // instead of a dangling pointer.
    const auto card = [layout, effectRef](engine::GameObject& parent) -> BaseOrderView& {
        return BuildCard(parent, layout, effectRef.Get());
    };
    // These three types share one card design. A further order type needs its own entry here
    // before the factory has a builder for it.
    for (orders::OrderType type : {orders::OrderType::AutoOrder, orders::OrderType::MaterialStackOrder, orders::OrderType::PoolOrder})
        factory.ordersPrefabDict[type] = card;

    // Built after the board: its start-up runs once the board has loaded.
    engine::GameObject* managerObject = scene.CreateGameObject("OrderManager");
    auto& manager = managerObject->AddComponent<orders::OrderManager>();
    // Content and strip are both given to the manager before it is returned, so the caller gets it
    // ready for its start-up.
    orders::LoadOrderContent(manager);
    manager.gameOrderViews = &strip;
    return manager;
}

}  // namespace dunmere::scenes::gameplay
