/*
 * Builds the collection screen: a framed panel with a row of tabs, each opening a scrolling page
 * of hero cards or of item categories. Layout values and tab choices are read from content first,
 * then the views are registered, and each page is built and wired to its tab button. The view
 * components receive pointers to the widgets they control, and most parts that depend on progress
 * start switched off for those components to turn on. Category names and tier counts come from the
 * live item handler when there is one, otherwise from a catalogue loaded just for this build.
 */
#include "scenes/main/BuildDiscovery.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "board/ItemDataSOHandler.hpp"
#include "data/ContentReader.hpp"
#include "data/CurveContent.hpp"
#include "data/PurchaseButtonFaces.hpp"
#include "economy/ui/PurchaseButtonViews.hpp"
#include "economy/ui/RewardWidgets.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "frame/ui/RectFillBar.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/ViewAnimations.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/discovery/ui/DiscoveryCommonTabView.hpp"
#include "town/discovery/ui/DiscoveryHeroTabView.hpp"
#include "town/discovery/ui/DiscoveryView.hpp"

namespace dunmere::scenes::main {

namespace {
using namespace town_palette;
using data::ContentValue;
using engine::Vec2;
using engine::ui::RectTransform;
using namespace town::discovery::ui;

constexpr const char* VIEWS_FILE = "collections/views.json";
constexpr const char* CELL = "#FFFBF2";
// The upper bound for the column count in content; at eight columns a cell is still (940 - 40 - 7
// * 16) / 8 = 98.5 wide.
constexpr int MAX_COLUMNS = 8;
constexpr float LIST_WIDTH = 940;
constexpr float CELL_GAP = 16;
constexpr float ROW_TITLE = 64;
constexpr float ROW_PADDING = 24;
constexpr float FACE_HEIGHT = 400;

// The type None stands for "not recognised" while reading; a tab that still has it afterwards is
// dropped.
struct TabValues {
    DiscoveryTabType type = DiscoveryTabType::None;
    std::string label, icon;
    std::vector<int> categories;
};

struct ScreenValues {
    std::string title = "Collection";
    float scrollTime = 0.45f;
    engine::motion::AnimationCurve scrollCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);
    int columns = 5;
    std::vector<std::string> giftClips{"GiftWobble", "GiftHop"};
    std::vector<TabValues> tabs;
    std::string heroHint, heroInfo, mysteryText, lockedText, readyText;
};

// Starts from the defaults in ScreenValues, so each member the content leaves out keeps its
// built-in value.
ScreenValues ReadValues() {
    ScreenValues v;
    const auto file = data::ContentReader::Open(VIEWS_FILE, "the collection screen has its built-in look and no item tabs");
    const ContentValue json = file.Root();
    json.ReadMember("title", v.title);
    json.ReadBounded("scrollTime", v.scrollTime, 0.f, 5.f);
    data::ReadCurve(json["scrollCurve"], v.scrollCurve);
    // The lower bound of 1 matters beyond looks: the row height and the cell side are both divided
    // by this number.
    json.ReadBounded("columns", v.columns, 1, MAX_COLUMNS);
    json.ReadMember("giftClips", v.giftClips);
    json.ReadMember("heroHint", v.heroHint);
    json.ReadMember("heroInfo", v.heroInfo);
    json.ReadMember("mysteryText", v.mysteryText);
    json.ReadMember("lockedText", v.lockedText);
    json.ReadMember("readyText", v.readyText);
    for (const ContentValue& tab : json["tabs"].Elements()) {
        TabValues t;
        std::string type;
        tab.ReadMember("type", type);
        // The tab type is matched by its enum name. An unknown name leaves None in place, and the
        // name of None itself ends the same way, with the tab reported and left out.
        for (const auto& [value, name] : DunmereEnumNames(DiscoveryTabType{}))
            if (name == type) t.type = value;
        if (t.type == DiscoveryTabType::None) {
            tab.Error("not a tab type (Hero, Currency, Source_Items); the tab is left out");
            continue;
        }
        tab.ReadMember("label", t.label);
        tab.ReadMember("icon", t.icon);
        tab.ReadMember("categories", t.categories);
        v.tabs.push_back(std::move(t));
    }
    // Guarantees at least one tab, which BuildDiscovery relies on when it divides the bar's width
    // by the number of tabs.
    if (v.tabs.empty()) v.tabs.push_back({DiscoveryTabType::Hero, "Heroes", "", {}});
    return v;
}

// --- Small pieces ------------------------------------------------------------------------------------------

engine::ui::Text& Words(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                        float fontSize, const std::string& text = "", const std::string& colour = INK) {
    engine::GameObject* g = UiChild(parent, name, anchor, anchor, position, size);
    auto& label = AddLabel(*g, text, fontSize, colour);
    // Text made here is bold unless the caller turns it off again, as the long text of the hero
    // info does.
    label.bold = true;
    return label;
}

engine::ui::Image& Icon(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float side,
                        const std::string& sprite = "") {
    engine::GameObject* g = UiChild(parent, name, anchor, anchor, position, {side, side});
    auto& image = AddImage(*g, "#FFFFFF", sprite);
    // Icons do not take taps, so one lying on a button leaves the tap to the button.
    image.raycastTarget = false;
    return image;
}

// The action holds a weak reference and does nothing once the target is gone. The method type is
// deduced apart from T, so a method inherited from a base class, whose pointer type names the
// base, is accepted too.
template <typename T, typename Method> std::function<void()> Call(T& target, Method method) {
    engine::Ref<T> self(&target);
    return [self, method] {
        if (T* t = self.Get()) (t->*method)();
    };
}

// The live handler wins over the fallback when both exist. The fallback may be null, and an
// unknown category there gives an empty name.
std::string CategoryName(int categoryId, const data::ItemDataContainerSO* fallback) {
    if (const auto* items = board::ItemDataSOHandler::Instance()) return items->GetCategoryName(categoryId);
    const data::CategoryDataSO* category = nullptr;
    return fallback && fallback->TryGetCategoryDataSO(categoryId, category) && category ? category->categoryName : "";
}

// Returns 0 for an unknown category as well as for an empty one. Callers use that as the test for
// leaving out a row or hiding a hero's chain button.
int TierCount(int categoryId, const data::ItemDataContainerSO* fallback) {
    const data::CategoryDataSO* category = nullptr;
    if (const auto* items = board::ItemDataSOHandler::Instance())
        category = items->GetCategoryDataSO(categoryId);
    else if (fallback)
        fallback->TryGetCategoryDataSO(categoryId, category);
    return category ? int(category->itemDatas.size()) : 0;
}

// --- Item cells and rows -------------------------------------------------------------------------------

// The gift box's two clips: a wobble and a hop, each looping.
void AddGiftAnimator(DiscoveryItemInfo& cell, engine::GameObject& box, const std::vector<std::string>& clips) {
    auto& animator = box.AddComponent<engine::motion::Animator>();
    engine::Ref<engine::GameObject> target(&box);
    // The resting state comes first so that the box stays still when switched on, until one of the
    // clips is played.
    animator.AddState({.name = "Idle", .length = 1, .loop = true});
    const std::string wobble = clips.empty() ? "GiftWobble" : clips[0];
    // A single clip name in content serves for both, and then only the wobble state is added:
    // [\"A\"] gives one state \"A\", while an empty list gives one state \"GiftWobble\".
    const std::string hop = clips.size() < 2 ? wobble : clips[1];
    // Two swings per loop that die away: the first peak, at t = 0.125, is 10 * (1 - 0.125) = 8.75.
    // The factor (1 - t) reaches 0 at the end, so the next round starts from rest.
    animator.AddState({.name = wobble, .length = 1.2f, .loop = true, .onPose = [target](float t) {
                           if (auto* g = target.Get()) g->transform().localRotation = 10 * std::sin(t * 6.2832f * 2) * (1 - t);
                       }});
    if (hop != wobble)
        animator.AddState({.name = hop, .length = 1.0f, .loop = true, .onPose = [target](float t) {
                               // Half a sine wave, so the box swells from 1 to 1.12 at t = 0.5 and
                               // is back at 1 when the loop starts over.
                               const float s = 1 + 0.12f * std::sin(t * 3.1416f);
                               if (auto* g = target.Get()) g->transform().localScale = {s, s, 1};
                           }});
    cell.giftboxAnimator = &animator;
    // The list holds just the names of states that were really added, so a clip chosen from it
    // exists in the animator.
    cell.animationClip = {wobble};
    if (hop != wobble) cell.animationClip.push_back(hop);
}

DiscoveryItemInfo& BuildCell(engine::GameObject& grid, board::ItemId id, float side, const ScreenValues& values) {
    engine::GameObject* g = engine::ui::CreateUIObject(&grid, "Tier" + std::to_string(id.tier));
    RectTransform::Of(*g)->SetSizeDelta({side, side});
    AddImage(*g, CELL, "panel.png").raycastTarget = false;
    auto& cell = g->AddComponent<DiscoveryItemInfo>();
    cell.itemId = id;
    // The size curve starts at 0, overshoots to 1.1 at 0.7 of the time and settles at 1, which
    // gives the item a small pop.
    cell.initSizeAnimationCurve = engine::motion::AnimationCurve({{0, 0, 0, 3}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}});

