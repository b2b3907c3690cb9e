/*
 * Builds the item info strip and the chain popups as object trees. BuildInfoPanel loads the shared
 * texts and button faces, makes one inactive view per kind through BaseView, and hands the kinds
 * with buttons to their own builder, which fills the column at the right. The views enter the
 * InfoViews registry and the popups enter InfoHandler; both owners stay inactive until their lists
 * are full. Nothing here decides which view is shown: the code fills fields and wires clicks to
 * the views' own operations.
 */
#include "scenes/gameplay/BuildInfoPanel.hpp"

#include <memory>
#include <string>

#include "board/ui/ChainInfoPopup.hpp"
#include "board/ui/InfoButton.hpp"
#include "board/ui/InfoHandler.hpp"
#include "board/ui/InfoPanelViews.hpp"
#include "board/ui/InfoViews.hpp"
#include "data/InfoFixedTextDataSO.hpp"
#include "data/PurchaseButtonFaces.hpp"
#include "economy/ui/PurchaseButtonViews.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::scenes::gameplay {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;
using namespace board::ui;

constexpr const char* INK = "#4A3520";
constexpr float ACTION_WIDTH = 190;  // the buttons' column at the panel's right, under the title row
constexpr float ACTION_HEIGHT = 56;
constexpr float ACTION_Y = -28;  // the column's centre from the panel's
constexpr int POPUP_INSTANCES = 2;
constexpr int CHAIN_SLOTS = 12;
constexpr int LIST_SLOTS = 6;
constexpr int SLOT_COLUMNS = 6;
constexpr float SLOT_SIZE = 120;
constexpr float SLOT_GAP = 14;
constexpr int INFO_SCREEN_CANVAS_ORDER = 10;

// The text starts empty and is set later by the caller or the view. Position and size count from
// the anchors: between {0, 0} and {1, 1} a size of {-60, 0} means 60 narrower than the parent.
engine::ui::Text& TextIn(engine::GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                         Vec2 size, float fontSize, engine::TextAlign align, const std::string& colour = INK) {
    engine::GameObject* g = UiChild(parent, name, anchorMin, anchorMax, position, size);
    auto& text = AddLabel(*g, "", fontSize, colour);
    text.alignment = align;
    return text;
}

// A plate in the action column that calls the view's operation.
engine::GameObject* ActionButton(engine::GameObject& view, const std::string& name, const std::string& label, float y,
                                 const std::string& colour, std::function<void()> onClick) {
    // y counts from ACTION_Y, so plates with the same y cover each other. At a width of 190 the
    // centre lies 107 in from the right edge, which leaves a margin of 12.
    auto& button = AddButton(view, name, label, {1, 0.5f}, {-ACTION_WIDTH / 2 - 12, ACTION_Y + y}, {ACTION_WIDTH, ACTION_HEIGHT}, colour,
                             std::move(onClick));
    // The view is inactive while it is being built, so the search has to include inactive objects
    // or it would miss the label.
    if (auto* text = button.gameObject().GetComponentInChildren<engine::ui::Text>(true)) text->fontSize = 34;
    button.gameObject().SetActive(false);
    return &button.gameObject();
}

