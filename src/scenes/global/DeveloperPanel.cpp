/*
 * Builds the developer tools' widgets in code and wires them to ItemUtility and CheckPointView,
 * which do the actual work. Small helpers make the panels, labels, drop-downs and buttons; the
 * view builders place them and store references in the component's fields, through which it
 * reaches them later. Input goes the other way, through callbacks that hold a Ref to the component
 * and call one of its methods. The panel's sub-views are built inactive under one root, while the
 * activator sits beside that root, so hiding the root leaves the activator in place.
 */
#include "scenes/global/DeveloperPanel.hpp"

#include <functional>
#include <string>

#include "devtools/CheckPointView.hpp"
#include "devtools/HiddenActivatorUtility.hpp"
#include "devtools/ItemUtility.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/PopupLayout.hpp"

namespace dunmere::scenes::global {

namespace {

using devtools::ItemUtility;

constexpr const char* PAPER = "#F4E9D0";
constexpr const char* BUTTON = "#6F8FA8";
constexpr const char* GO = "#3C8C45";
// Vertical step between rows of controls: small buttons are 100 high, which leaves a gap of 20.
constexpr float ROW = 120;

// Binds a component's method as a button callback. The Ref is asked again at each press, so a
// press after the component is gone does nothing. T is deduced from both arguments, so the method
// pointer must belong to the target's own class; a pointer to a method declared in a base class
// does not compile here.
template <typename T>
std::function<void()> Call(T& target, void (T::*action)()) {
    engine::Ref<T> self(&target);
    return [self, action] {
        if (T* t = self.Get()) (t->*action)();
    };
}

// Under the toolbar, which sits under the top bar.
engine::GameObject& AddPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 size) {
    engine::GameObject* panel = UiChild(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, size);
    AddArt(*panel, PAPER, look::PANEL);
    return *panel;
}

// An empty line of text, to be filled in by the component that keeps the returned reference. Its
// position is measured from the panel's top centre, so lower lines have a more negative y; long
// text shrinks instead of leaving its box.
engine::ui::Text& AddInfo(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    auto& text = AddLabel(*UiChild(parent, name, {0.5f, 1}, {0.5f, 1}, at, size), "", 36, POPUP_INK);
    text.shrinkToFit = true;
    return text;
}

// The label doubles as the object's name, so two buttons with one label under the same parent
// would also share a name.
engine::GameObject& AddSmallButton(engine::GameObject& parent, const std::string& label, engine::Vec2 at, float width,
                                   std::function<void()> onClick, const char* colour = BUTTON) {
    auto& button = AddButton(parent, label, label, {0.5f, 1}, at, {width, 100}, colour, std::move(onClick));
    return button.gameObject();
}

// The drop-down counterpart of Call: it passes the chosen index on to the panel, with the same
// check that the panel still exists.
std::function<void(int)> Forward(ItemUtility& panel, void (ItemUtility::*onChange)(int)) {
    engine::Ref<ItemUtility> self(&panel);
    return [self, onChange](int index) {
        if (auto* p = self.Get()) (p->*onChange)(index);
    };
}

// Leave onChange out for a list whose choice is only to be read later: an empty function tests
// false and is never registered.
engine::ui::Dropdown& AddDropdown(engine::GameObject& parent, const std::string& name, engine::Vec2 at, float width,
                                  std::function<void(int)> onChange = {}) {
    engine::GameObject* box = UiChild(parent, name, {0.5f, 1}, {0.5f, 1}, at, {width, 96});
    auto& plate = AddArt(*box, "#FFFFFF", look::PILL);
    auto& dropdown = box->AddComponent<engine::ui::Dropdown>();
    dropdown.targetGraphic = &plate;
    // The catalogue's categories make a long list: short rows keep it on the screen.
    dropdown.itemHeight = 56;
    dropdown.itemFontSize = 32;
    // Stretched over the box and 30 narrower than it, so the 420 wide category list has a 390 wide
    // caption.
    auto& caption = AddLabel(*UiChild(*box, "Caption", {0, 0}, {1, 1}, {0, 0}, {-30, 0}), "", 36, POPUP_INK);
    caption.shrinkToFit = true;
    dropdown.captionText = &caption;
    if (onChange) dropdown.onValueChanged.Register(box, "change", std::move(onChange));
    return dropdown;
}

// The field shows one of two overlapping labels, the typed text or the grey hint, so both need the
// same rectangle and font size to line up.
engine::ui::InputField& AddAmountField(engine::GameObject& parent, engine::Vec2 at) {
    engine::GameObject* field = UiChild(parent, "Amount", {0.5f, 1}, {0.5f, 1}, at, {520, 96});
    AddArt(*field, "#FFFFFF", look::PILL);
    auto& input = field->AddComponent<engine::ui::InputField>();
    input.contentType = engine::ui::InputField::ContentType::IntegerNumber;
    // Twelve digits reach 999999999999, which is more than a 32-bit integer can hold.
    input.characterLimit = 12;
    auto& shown = AddLabel(*UiChild(*field, "Text", {0, 0}, {1, 1}, {0, 0}, {-30, 0}), "", 40, POPUP_INK);
    input.textComponent = &shown;
    auto& hint = AddLabel(*UiChild(*field, "Hint", {0, 0}, {1, 1}, {0, 0}, {-30, 0}), "Amount", 40, "#9A8F80");
    input.placeholder = &hint;
    return input;
}

// A grant sub-view: a drop-down, an amount and the add button, with the way back.
void BuildGrantView(ItemUtility& panel, engine::GameObject& root, const std::string& title,
                    engine::Ref<engine::GameObject>& view, engine::Ref<engine::ui::Dropdown>& dropdown,
                    void (ItemUtility::*onChange)(int), engine::Ref<engine::ui::InputField>& field,
                    engine::Ref<engine::GameObject>& addButton, void (ItemUtility::*onAdd)()) {
    // The view, dropdown, field and addButton parameters are references to the panel's own fields,
    // so assigning them here is what connects this view to ItemUtility. The title is used as the
    // object's name as well as the heading.
    engine::GameObject& sub = AddPanel(root, title, {900, 640});
    AddLabel(*UiChild(sub, "Title", {0.5f, 1}, {0.5f, 1}, {0, -80}, {800, 90}), title, 56, POPUP_INK).bold = true;
    dropdown = &AddDropdown(sub, "Choice", {0, -200}, 520, Forward(panel, onChange));
    field = &AddAmountField(sub, {0, -320});
    addButton = &AddSmallButton(sub, "Add", {-150, -450}, 260, Call(panel, onAdd), GO);
    AddSmallButton(sub, "Back", {150, -450}, 260, Call(panel, &ItemUtility::OnCloseClick));
    sub.SetActive(false);
    view = &sub;
}

// Lays the view out from top to bottom with y as a running cursor, so a changed step moves
// everything below it. The order of the blocks in the code is their order on the screen.
void BuildMainView(ItemUtility& panel, engine::GameObject& root) {
    engine::GameObject& main = AddPanel(root, "Main", {1000, 1340});
    float y = -70;
    panel.tilescaleText = &AddInfo(main, "Speed", {-230, y}, {440, 60});
    panel.sessionCountText = &AddInfo(main, "Sessions", {230, y}, {440, 60});
    y -= 60;
    panel.energySpendText = &AddInfo(main, "EnergySpent", {-230, y}, {440, 60});
    panel.gemsSpendText = &AddInfo(main, "GemsSpent", {230, y}, {440, 60});
    y -= 100;
    panel._categoryDropDown = &AddDropdown(main, "Category", {-250, y}, 420, Forward(panel, &ItemUtility::OnCategoryValueChange));
    panel._itemLevelDropDown = &AddDropdown(main, "Tier", {70, y}, 180, Forward(panel, &ItemUtility::OnItemLevelChange));
    // Unlike the two lists before it, this one has no change callback, so picking a form calls
    // nothing on the panel.
    panel._itemTypeDropDown = &AddDropdown(main, "Form", {330, y}, 300);
    y -= ROW;
    panel._generateButton = &AddSmallButton(main, "Spawn", {-220, y}, 400, Call(panel, &ItemUtility::OnGenerateButtonClick), GO);
    panel._generateAllButton =
        &AddSmallButton(main, "Spawn chain", {220, y}, 400, Call(panel, &ItemUtility::OnGenerateAllButtonClick), GO);
    y -= ROW + 20;
    // Filled row by row, three to a row, in this order. The panel's height is fixed at 1340:
    // sixteen entries take six rows and two more still fit the last one, but a nineteenth would
    // start a seventh row and push the status line from -1220 to -1340, the panel's bottom edge.
    const std::pair<const char*, void (ItemUtility::*)()> buttons[] = {
        {"Heroes", &ItemUtility::OnOpenHeroInviteUtility}, {"Currency", &ItemUtility::OnOpenAddCurrencyClick},
        {"Material", &ItemUtility::OnOpenAddMaterialClick}, {"Fill order", &ItemUtility::CompleteOneOrder},
        {"Fill all", &ItemUtility::CompleteAllOrder},       {"Serve ready", &ItemUtility::ServeReadyOrders},
        {"Fill + serve", &ItemUtility::CompleteAndServeOrder}, {"Auto serve", &ItemUtility::AutoOrderServe},
        {"Bot", &ItemUtility::StartAutoAction},              {"Clean board", &ItemUtility::CleanBoard},
        {"Speed -", &ItemUtility::DecreaseTimeScale},        {"Speed +", &ItemUtility::IncreaseTimeScale},
        {"Snapshots", &ItemUtility::OpenCheckPointView},     {"Ad tests", &ItemUtility::OpenTestSuite},
        {"Log", &ItemUtility::ShowReporter},                 {"Close", &ItemUtility::OnCloseClick},
    };
    int i = 0;
    for (const auto& [label, action] : buttons) {
        // The remainder picks the column and the integer quotient the row: entry 4, "Fill all",
        // gets x 0 and lies one row below the first.
        const float x = -310.0f + 310.0f * float(i % 3);
        AddSmallButton(main, label, {x, y - ROW * float(i / 3)}, 290, Call(panel, action));
        ++i;
    }
    // Rounds the number of rows up, so a partly filled last row still counts: (16 + 2) / 3 is 6,
    // and the cursor moves down by 730.
    y -= ROW * float((i + 2) / 3) + 10;
    panel.statusText = &AddInfo(main, "Status", {0, y}, {900, 70});
    main.SetActive(false);
    panel.mainView = &main;
}

void BuildLogView(ItemUtility& panel, engine::GameObject& root) {
    engine::GameObject& sub = AddPanel(root, "Log", {1000, 1340});
    // Stretched to the panel less the margins, 940 by 1160, and raised by 60 to leave room for the
    // Back button below.
    auto& lines = AddLabel(*UiChild(sub, "Lines", {0, 0}, {1, 1}, {0, 60}, {-60, -180}), "", 24, POPUP_INK);
    lines.alignment = engine::TextAlign::UpperLeft;
    lines.shrinkToFit = true;
    panel.logText = &lines;
    AddSmallButton(sub, "Back", {0, -1220}, 290, Call(panel, &ItemUtility::OnCloseClick));
    sub.SetActive(false);
    panel.logView = &sub;
}

void BuildHeroView(ItemUtility& panel, engine::GameObject& root) {
    engine::GameObject& sub = AddPanel(root, "Heroes", {900, 560});
    AddLabel(*UiChild(sub, "Title", {0.5f, 1}, {0.5f, 1}, {0, -80}, {800, 90}), "Heroes", 56, POPUP_INK).bold = true;
    panel.heroInviteDropdown = &AddDropdown(sub, "Hero", {0, -200}, 520, Forward(panel, &ItemUtility::OnHeroInviteDropdownChange));
    panel.inviteHero = &AddSmallButton(sub, "Invite", {-280, -340}, 250, Call(panel, &ItemUtility::InviteHeroClick), GO);
    // The label differs from the method's name: this button calls UnlockHeroClick, while "Invite"
    // calls InviteHeroClick.
    panel.unlockHero = &AddSmallButton(sub, "Chest seen", {0, -340}, 250, Call(panel, &ItemUtility::UnlockHeroClick), GO);
    AddSmallButton(sub, "Back", {280, -340}, 250, Call(panel, &ItemUtility::OnCloseClick));
    sub.SetActive(false);
    panel.heroView = &sub;
}

}  // namespace