    engine::GameObject* question = UiChild(*g, "QuestionMark", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {side, side});
    AddLabel(*question, "?", side * 0.5f, "#C9B58F").bold = true;
    cell.questionMarkGO = question;
    cell.itemImage = &Icon(*g, "Item", {0.5f, 0.5f}, {0, 0}, side * 0.78f);
    // A new cell shows the question mark only; the item, the gift box and the sparkle are present
    // but switched off, for the cell component to turn on.
    cell.itemImage.Get()->gameObject().SetActive(false);

    engine::GameObject* box = UiChild(*g, "GiftBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {side * 0.8f, side * 0.8f});
    // This image keeps catching taps, unlike the others in the cell, because the button on the
    // same object needs them.
    AddImage(*box, "#FFFFFF", "emoji:🎁");
    box->AddComponent<engine::ui::CanvasGroup>();
    box->AddComponent<engine::ui::Button>().onClick.Register(box, "click", Call(cell, &DiscoveryItemInfo::OnItemClick));
    AddGiftAnimator(cell, *box, values.giftClips);
    box->SetActive(false);
    cell.giftBoxGO = box;

    // A side of 0.4 centred 0.2 in from both edges makes the sparkle sit flush in the cell's top
    // right corner.
    engine::GameObject& sparkle = Icon(*g, "Sparkle", {1, 1}, {-side * 0.2f, -side * 0.2f}, side * 0.4f, "emoji:✨").gameObject();
    sparkle.SetActive(false);
    cell.psGO = &sparkle;
    return cell;
}

float RowHeight(int tiers, int columns, float side) {
    // Division rounded up: 12 tiers in 5 columns give (12 + 4) / 5 = 3 lines. At the cell side of
    // 167.2 the row is then 64 + 501.6 + 32 + 24 = 621.6 high. No tiers still count as one line.
    const int lines = std::max(1, (tiers + columns - 1) / columns);
    return ROW_TITLE + float(lines) * side + float(lines - 1) * CELL_GAP + ROW_PADDING;
}

DiscoveryCategoryView& BuildRow(engine::GameObject& list, int categoryId, const ScreenValues& values,
                                const data::ItemDataContainerSO* catalogue) {
    const int tiers = TierCount(categoryId, catalogue);
    // What is left of the width after a margin of 40 and the gaps, shared among the columns: for
    // five columns (940 - 40 - 64) / 5 = 167.2.
    const float side = (LIST_WIDTH - 40 - CELL_GAP * float(values.columns - 1)) / float(values.columns);
    engine::GameObject* g = engine::ui::CreateUIObject(&list, "Category" + std::to_string(categoryId));
    const float height = RowHeight(tiers, values.columns, side);
    RectTransform::Of(*g)->SetSizeDelta({LIST_WIDTH, height});
    // The list's layout sets the heights of its rows, so the height has to be given as a preferred
    // height too; the width is not controlled there and comes from the size above.
    g->AddComponent<engine::ui::LayoutElement>().preferredHeight = height;
    AddImage(*g, "#F3DFB4").raycastTarget = false;
    auto& row = g->AddComponent<DiscoveryCategoryView>();
    row.categoryId = categoryId;
    row.categoryNameText = &Words(*g, "Name", {0.5f, 1}, {0, -ROW_TITLE / 2 - 4}, {LIST_WIDTH - 40, ROW_TITLE}, 40,
                                  CategoryName(categoryId, catalogue));

    engine::GameObject* cells = UiChild(*g, "Items", {0, 1}, {1, 1}, {0, -ROW_TITLE}, {-40, height - ROW_TITLE - ROW_PADDING / 2});
    // With the pivot on the top edge the grid hangs down from just below the title, whatever its
    // height.
    RectTransform::Of(*cells)->SetPivot({0.5f, 1});
    auto& grid = cells->AddComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = {side, side};
    grid.spacing = {CELL_GAP, CELL_GAP};
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = values.columns;
    row.itemParent = cells;
    // Tiers count from 1, so the cell of tier n is at index n - 1 of allItemInfo.
    for (int tier = 1; tier <= tiers; ++tier) row.allItemInfo.emplace_back(&BuildCell(*cells, {categoryId, tier}, side, values));
    if (!row.allItemInfo.empty()) row.itemInfo = row.allItemInfo.front();
    return row;
}

// --- Tab pages -----------------------------------------------------------------------------------------

// The page's scrolling list: returns its content, which grows with its rows.
engine::GameObject& BuildList(BaseTabView& tab, const ScreenValues& values, float topInset) {
    // The area fills the page except for a strip at the top. For an inset of 90 the height shrinks
    // by 90 and the centre drops by 45, so the top edge moves down by 90 and the bottom edge
    // stays.
    engine::GameObject* area = UiChild(tab.gameObject(), "Scroll", {0, 0}, {1, 1}, {0, -topInset / 2}, {0, -topInset});
    auto& scroll = AddVerticalScroll(*area);
    engine::GameObject* content = &scroll.content.Get()->gameObject();
    auto& column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 20;
    column.padding = {0, 0, 10, 20};
    column.childAlignment = engine::ui::TextAnchor::UpperCenter;
    // Rows keep their own width and are centred, while their heights follow their preferred
    // heights. Forced expansion is off, so spare room is not spread over the rows.
    column.childControlWidth = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.childControlHeight = true;
    // Makes the content as tall as its rows together, which is what gives the scroll its range.
    content->AddComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    tab.scrollRect = &scroll;
    tab.scrollTime = values.scrollTime;
    tab.scrollCurve = values.scrollCurve;
    return *content;
}

void BuildItemTab(DiscoveryCommonTabView& tab, const TabValues& t, const ScreenValues& values,
                  const data::ItemDataContainerSO* catalogue) {
    engine::GameObject& list = BuildList(tab, values, 0);
    for (int category : t.categories) {
        // Checked before the row is built, so a category number missing from the catalogue costs
        // only its own row and leaves no empty frame in the list.
        if (TierCount(category, catalogue) == 0) {
            spdlog::error("{}: category {} is not in the item catalogue; its row is left out", VIEWS_FILE, category);
            continue;
        }
        tab.itemContainerViews.emplace_back(&BuildRow(list, category, values, catalogue));
    }
}

// --- Hero cards ------------------------------------------------------------------------------------------

engine::GameObject& Face(engine::GameObject& holder, const std::string& name, const std::string& colour) {
    engine::GameObject* g = FullScreen(holder, name);
    AddImage(*g, colour).raycastTarget = false;
    // Each face starts hidden, and the three faces of a card fill the same holder, so the card has
    // to switch on the one that applies.
    g->SetActive(false);
    return *g;
}

engine::GameObject& Toggle(engine::GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                           const std::string& colour, const std::string& label, std::function<void()> onClick) {
    auto& button = AddButton(parent, name, label, {0.5f, 0}, position, size, colour, std::move(onClick));
    // The search includes inactive children, and its result is used without a check, so the button
    // must have been made with a label.
    button.gameObject().GetComponentInChildren<engine::ui::Text>(true)->fontSize = 44;
    return button.gameObject();
}

// Fills the face of an unlocked hero. Several parts share one place on purpose: the timer and the
// \"ready\" line in the middle, and the two claim buttons and the pair of skip buttons at the
// bottom. The face component holds a pointer to each so that it can show the ones that fit the
// hero's state.
void BuildUnlockFace(DiscoveryHeroUnlockView& face, engine::GameObject& g, const ScreenValues& values) {
    face._heroImage = &Icon(g, "Portrait", {0, 0.5f}, {170, 30}, 240);
    face._heroName = &Words(g, "Name", {0, 1}, {560, -60}, {480, 80}, 54);
    auto& reward = UiChild(g, "Reward", {0, 1}, {0, 1}, {600, -150}, {300, 90})->AddComponent<economy::ui::RewardView>();
    reward._rewardImage = &Icon(reward.gameObject(), "Icon", {0, 0.5f}, {45, 0}, 80);
    reward._rewardText = &Words(reward.gameObject(), "Amount", {1, 0.5f}, {-100, 0}, {200, 80}, 48);
    face._rewardView = &reward;

    engine::GameObject* timer = UiChild(g, "Timer", {0, 1}, {0, 1}, {600, -240}, {520, 70});
    face._timerGO = timer;
    engine::GameObject* bar = UiChild(*timer, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520, 60});
    AddArt(*bar, "#D8C7A4", look::PILL).raycastTarget = false;
    engine::GameObject* fill = UiChild(*bar, "Fill", {0, 0.5f}, {0, 0.5f}, {0, 0}, {520, 60});
    RectTransform::Of(*fill)->SetPivot({0, 0.5f});
    AddArt(*fill, "#7CC26B", look::PILL).raycastTarget = false;
    auto& fillBar = fill->AddComponent<frame::ui::RectFillBar>();
    fillBar.rectTransform = RectTransform::Of(*fill);
    // The bar's full width has to equal the width of the fill object and its plate, otherwise a
    // full bar would stop short of the end or run past it.
    fillBar.width = 520;
    fillBar.height = 60;
    face._fillImage = &fillBar;
    face._fillGO = fill;
    face._timerText = &Words(*bar, "Text", {0.5f, 0.5f}, {0, 0}, {520, 60}, 38);