// The parts every view has: the title row with the chain button, and the description under it. With an
// action column the texts keep clear of it.
template <typename V> V& BaseView(engine::GameObject& panel, InfoViews& registry, const std::string& name,
                                  const std::shared_ptr<const data::InfoFixedTextDataSO>& texts, bool actionColumn) {
    engine::GameObject* g = FullScreen(panel, name);
    // Inactive before the view is added, and handed back that way, so the view does not go live
    // while its fields are still unset.
    g->SetActive(false);
    auto& view = g->AddComponent<V>();
    view.infoFixedTextDataSO = texts;
    // The column takes 190 + 12 from the right edge; the other 12 of the 24 separate it from the
    // texts.
    const float right = actionColumn ? ACTION_WIDTH + 24 : 0;

    engine::GameObject* title = UiChild(*g, "TitleRow", {0, 1}, {1, 1}, {0, -34}, {-40, 56});
    view.titleGO = title;
    // The 60 units left free at the right are for the chain button, which is 50 wide and centred
    // 24 from the row's end.
    view.titleText = &TextIn(*title, "Title", {0, 0}, {1, 1}, {-30, 0}, {-60, 0}, 40, engine::TextAlign::MiddleLeft);
    view.titleText.Get()->bold = true;
    // The title keeps to one line.
    view.titleText.Get()->wrap = false;


    engine::GameObject* info = UiChild(*title, "InfoButton", {1, 0.5f}, {1, 0.5f}, {-24, 0}, {50, 50});
    AddArt(*info, "#5E9BD6", look::BADGE);
    AddLabel(*info, "i", 36).bold = true;
    auto& button = info->AddComponent<engine::ui::Button>();
    auto& infoButton = info->AddComponent<InfoButton>();
    infoButton._infoButton = &button;
    engine::Ref<InfoButton> self(&infoButton);
    button.onClick.Register(info, "click", [self] {
        if (auto* b = self.Get()) b->OnInfoButtonClick();
    });
    view.infoButton = &infoButton;

    // In a strip of 620 x 190 with the column, the text is 620 - 214 - 40 = 366 wide and runs from
    // 20 to 386, while the column begins at 418. Without the column it runs from 20 to 600. Its
    // top lies 8 below the title row.
    view.descriptionText = &TextIn(*g, "Description", {0, 0}, {1, 1}, {-right / 2, -32}, {-right - 40, -76}, 30,
                                   engine::TextAlign::UpperLeft);
    // The registry keeps the order of the BaseView calls. A view made without this step would
    // exist but be missing from the list.
    registry.views.emplace_back(&view);
    return view;
}

// Width, height and font size from the file are replaced so that purchase buttons match the
// column's plates; the other values stay as loaded.
data::PurchaseButtonFaces PanelFaces() {
    data::PurchaseButtonFaces faces = data::PurchaseButtonFaces::Load(data::PurchaseButtonFaces::FILE_NAME);
    faces.width = ACTION_WIDTH;
    faces.height = ACTION_HEIGHT;
    faces.fontSize = 30;
    return faces;
}

// The four plates share one spot, so the view must show no more than one at a time, or a later one
// covers an earlier one.
void BuildSimpleItemView(SimpleItemInfoView& view) {
    engine::GameObject& g = view.gameObject();
    engine::Ref<SimpleItemInfoView> self(&view);
    // Turns a member function into a click handler, so the four buttons share one null check. The
    // Ref and the member pointer are copied into the handler because it outlives this call.
    auto call = [self](void (SimpleItemInfoView::*op)()) {
        return [self, op] {
            if (auto* v = self.Get()) (v->*op)();
        };
    };
    view.sellButton = ActionButton(g, "SellButton", "", 0, "#43A047", call(&SimpleItemInfoView::OnSellClick));
    engine::GameObject& sell = *view.sellButton.Get();
    // The button's own label becomes the price text. Its left offset of 56 * 0.8 = 44.8 makes room
    // for the currency icon, which is centred at 33.6.
    if (auto* label = sell.GetComponentInChildren<engine::ui::Text>(true)) {
        label->alignment = engine::TextAlign::MiddleCenter;
        label->fontSize = 36;
        view.sellCostText = label;
        RectTransform::Of(label->gameObject())->SetOffsetMin({ACTION_HEIGHT * 0.8f, 0});
    }
    engine::GameObject* icon = UiChild(sell, "Currency", {0, 0.5f}, {0, 0.5f}, {ACTION_HEIGHT * 0.6f, 0},
                                       {ACTION_HEIGHT * 0.7f, ACTION_HEIGHT * 0.7f});
    view.sellCurrencyImage = &AddImage(*icon, "#FFFFFF");
    // The icon takes no pointer hits, so a click on it lands on the plate underneath.
    view.sellCurrencyImage.Get()->raycastTarget = false;
    view.deleteButton = ActionButton(g, "DeleteButton", "Remove", 0, "#B3362E", call(&SimpleItemInfoView::OnDeleteClick));
    view.undoSellButton = ActionButton(g, "UndoSellButton", "Undo", 0, "#FB8C00", call(&SimpleItemInfoView::OnUndoSellClick));
    view.undoDeleteButton =
        ActionButton(g, "UndoDeleteButton", "Undo", 0, "#FB8C00", call(&SimpleItemInfoView::OnUndoDeleteClick));
    view.headingRect = &g;
}