void BuildDeveloperPanel(engine::GameObject& g) {
    MakeCanvas(g, DEVELOPER_CANVAS_ORDER);
    // The panel's root comes first so that the activator, drawn after it, stays on top.
    engine::GameObject* root = FullScreen(g, "Utility");
    auto& panel = g.AddComponent<ItemUtility>();
    // Runs before the root and the widget fields below are assigned, so it cannot rely on them.
    panel.LoadContent();
    panel.utilityRoot = root;
    engine::GameObject* bar = UiChild(*root, "Toolbar", {0, 1}, {0, 1}, {330, -210}, {460, 110});
    // The toolbar hangs on the root and not on a sub-view, so both buttons stay in reach whichever
    // sub-view is open.
    AddButton(*bar, "Cheats", "Cheats", {0, 0.5f}, {110, 0}, {210, 100}, BUTTON, Call(panel, &ItemUtility::OnItemUtilityClick));
    AddButton(*bar, "Hide", "Hide", {1, 0.5f}, {-110, 0}, {210, 100}, "#B3362E", Call(panel, &ItemUtility::CloseUtility));
    BuildMainView(panel, *root);
    BuildHeroView(panel, *root);
    BuildLogView(panel, *root);
    BuildGrantView(panel, *root, "Currency", panel.currencyView, panel.currencyDropdown, &ItemUtility::OnCurrencyDropdownChange,
                   panel.currencyInputField, panel.addCurrency, &ItemUtility::OnAddCurrencyClick);
    BuildGrantView(panel, *root, "Material", panel.materialView, panel.materialDropdown, &ItemUtility::OnMaterialDropdownChange,
                   panel.materialInputField, panel.addMaterial, &ItemUtility::OnAddMaterialClick);

    // Invisible, in the corner of the safe area where no control of the game sits.
    engine::GameObject* hidden = UiChild(g, "HiddenActivator", {0, 1}, {0, 1}, {60, -60}, {120, 120});
    // Fully transparent, yet still needed: it gives the button a graphic and an area to tap.
    auto& target = AddImage(*hidden, "#00000000");
    auto& activator = hidden->AddComponent<devtools::HiddenActivatorUtility>();
    activator.utilityObject = root;
    auto& button = hidden->AddComponent<engine::ui::Button>();
    button.targetGraphic = &target;
    button.onClick.Register(hidden, "tap", Call(activator, &devtools::HiddenActivatorUtility::OnButtonClick));
}