    engine::GameObject* ready = UiChild(g, "Claimable", {0, 1}, {0, 1}, {600, -240}, {520, 70});
    Words(*ready, "Text", {0.5f, 0.5f}, {0, 0}, {520, 70}, 42, values.readyText, "#3E8E2F");
    face._claimableGO = ready;
    face._claimInfo = &Icon(g, "ClaimInfo", {0, 0.5f}, {270, 120}, 90, "emoji:⭐").gameObject();

    face._claimButton = &Toggle(g, "Claim", {210, 75}, {300, 100}, "#5DBB4A", "Claim",
                                Call(face, &DiscoveryHeroUnlockView::OnClaimButtonClick));
    // The grey twin has an empty action: a tap on it is taken but claims nothing.
    face._grayClaimButton = &Toggle(g, "ClaimWaiting", {210, 75}, {300, 100}, "#A9A9A9", "Claim", [] {});

    data::PurchaseButtonFaces faces = data::PurchaseButtonFaces::Load(data::PurchaseButtonFaces::FILE_NAME);
    // Only this local copy of the button faces is resized. Two faces of 230 centred at -120 and
    // 120 span -235 to -5 and 5 to 235, which fills the 470 wide holder with a gap of 10 between
    // them.
    faces.width = 230;
    faces.height = 100;
    faces.fontSize = 36;
    engine::GameObject* skips = UiChild(g, "Skips", {0.5f, 0}, {0.5f, 0}, {210, 75}, {470, 100});
    face._buttonController = &economy::ui::PurchaseButtonViews::Build(*skips, faces, {-120, 0});
    face._adButtonController = &economy::ui::PurchaseButtonViews::Build(*skips, faces, {120, 0});
}