// The timer starts hidden, while the two offers are left as Build returns them. BuildBubbleView
// runs this too, so a change here also reaches the bubbles.
void BuildSourceView(SourceInfoView& view, const data::PurchaseButtonFaces& faces) {
    engine::GameObject& g = view.gameObject();
    engine::GameObject* column = UiChild(g, "Recharge", {1, 0.5f}, {1, 0.5f}, {-ACTION_WIDTH / 2 - 12, ACTION_Y}, {ACTION_WIDTH, 130});
    view.timerText = &TextIn(*column, "Timer", {0, 1}, {1, 1}, {0, -12}, {0, 26}, 26, engine::TextAlign::MiddleCenter);
    view.timerText.Get()->gameObject().SetActive(false);
    view.buttonController = &economy::ui::PurchaseButtonViews::Build(*column, faces, {0, 8});
    view.adButtonController = &economy::ui::PurchaseButtonViews::Build(*column, faces, {0, -ACTION_HEIGHT / 2 - 8 - 8});
}

// A bubble's view: the source view's timer and offers, and the free pop in their place.
void BuildBubbleView(BubbleInfoView& view, const data::PurchaseButtonFaces& faces) {
    // The free button is made after this call and lies over the offers in the same column, so the
    // view has to hide one when it shows the other.
    BuildSourceView(view, faces);
    engine::Ref<BubbleInfoView> self(&view);
    view.freeButton = ActionButton(view.gameObject(), "FreeButton", "Pop free", 0, "#43A047", [self] {
        if (auto* v = self.Get()) v->OnFreeClick();
    });
}

// The open plate and the purchase button have the same centre, -28 - 12 = -40, and would overlap
// if shown together. The action text above them is centred at -28 + 50 = 22 and stays clear of
// both.
void BuildChestView(SpecialChestItemInfoView& view, const data::PurchaseButtonFaces& faces) {
    engine::GameObject& g = view.gameObject();
    view.actionText = &TextIn(g, "Action", {1, 0.5f}, {1, 0.5f}, {-ACTION_WIDTH / 2 - 12, ACTION_Y + 50}, {ACTION_WIDTH, 26}, 26,
                              engine::TextAlign::MiddleCenter);
    engine::Ref<SpecialChestItemInfoView> self(&view);
    view.openButton = ActionButton(g, "OpenButton", SpecialChestItemInfoView::OPEN_TEXT, -12, "#43A047", [self] {
        if (auto* v = self.Get()) v->OnOpenClick();
    });
    view.buttonController = &economy::ui::PurchaseButtonViews::Build(g, faces, {0, 0});
    // Build is given an offset but no anchors, so the button is moved to the right edge
    // afterwards. Anchors and position have to change together, because the position is measured
    // from the anchors.
    RectTransform& buttons = *RectTransform::Of(view.buttonController.Get()->gameObject());
    buttons.SetAnchors({1, 0.5f}, {1, 0.5f});
    buttons.SetAnchoredPosition({-ACTION_WIDTH / 2 - 12, ACTION_Y - 12});
}

// --- The chain popup ------------------------------------------------------------------------------------

