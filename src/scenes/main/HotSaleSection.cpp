/*
 * Builds the hot sale part of the shop under a given section object: a title with a timer, two
 * rows of three deal cards, and a line for renewing the deals early. The returned HotSaleView
 * holds references to the pieces that change, while the fixed decoration is not kept. Cards,
 * sold-out plates and the timer text start hidden or empty, waiting for the view's data. One set
 * of button faces is loaded and then resized between uses, so the cards must be built before the
 * renewal line.
 */
#include "scenes/main/HotSaleSection.hpp"

#include <string>

#include "board/ui/InfoButton.hpp"
#include "data/PurchaseButtonFaces.hpp"
#include "economy/CurrencyPurchaseButton.hpp"
#include "economy/PurchaseButtonController.hpp"
#include "economy/ui/PurchaseButtonViews.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/ui/anim/ButtonClickAnimation.hpp"
#include "liveops/hotsale/HotSaleSlotView.hpp"
#include "liveops/hotsale/HotSaleView.hpp"
#include "liveops/ui/ShopView.hpp"
#include "scenes/UiBuilding.hpp"
#include "scenes/global/PopupLayout.hpp"

namespace dunmere::scenes::main {

namespace {
using engine::ui::RectTransform;
using liveops::hotsale::HotSaleSlotView;
using liveops::hotsale::HotSaleView;

// Three cards and two gaps take 3 * 290 + 2 * 24 = 918, which fits the 950 wide shop content; a
// larger card or gap has 32 to spare.
constexpr float SLOT_WIDTH = 290, SLOT_HEIGHT = 380, SLOT_SPACING = 24;
constexpr const char* SLOT_PAPER = "#FFF8EC";
constexpr const char* HOT = "#D8443A";

// Builds the purchase buttons and picks out the one for currency. The cast gives null if that
// entry is not a CurrencyPurchaseButton. The faces are taken by value, so the caller can go on
// changing its own set.
economy::CurrencyPurchaseButton* CurrencyButton(engine::GameObject& parent, data::PurchaseButtonFaces faces, engine::Vec2 at) {
    auto& buttons = economy::ui::PurchaseButtonViews::Build(parent, faces, at);
    return dynamic_cast<economy::CurrencyPurchaseButton*>(buttons._buttons[economy::PurchaseType::Currency].Get());
}

// Makes one hidden card. It sets a size but no position, so the row needs a layout group to place
// it.
HotSaleSlotView& BuildSlot(engine::GameObject& row, size_t index, const data::PurchaseButtonFaces& faces) {
    engine::GameObject* g = engine::ui::CreateUIObject(&row, "Deal" + std::to_string(index));
    RectTransform::Of(*g)->SetSizeDelta({SLOT_WIDTH, SLOT_HEIGHT});
    AddImage(*g, SLOT_PAPER, "panel.png").raycastTarget = false;
    auto& slot = g->AddComponent<HotSaleSlotView>();
    slot.slotIndex = index;
    slot.itemImage = &AddPicture(*g, {0.5f, 1}, {0, -120}, {170, 170}, "#FFFFFF");
    slot.remainStockText = &AddLine(*g, {0.5f, 1}, {0, -232}, {SLOT_WIDTH, 50}, 38, global::POPUP_INK);

    engine::GameObject* info = UiChild(*g, "Info", {1, 1}, {1, 1}, {-40, -40}, {60, 60});
    AddImage(*info, "#6F8FA8", "circle.png");
    AddLabel(*info, "i", 40).bold = true;
    auto& infoButton = info->AddComponent<board::ui::InfoButton>();
    auto& press = info->AddComponent<engine::ui::Button>();
    infoButton._infoButton = &press;
    // The handler holds an engine::Ref to the InfoButton and checks it at each press, rather than
    // relying on a captured address.
    press.onClick.Register(info, "click", [self = engine::Ref<board::ui::InfoButton>(&infoButton)] {
        if (auto* b = self.Get()) b->OnInfoButtonClick();
    });
    slot.infoButton = &infoButton;

    // Measured from the card's middle, -190 + 70 = -120, which is 70 above the bottom edge: the
    // same spot as the sold-out plate.
    slot.purchaseButton = CurrencyButton(*g, faces, {0, -SLOT_HEIGHT / 2 + 70});

    // At 250 by 90 the plate is slightly wider than the 240 by 90 purchase button whose place it
    // shares.
    engine::GameObject* sold = UiChild(*g, "SoldOut", {0.5f, 0}, {0.5f, 0}, {0, 70}, {SLOT_WIDTH - 40, 90});
    AddImage(*sold, "#9A8F80").raycastTarget = false;
    AddLabel(*sold, "Sold Out", 40).bold = true;
    sold->SetActive(false);
    slot.outOfStockGO = sold;
    g->SetActive(false);
    return slot;
}
}  // namespace

// The width is used for the renewal line alone; the rows take theirs from the card constants.
HotSaleView& BuildHotSaleSection(engine::GameObject& section, float width) {
    engine::GameObject* g = &section;
    auto& view = g->AddComponent<HotSaleView>();

    AddLine(*g, {0, 1}, {220, -60}, {400, 90}, 60, global::POPUP_INK).SetText("Hot Sale");
    engine::GameObject* clock = UiChild(*g, "Timer", {1, 1}, {1, 1}, {-170, -60}, {300, 76});
    AddImage(*clock, HOT).raycastTarget = false;
    view.remainingTimerText = &AddLabel(*clock, "", 42);
    view.remainingTimerText->bold = true;

    data::PurchaseButtonFaces faces = data::PurchaseButtonFaces::Load(data::PurchaseButtonFaces::FILE_NAME);
    // These sizes replace the loaded ones so that the button fits inside a 290 wide card; the
    // other loaded values stay as they are.
    faces.width = 240;
    faces.height = 90;
    faces.fontSize = 40;
    for (int r = 0; r < 2; ++r) {
        // The top 140 is left for the title and timer. Row 0 is centred at -140 - 190 = -330 and
        // row 1 another 404 lower, at -734.
        engine::GameObject* row = UiChild(*g, "Row" + std::to_string(r), {0.5f, 1}, {0.5f, 1},
                                          {0, -140 - SLOT_HEIGHT / 2 - float(r) * (SLOT_HEIGHT + SLOT_SPACING)},
                                          {3 * SLOT_WIDTH + 2 * SLOT_SPACING, SLOT_HEIGHT});
        auto& layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
        layout.spacing = SLOT_SPACING;
        layout.childAlignment = engine::ui::TextAnchor::MiddleLeft;
        layout.childControlWidth = layout.childControlHeight = false;
        layout.childForceExpandWidth = layout.childForceExpandHeight = false;
        // Cards are added in index order, so a card's place in hotSaleSlotViews equals its
        // slotIndex; row 1, column 2 gives 5.
        for (int c = 0; c < 3; ++c) view.hotSaleSlotViews.emplace_back(&BuildSlot(*row, size_t(r * 3 + c), faces));
    }

    // Renewing early: for gems, or for an advertisement while one may be watched.
    engine::GameObject* renew = UiChild(*g, "Renew", {0.5f, 0}, {0.5f, 0}, {0, 60}, {width, 100});
    auto& renewLabel = AddLine(*renew, {0, 0.5f}, {170, 0}, {300, 80}, 40, global::POPUP_INK);
    renewLabel.SetText("New deals:");
    renewLabel.alignment = engine::TextAlign::MiddleLeft;
    // Changes the width for the renewal button and keeps the height of 90 and font size of 40 set
    // above, matching the advertisement button beside it.
    faces.width = 220;
    view.refreshByCurrency = CurrencyButton(*renew, faces, {40, 0});
    auto& ad = AddButton(*renew, "RefreshByAd", faces.adLabel, {0.5f, 0.5f}, {300, 0}, {220, 90}, faces.adColour,
                         [self = engine::Ref<HotSaleView>(&view)] {
                             if (auto* v = self.Get()) v->OnRefreshByAdClick();
                         });
    ad.gameObject().AddComponent<frame::ui::anim::ButtonClickAnimation>();
    // The text is used without a check, so this relies on AddButton having created a Text under
    // the button.
    ad.gameObject().GetComponentInChildren<engine::ui::Text>(true)->fontSize = 40;
    view.refreshByAd = &ad.gameObject();
    return view;
}

HotSaleView& AddHotSaleSection(liveops::ui::ShopView& shop) {
    // The shop's scroll content is as wide as its panel less the margins.
    constexpr float CONTENT_WIDTH = 950;
    // The rows end 924 below the top and the renewal line reaches 110 above the bottom, so the
    // section height must be at least 1034 to keep them apart.
    return BuildHotSaleSection(shop.AddSection(liveops::ShopSection::HotSale, HOT_SALE_SECTION_HEIGHT), CONTENT_WIDTH);
}

}  // namespace dunmere::scenes::main