// Builds one card: a holder with three stacked faces, a chain button above them, and, for heroes
// with an item chain, a category row underneath. The catalogue may be null when the live item
// handler exists.
DiscoveryHeroCardView& BuildHeroCard(engine::GameObject& list, const town::discovery::DiscoveryHeroData& hero,
                                     const ScreenValues& values, const data::ItemDataContainerSO* catalogue) {
    engine::GameObject* g = engine::ui::CreateUIObject(&list, "Hero" + std::to_string(hero.characterId));
    RectTransform::Of(*g)->SetSizeDelta({LIST_WIDTH, FACE_HEIGHT});
    // The column puts the chain row 12 below the 400 high holder, so the card can grow downwards
    // when that row is switched on.
    auto& column = g->AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 12;
    column.childAlignment = engine::ui::TextAnchor::UpperCenter;
    column.childControlWidth = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.childControlHeight = true;
    auto& card = g->AddComponent<DiscoveryHeroCardView>();
    card._characterId = hero.characterId;
    card._layoutGroup = &column;
    card._scaleCurve = engine::motion::AnimationCurve::EaseInOut(0, 0, 1, 1);

    engine::GameObject* holder = engine::ui::CreateUIObject(g, "Faces");
    RectTransform::Of(*holder)->SetSizeDelta({LIST_WIDTH, FACE_HEIGHT});
    holder->AddComponent<engine::ui::LayoutElement>().preferredHeight = FACE_HEIGHT;

    engine::GameObject& mysteryFace = Face(*holder, "Mystery", "#D9CDB8");
    auto& mystery = mysteryFace.AddComponent<DiscoveryHeroMysteryView>();
    mystery._discoveryHeroData = hero.characterId;
    mystery._heroImage = &Icon(mysteryFace, "Silhouette", {0, 0.5f}, {170, 0}, 240);
    // The unknown hero's name is a fixed text and is not handed to the component, while the locked
    // and unlocked faces give theirs over to be filled in.
    Words(mysteryFace, "Name", {0, 1}, {600, -90}, {560, 90}, 64, "???", SOFT_INK);
    Words(mysteryFace, "Hint", {0, 1}, {600, -200}, {560, 120}, 36, values.mysteryText, SOFT_INK);
    card._discoveryHeroMysteryView = &mystery;

    engine::GameObject& lockedFace = Face(*holder, "Locked", "#E7D6B4");
    auto& locked = lockedFace.AddComponent<DiscoveryHeroLockView>();
    locked._discoveryHeroData = hero.characterId;
    locked._heroImage = &Icon(lockedFace, "Silhouette", {0, 0.5f}, {170, 0}, 240);
    Icon(lockedFace, "Lock", {0, 0.5f}, {260, -90}, 80, "emoji:🔒");
    locked._heroNameText = &Words(lockedFace, "Name", {0, 1}, {600, -90}, {560, 90}, 56);
    Words(lockedFace, "Hint", {0, 1}, {600, -200}, {560, 120}, 36, values.lockedText, SOFT_INK);
    card._discoveryHeroLockView = &locked;

    engine::GameObject& unlockedFace = Face(*holder, "Unlocked", "#FFF8EC");
    auto& unlocked = unlockedFace.AddComponent<DiscoveryHeroUnlockView>();
    unlocked._discoveryHeroData = hero.characterId;
    BuildUnlockFace(unlocked, unlockedFace, values);
    card._discoveryHeroUnlockView = &unlocked;

    // Belongs to the holder rather than to a face, so it stays available whichever face is
    // showing, and it is added after the faces so that it lies on top of them.
    auto& chain = AddButton(*holder, "Chain", "", {1, 1}, {-70, -60}, {100, 90}, "#C9A66B",
                            Call(card, &DiscoveryHeroCardView::OnChainButtonClick));
    Icon(chain.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, 64, "emoji:🔗");

    // A row is built only when the hero has a chain category and the catalogue knows tiers for it.
    // Otherwise the card's category view is left unset and the chain button is hidden, so a tap
    // cannot ask for a missing row.
    if (hero.chainCategoryId != 0 && TierCount(hero.chainCategoryId, catalogue) > 0) {
        DiscoveryCategoryView& row = BuildRow(*g, hero.chainCategoryId, values, catalogue);
        row.gameObject().SetActive(false);
        card._discoveryCategoryView = &row;
    } else {
        chain.gameObject().SetActive(false);
    }
    // The finished card is left switched off, to be turned on by the tab that holds it in
    // heroCardViews.
    g->SetActive(false);
    return card;
}