template <typename Category>
Category& CategoryIn(engine::GameObject& content, const std::string& name, const std::string& heading, int slots, float top) {
    // Rounds up: 6 slots give (6 + 5) / 6 = 1 row, 12 give 2, and 13 would give 3. Gaps lie only
    // between rows, so two rows are 2 * 120 + 14 = 254 high.
    const int rows = (slots + SLOT_COLUMNS - 1) / SLOT_COLUMNS;
    const float gridHeight = rows * SLOT_SIZE + (rows - 1) * SLOT_GAP;
    engine::GameObject* g = engine::ui::CreateUIObject(&content, name);
    // The popup's column does not size its children, so the category has to state its own height.
    // The top part is the space above the grid: one row under a heading of 70 makes 190.
    RectTransform::Of(*g)->SetSizeDelta({820, top + gridHeight});
    g->SetActive(false);
    auto& category = g->AddComponent<Category>();
    if (!heading.empty())
        TextIn(*g, "Heading", {0, 1}, {1, 1}, {0, -top / 2}, {0, top}, 38, engine::TextAlign::MiddleLeft).SetText(heading);

    engine::GameObject* grid = UiChild(*g, "Slots", {0.5f, 0}, {0.5f, 0}, {0, gridHeight / 2},
                                       {SLOT_COLUMNS * SLOT_SIZE + (SLOT_COLUMNS - 1) * SLOT_GAP, gridHeight});
    auto& layout = grid->AddComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = {SLOT_SIZE, SLOT_SIZE};
    layout.spacing = {SLOT_GAP, SLOT_GAP};
    layout.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Has to be the same count that the grid's width and height were worked out with, or the slots
    // would wrap where no space was planned.
    layout.constraintCount = SLOT_COLUMNS;
    category._layoutGroup = &layout;
    // The slots are made in advance and left hidden. Later children are drawn over earlier ones,
    // so the selected plate comes before the item's picture and the locked cover after it.
    for (int i = 0; i < slots; ++i) {
        engine::GameObject* s = engine::ui::CreateUIObject(grid, "Slot" + std::to_string(i + 1));
        s->SetActive(false);
        AddImage(*s, "#FFFFFFB0");
        auto& slot = s->AddComponent<InfoSimpleItemView>();
        engine::GameObject* selected = FullScreen(*s, "Selected");
        AddImage(*selected, "#FFD34D");
        selected->SetActive(false);
        slot.selectedBG = selected;
        engine::GameObject* picture = UiChild(*s, "Item", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {SLOT_SIZE * 0.8f, SLOT_SIZE * 0.8f});
        slot.itemImage = &AddImage(*picture, "#FFFFFF");
        engine::GameObject* locked = FullScreen(*s, "Locked");
        AddImage(*locked, "#00000040");
        AddLabel(*locked, "?", 64, "#6B4A2B").bold = true;
        locked->SetActive(false);
        slot.lockedGO = locked;
        // Centred 7 past the slot's right edge, the middle of the 14 gap. The selected arrow below
        // has the same place in another colour, so one can stand in for the other.
        engine::GameObject* arrow = UiChild(*s, "Arrow", {1, 0.5f}, {1, 0.5f}, {SLOT_GAP / 2, 0}, {SLOT_GAP + 8, 40});
        AddLabel(*arrow, "›", 40, "#6B4A2B");
        arrow->SetActive(false);
        slot.arrow = arrow;
        engine::GameObject* selectedArrow = UiChild(*s, "SelectedArrow", {1, 0.5f}, {1, 0.5f}, {SLOT_GAP / 2, 0}, {SLOT_GAP + 8, 40});
        AddLabel(*selectedArrow, "›", 40, "#C98A00");
        selectedArrow->SetActive(false);
        slot.selectedBGArrow = selectedArrow;
        category.chainItemViews.emplace_back(&slot);
    }
    return category;
}

// The popup is returned inactive with its close button wired. Name, chain, makers and products are
// stacked in the order they are created, so reordering these blocks reorders the popup.
MainItemInfoVIew& BuildPopup(engine::GameObject& canvasRoot, int index) {
    engine::GameObject* g = FullScreen(canvasRoot, "MainItemInfoView" + std::to_string(index + 1));
    g->SetActive(false);
    auto& view = g->AddComponent<MainItemInfoVIew>();
    AddImage(*g, "#000000A0");
    engine::GameObject* panel = UiChild(*g, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 1180});
    AddArt(*panel, "#F4E9D0", look::PANEL);

    engine::GameObject* content = UiChild(*panel, "Content", {0.5f, 1}, {0.5f, 1}, {0, -520}, {820, 1000});
    auto& column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 24;
    column.childAlignment = engine::ui::TextAnchor::UpperCenter;
    // The group places the blocks but leaves their size alone, which is why the name and the
    // categories set a size of their own.
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    view._layoutGroup = &column;

    engine::GameObject* name = engine::ui::CreateUIObject(content, "Name");
    RectTransform::Of(*name)->SetSizeDelta({820, 90});
    view._itemName = &AddLabel(*name, "", 60, INK);
    view._itemName.Get()->bold = true;

    // It gets no heading, because the 150 on top hold the header made next. That is 140 high and
    // so ends 10 above the slots.
    auto& chain = CategoryIn<InfoChainCategory>(*content, "Chain", "", CHAIN_SLOTS, 150);
    engine::GameObject* header = UiChild(chain.gameObject(), "Header", {0, 1}, {1, 1}, {0, -70}, {0, 140});
    engine::GameObject* picture = UiChild(*header, "Item", {0.5f, 0.5f}, {0.5f, 0.5f}, {-120, 0}, {130, 130});
    chain.itemImage = &AddImage(*picture, "#FFFFFF");
    chain.itemTierText = &TextIn(*header, "Tier", {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 0}, {260, 80}, 44, engine::TextAlign::MiddleLeft);
    view.infoChainCategory = &chain;
    view.infoGenerateByCategory = &CategoryIn<InfoGenerateByCategory>(*content, "MadeBy", "Made by", LIST_SLOTS, 70);
    view.infoGeneratesCategory = &CategoryIn<InfoGeneratesCategory>(*content, "Gives", "Gives", LIST_SLOTS * 2, 70);

    engine::Ref<MainItemInfoVIew> self(&view);
    AddButton(*panel, "Close", "Close", {0.5f, 0}, {0, 90}, {360, 120}, "#5E9BD6", [self] {
        if (auto* v = self.Get()) v->OnCloseClick();
    });
    return view;
}

}  // namespace

