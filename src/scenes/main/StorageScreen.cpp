/*
 * Creates the storage manager with its data, then the storage popup: a scrolling grid of slots
 * above a strip of materials. The layout numbers are read once from the content file and passed to
 * both builders, which put their slot components into the view's lists in display order. Slots and
 * materials are made of stacked plates that begin in the locked state, with the other plates built
 * but hidden. Which plate shows later is not decided here.
 */
#include "scenes/main/StorageScreen.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "board/storage/StorageManager.hpp"
#include "board/ui/StorageView.hpp"
#include "data/ContentReader.hpp"
#include "data/PurchaseButtonFaces.hpp"
#include "economy/CurrencyPurchaseButton.hpp"
#include "economy/ui/PurchaseButtonViews.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "scenes/SceneBuilding.hpp"
#include "scenes/UiBuilding.hpp"

namespace dunmere::scenes::main {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;
using board::ui::StorageView;

// One view more than the greatest number of places.
constexpr int MAX_SLOT_VIEWS = board::storage::StorageDataSO::MAX_PLACES + 1;
constexpr int MAX_MATERIAL_SLOTS = 8;
constexpr const char* PANEL_COLOUR = "#F4E9D0";
constexpr const char* INK = "#4A3520";

// The screen's scene values; the defaults are the sample game's.
struct ScreenValues {
    int slotViews = 12;
    int columns = 4;
    std::vector<int> materials{201, 202, 203};
};

// Starts from the built-in values and reads the file's "screen" part over them. A file that does
// not open leaves them all in place: 12 slots, 4 columns and three materials.
ScreenValues ReadScreenValues() {
    ScreenValues values;
    const auto file = data::ContentReader::Open(board::storage::StorageDataSO::FILE_NAME, "the storage screen keeps its built-in look");
    if (!file.Ok()) return values;
    const data::ContentValue screen = file.Root()["screen"];
    screen.ReadBounded("slotViews", values.slotViews, 1, MAX_SLOT_VIEWS);
    screen.ReadBounded("columns", values.columns, 1, 8);
    screen.ReadMember("materials", values.materials);
    // A list that is too long is reported and cut, not refused: with ten ids, the first eight
    // stay.
    if (values.materials.size() > size_t(MAX_MATERIAL_SLOTS)) {
        screen["materials"].Error("more materials than the area can show; the list is cut");
        values.materials.resize(MAX_MATERIAL_SLOTS);
    }
    return values;
}

// Fills its parent, so plates added to the same parent cover one another.
engine::GameObject& Plate(engine::GameObject& parent, const std::string& name, const std::string& colour) {
    engine::GameObject* g = FullScreen(parent, name);
    AddImage(*g, colour);
    return *g;
}

// A filled-looking picture over a plate that does not take taps.
engine::ui::Image& Picture(engine::GameObject& parent, float side, const std::string& sprite = "") {
    engine::GameObject* g = UiChild(parent, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {side, side});
    auto& image = AddImage(*g, "#FFFFFF", sprite);
    image.raycastTarget = false;
    return image;
}

// The locked plate is the only one active at first. The slot gets pointers to the unlock and
// purchase plates but not to the locked one, which lies beneath them as the first child and is
// covered when either is shown.
board::ui::StorageSlotView& BuildSlot(engine::GameObject& content, int index, float side, const data::PurchaseButtonFaces& faces) {
    engine::GameObject* g = engine::ui::CreateUIObject(&content, "Slot" + std::to_string(index));
    RectTransform::Of(*g)->SetSizeDelta({side, side});
    auto& slot = g->AddComponent<board::ui::StorageSlotView>();

    // The look of a place that is neither usable nor for sale.
    engine::GameObject& locked = Plate(*g, "Locked", "#BFB3A0");
    locked.AddComponent<board::ui::StorageLockedSlotView>();
    Picture(locked, side * 0.4f, "emoji:🔒");

    engine::GameObject& open = Plate(*g, "Unlock", "#FFF8EC");
    auto& unlock = open.AddComponent<board::ui::StorageUnlockSlotView>();
    engine::Ref<board::ui::StorageUnlockSlotView> self(&unlock);
    // The whole plate is the button; the item picture added below takes no taps, so it does not
    // block them.
    open.AddComponent<engine::ui::Button>().onClick.Register(&open, "click", [self] {
        if (auto* u = self.Get()) u->OnSlotButtonClick();
    });
    unlock._itemImage = &Picture(open, side * 0.78f);
    open.SetActive(false);
    slot._storageUnlockSlotView = &unlock;

    engine::GameObject& sale = Plate(*g, "Purchase", "#E7D6B4");
    auto& purchase = sale.AddComponent<board::ui::StoragePurchaseSlotView>();
    AddLabel(*UiChild(sale, "Label", {0.5f, 1}, {0.5f, 1}, {0, -side * 0.22f}, {side, side * 0.3f}), "+1 place", side * 0.17f, INK)
        .raycastTarget = false;
    auto& buttons = economy::ui::PurchaseButtonViews::Build(sale, faces, {0, -side * 0.16f});
    // The slot uses only the currency button of the set. The cast gives null if that entry is
    // empty or of another class, so _currencyButton can be null.
    purchase._currencyButton = dynamic_cast<economy::CurrencyPurchaseButton*>(buttons._buttons[economy::PurchaseType::Currency].Get());
    sale.SetActive(false);
    slot._storagePurchaseSlotView = &purchase;
    return slot;
}

void BuildSlots(StorageView& view, engine::GameObject& panel, const ScreenValues& values) {
    // Divides what the gaps leave of the width: with 4 columns (880 - 60) / 4 = 205, with 8
    // columns 92.5. The 20 has to match grid.spacing, or the row no longer comes to 880.
    const float width = 880, side = (width - 20 * float(values.columns - 1)) / float(values.columns);
    engine::GameObject* area = UiChild(panel, "Slots", {0.5f, 1}, {0.5f, 1}, {0, -640}, {width, 860});
    auto& scroll = AddVerticalScroll(*area);
    engine::GameObject* content = &scroll.content.Get()->gameObject();
    auto& grid = content->AddComponent<engine::ui::GridLayoutGroup>();
    grid.cellSize = {side, side};
    grid.spacing = {20, 20};
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = values.columns;
    content->AddComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    view._scrollRect = &scroll;

    data::PurchaseButtonFaces faces = data::PurchaseButtonFaces::Load(data::PurchaseButtonFaces::FILE_NAME);
    // The faces are loaded once and resized in this local copy, so that the button and its text
    // shrink with the cell. At a side of 205 the button is about 176 by 70.
    faces.width = side * 0.86f;
    faces.height = side * 0.34f;
    faces.fontSize = side * 0.17f;
    for (int i = 0; i < values.slotViews; ++i) view._storageSlotViews.emplace_back(&BuildSlot(*content, i, side, faces));
}

void BuildMaterials(StorageView& view, engine::GameObject& panel, const ScreenValues& values) {
    engine::GameObject* area = UiChild(panel, "Materials", {0.5f, 0}, {0.5f, 0}, {0, 170}, {880, 260});
    AddImage(*area, "#E7D6B4");
    view.materialUIBase = area;
    AddLabel(*UiChild(*area, "Title", {0.5f, 1}, {0.5f, 1}, {0, -36}, {860, 60}), "Materials", 40, INK).bold = true;
    const float side = 150, gap = 40;
    // Centres the row on the area: three materials start at -(3 - 1) * 190 / 2 = -190 and go on to
    // 0 and 190, while a single one sits at 0. The count becomes a float before 1 is taken off, so
    // an empty list cannot wrap around.
    const float first = -(float(values.materials.size()) - 1) * (side + gap) / 2;
    for (size_t i = 0; i < values.materials.size(); ++i) {
        engine::GameObject* g = UiChild(*area, "Material" + std::to_string(values.materials[i]), {0.5f, 0.5f}, {0.5f, 0.5f},
                                        {first + float(i) * (side + gap), -30}, {side, side});
        auto& slot = g->AddComponent<board::ui::MaterialStorageSlotView>();
        slot.itemId = {values.materials[i], 1};
        engine::GameObject& locked = Plate(*g, "Locked", "#BFB3A0");
        Picture(locked, side * 0.45f, "emoji:🔒");
        engine::GameObject& open = Plate(*g, "Unlocked", "#FFF8EC");
        slot.materialImage = &Picture(open, side * 0.6f);
        // Raised 14 so that the 90 wide picture starts at 44, just above the amount, which ends at
        // 42.
        RectTransform::Of(slot.materialImage.Get()->gameObject())->SetAnchoredPosition({0, 14});
        auto& amount = AddLabel(*UiChild(open, "Amount", {0.5f, 0}, {0.5f, 0}, {0, 22}, {side, 40}), "0", 34, INK);
        amount.bold = true;
        slot.materialAmountText = &amount;
        open.SetActive(false);
        slot.lockedParent = &locked;
        slot.unlockedParent = &open;
        view.materialStorageSlotViews.emplace_back(&slot);
    }
}

void BuildStorageView(StorageView& view) {
    view.blockRayCast = true;
    view.manageQueue = false;
    AddImage(view.gameObject(), "#000000A0");
    engine::GameObject* panel = UiChild(view.gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {960, 1460});
    AddArt(*panel, PANEL_COLOUR, look::PANEL);
    AddLabel(*UiChild(*panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -90}, {700, 110}), "Storage", 72, INK).bold = true;
    engine::Ref<StorageView> self(&view);
    AddButton(*panel, "Close", "X", {1, 1}, {-80, -80}, {110, 110}, "#B3362E", [self] {
        if (auto* v = self.Get()) v->Hide();
    });
    // Read once here, so both builders work from the same values and a content error is reported a
    // single time.
    const ScreenValues values = ReadScreenValues();
    BuildSlots(view, *panel, values);
    BuildMaterials(view, *panel, values);
}

}  // namespace

// The manager gets its storage data before the view is built, so the data is in place by the time
// the popup exists.
void BuildStorage(engine::Scene& scene, engine::GameObject& registryObject, frame::ui::MainUIManager& registry) {
    engine::GameObject* managerObject = scene.CreateGameObject("StorageManager");
    managerObject->AddComponent<board::storage::StorageManager>().storageDataHandler.storageDataSO =
        board::storage::StorageDataSO::Load();
    BuildStorageView(AddView<StorageView>(registryObject, registry, "StorageView", false));
}

}  // namespace dunmere::scenes::main