// Unlike the panel above, this popup is a view of the registry and has no canvas made for it here.
// The file list has no change callback, so picking a file does nothing until a button is pressed.
void BuildCheckPointView(engine::GameObject& registryObject, frame::ui::GlobalUIManager& registry) {
    auto& view = AddView<devtools::CheckPointView>(registryObject, registry, "CheckPointView", false);
    engine::GameObject& panel = Popup(view, "Snapshots", "", {900, 760});
    view.filesDropDown = &AddDropdown(panel, "Files", {0, -230}, 760);
    auto& status = AddLabel(*UiChild(panel, "Status", {0.5f, 1}, {0.5f, 1}, {0, -350}, {800, 90}), "", 34, POPUP_INK);
    status.shrinkToFit = true;
    view.statusText = &status;
    AddButton(panel, "Save", "Save", {0.5f, 0}, {-270, 120}, {240, 110}, GO, Call(view, &devtools::CheckPointView::SaveCheckPointData));
    AddButton(panel, "Load", "Load", {0.5f, 0}, {0, 120}, {240, 110}, "#B3362E", Call(view, &devtools::CheckPointView::LoadCheckPointData));
    // Holds a Ref and checks it on each press, just as Call does.
    AddButton(panel, "Close", "Close", {0.5f, 0}, {270, 120}, {240, 110}, BUTTON, [ref = engine::Ref<devtools::CheckPointView>(&view)] {
        if (auto* v = ref.Get()) v->Hide();
    });
}

}  // namespace dunmere::scenes::global