void BuildHeroInfo(DiscoveryHeroInfoView& view, const ScreenValues& values) {
    view.blockRayCast = true;
    AddImage(view.gameObject(), "#00000080");
    engine::GameObject* panel = UiChild(view.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 760});
    AddArt(*panel, PAPER, look::PANEL);
    Words(*panel, "Title", {0.5f, 1}, {0, -80}, {700, 100}, 62, "Heroes");
    auto& text = Words(*panel, "Text", {0.5f, 0.5f}, {0, -30}, {780, 480}, 40, values.heroInfo, SOFT_INK);
    text.bold = false;
    AddButton(*panel, "Close", "X", {1, 1}, {-70, -70}, {100, 100}, "#D9634C", Call(view, &DiscoveryHeroInfoView::Hide));
    // Attached last, because the animation looks for the \"Panel\" child and may take a list of
    // the parts inside it as they are at this moment.
    global::AttachViewAnimation(view, "DiscoveryHeroInfoView");
}

void BuildHeroTab(DiscoveryHeroTabView& tab, const ScreenValues& values, const data::ItemDataContainerSO* catalogue,
                  DiscoveryHeroInfoView& info) {
    constexpr float HINT = 90;
    Words(tab.gameObject(), "Hint", {0.5f, 1}, {-50, -HINT / 2}, {820, HINT}, 36, values.heroHint, SOFT_INK);
    AddButton(tab.gameObject(), "Info", "i", {1, 1}, {-60, -HINT / 2}, {80, 80}, "#4A90C2",
              Call(tab, &DiscoveryHeroTabView::OnInfoClick));
    tab.heroInfoView = &info;
    // The same height as the hint strip above, so the list begins right where the hint and the
    // info button end.
    engine::GameObject& list = BuildList(tab, values, HINT);
    for (const auto& hero : town::discovery::DiscoveryHeroTable::Load().heroes)
        tab.heroCardViews.emplace_back(&BuildHeroCard(list, hero, values, catalogue));
}