// Without a panel or a parent above the screen this returns quietly and builds nothing. It does
// not look for views from an earlier call, so it should run once per screen.
void BuildInfoPanel(GamePlayView& screen) {
    engine::GameObject* panel = screen.infoPanel.Get();
    engine::GameObject* canvasRoot = screen.gameObject().parent();
    if (!panel || !canvasRoot) return;

    // If no texts load, default ones take their place, so the views do not get a null pointer. One
    // const object is shared by the eight views.
    auto texts = std::make_shared<const data::InfoFixedTextDataSO>(data::InfoFixedTextDataSO::Load().value_or(data::InfoFixedTextDataSO{}));
    const data::PurchaseButtonFaces faces = PanelFaces();

    engine::GameObject* holder = FullScreen(*panel, "InfoViews");
    // Inactive while its views are made: the panel maps them when it is created.
    holder->SetActive(false);
    auto& registry = holder->AddComponent<InfoViews>();
    BaseView<DescriptionInfoView>(*holder, registry, "DescriptionInfoView", texts, false);
    BaseView<DefaultInfoView>(*holder, registry, "DefaultInfoView", texts, false);
    BaseView<BoxInfoView>(*holder, registry, "BoxInfoView", texts, false);
    BuildSimpleItemView(BaseView<SimpleItemInfoView>(*holder, registry, "SimpleItemInfoView", texts, true));
    BuildSourceView(BaseView<SourceInfoView>(*holder, registry, "SourceInfoView", texts, true), faces);
    BuildBubbleView(BaseView<BubbleInfoView>(*holder, registry, "BubbleInfoView", texts, true), faces);
    BuildChestView(BaseView<SpecialChestItemInfoView>(*holder, registry, "SpecialChestItemInfoView", texts, true), faces);
    BaseView<ItemChestInfoView>(*holder, registry, "ItemChestInfoView", texts, false);
    // This wakes the registry only; the views under it keep the inactive state that BaseView gave
    // them.
    holder->SetActive(true);

    // The popups go under the screen's parent, not the panel, so they can cover the full canvas
    // and are drawn after the screen.
    engine::GameObject* popups = FullScreen(*canvasRoot, "InfoHandler");
    popups->SetActive(false);
    auto& handler = popups->AddComponent<InfoHandler>();
    for (int i = 0; i < POPUP_INSTANCES; ++i) handler.mainItemInfoViews.emplace_back(&BuildPopup(*popups, i));
    popups->SetActive(true);
}

GamePlayView& BuildInfoPanelScreen(engine::Scene& scene) {
    engine::GameObject* root = engine::ui::CreateUIObject(scene, "Canvas");
    MakeCanvas(*root, INFO_SCREEN_CANVAS_ORDER);
    engine::GameObject* g = FullScreen(*root, "GamePlayView");
    auto& screen = g->AddComponent<GamePlayView>();
    // Has to be set before BuildInfoPanel, which gives up without it. A centre 105 above the
    // bottom and a height of 190 put the strip between 10 and 200.
    screen.infoPanel = UiChild(*g, "InfoPanel", {0.5f, 0}, {0.5f, 0}, {0, 105}, {620, 190});
    BuildInfoPanel(screen);
    return screen;
}

}  // namespace dunmere::scenes::gameplay