// --- The screen --------------------------------------------------------------------------------------------

void BuildTabButton(DiscoveryView& view, BaseTabView& tab, engine::GameObject& bar, const TabValues& t, float x, float width) {
    engine::GameObject* g = UiChild(bar, "Tab" + t.label, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {width, 120});
    // Fully transparent, but it has to be there: the plates below ignore taps, so this image is
    // what catches them for the button.
    AddImage(*g, "#00000000");
    engine::Ref<DiscoveryView> self(&view);
    // The index is the number of the tab's enum value, not its place in the bar, so reordering the
    // tabs in content does not change what a button opens.
    const int index = static_cast<int>(t.type);
    g->AddComponent<engine::ui::Button>().onClick.Register(g, "click", [self, index] {
        if (auto* v = self.Get()) v->OnTabButtonClick(index);
    });
    // Called twice for two full-size plates that differ in name and colours. Selecting a tab then
    // means swapping the plates rather than recolouring one.
    auto look = [&](const std::string& name, const std::string& colour, const std::string& ink) {
        engine::GameObject& plate = *FullScreen(*g, name);
        AddImage(plate, colour, "panel.png").raycastTarget = false;
        if (!t.icon.empty()) Icon(plate, "Icon", {0, 0.5f}, {50, 0}, 64, t.icon);
        // With an icon on the left the label moves 36 to the right to stay clear of it; without
        // one it is centred.
        Words(plate, "Label", {0.5f, 0.5f}, {t.icon.empty() ? 0.f : 36.f, 0}, {width - 96, 100}, 38, t.label, ink);
        return &plate;
    };
    tab.selectedGO = look("Selected", "#E8A33D", "#FFFFFF");
    tab.deSelecteGO = look("Unselected", "#D8C7A4", SOFT_INK);
    tab.selectedGO.Get()->SetActive(false);
    engine::GameObject* badge = UiChild(*g, "Badge", {1, 1}, {1, 1}, {-14, -14}, {44, 44});
    // The lambda above shares its name with the namespace used here. That is allowed, because a
    // name in front of :: is looked up among namespaces and types and skips variables.
    AddArt(*badge, "#D8443A", look::BADGE).raycastTarget = false;
    badge->SetActive(false);
    tab.notificationIcon = badge;
    tab.tabIndex = index;
}

}  // namespace

void BuildDiscovery(engine::GameObject& registryObject, frame::ui::MainUIManager& registry) {
    const ScreenValues values = ReadValues();
    // Scenes built without the boot scene's catalogue read it from content.
    std::unique_ptr<data::ItemDataContainerSO> catalogue;
    // Loaded only when there is no live handler, and freed when this function returns, so the
    // builders may read from it during the build but nothing they create may keep a pointer into
    // it.
    if (!board::ItemDataSOHandler::Instance())
        catalogue = board::ItemDataSOHandler::LoadContainer(board::ItemDataSOHandler::CATALOGUE_FILES.front());

    DiscoveryView& view = AddView<DiscoveryView>(registryObject, registry, "DiscoveryView", false);
    // Created before the tabs because the hero tab stores a pointer to it for its info button.
    auto& info = AddView<DiscoveryHeroInfoView>(registryObject, registry, "DiscoveryHeroInfoView", false);
    BuildHeroInfo(info, values);
    view.blockRayCast = true;
    view.showTopbar = view.showCoins = view.showGems = true;

    engine::GameObject& root = view.gameObject();
    AddImage(root, "#00000080");
    engine::GameObject* panel = UiChild(root, "Panel", {0, 0}, {1, 1}, {0, -90}, {-40, -420});
    AddArt(*panel, "#8A5A2B", look::PANEL);
    AddArt(*UiChild(*panel, "Paper", {0, 0}, {1, 1}, {0, 0}, {-24, -24}), PAPER, look::PANEL).raycastTarget = false;
    Words(*panel, "Title", {0.5f, 1}, {0, -75}, {700, 100}, 68, values.title);
    AddButton(*panel, "Close", "X", {1, 1}, {-75, -75}, {100, 100}, "#D9634C", Call(view, &DiscoveryView::Hide));

    engine::GameObject* bar = UiChild(*panel, "TabBar", {0.5f, 1}, {0.5f, 1}, {0, -200}, {LIST_WIDTH, 130});
    engine::GameObject* pages = UiChild(*panel, "Pages", {0, 0}, {1, 1}, {0, -140}, {-60, -320});
    // The tabs share the bar with gaps of 20: three tabs give (940 - 40) / 3 = 300 each, and the
    // positions computed below come out at -320, 0 and 320.
    const float width = (LIST_WIDTH - 20 * float(values.tabs.size() - 1)) / float(values.tabs.size());
    for (size_t i = 0; i < values.tabs.size(); ++i) {
        const TabValues& t = values.tabs[i];
        // The view keeps one page per type, so a type listed again in content is passed over and
        // its first entry stands.
        if (view.tabViews.count(t.type)) continue;
        engine::GameObject* page = FullScreen(*pages, "Page" + t.label);
        page->SetActive(false);
        BaseTabView* tab = nullptr;
        if (t.type == DiscoveryTabType::Hero) {
            auto& heroes = page->AddComponent<DiscoveryHeroTabView>();
            BuildHeroTab(heroes, values, catalogue.get(), info);
            tab = &heroes;
        } else {
            auto& items = page->AddComponent<DiscoveryCommonTabView>();
            BuildItemTab(items, t, values, catalogue.get());
            tab = &items;
        }
        BuildTabButton(view, *tab, *bar, t, -LIST_WIDTH / 2 + width / 2 + float(i) * (width + 20), width);
        view.tabViews[t.type] = tab;
    }
    // Comes after the whole panel is built, for the same reason as in the hero info: the animation
    // picks up the parts that exist now.
    global::AttachViewAnimation(view, "DiscoveryView");
}

}  // namespace dunmere::scenes::main
