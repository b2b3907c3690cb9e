/*
 * Fills and clears the info panel's views and runs their buttons. SetInfo stores the item and
 * writes the texts; in the source and bubble views it also clears earlier offers, so timers,
 * prices and the free pop have to be set after it. Sales and removals go on to BoardItemHandler,
 * and purchases to the PurchaseButtonControllers. The refresh methods compare a purchase with the
 * one on show before replacing it. Missing scene references are skipped, so a view lacking some of
 * its parts still fills the rest.
 */
#include "board/ui/InfoPanelViews.hpp"

#include <utility>

#include "board/BoardItemHandler.hpp"
#include "board/GridItemCostManager.hpp"
#include "board/SpriteManager.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/items/BoxItem.hpp"
#include "board/ui/InfoButton.hpp"
#include "data/BaseItemDataSO.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "frame/SoundManager.hpp"
#include "frame/util/Extension.hpp"
#include "tutorial/TutorialManager.hpp"

namespace dunmere::board::ui {

namespace {

void SetOn(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* g = object.Get()) g->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void ShowText(const engine::Ref<engine::ui::Text>& text, bool on) {
    if (auto* t = text.Get()) t->gameObject().SetActive(on);
}

// Without a tutorial manager no tutorial counts as running, so purchases are offered.
bool TutorialRunning() {
    auto* tutorials = tutorial::TutorialManager::Instance();
    return tutorials && tutorials->IsTutorialRunning();
}

void PlayUndoSellDeleteSound() {
    if (auto* sound = frame::SoundManager::Instance()) sound->Play(frame::SFXType::UndoSellDelete);
}

void ResetController(const engine::Ref<economy::PurchaseButtonController>& controller) {
    if (auto* c = controller.Get()) c->ResetButton();
}

// The controller already shows this purchase: the same kind and the same price or placement.
bool AlreadyShown(const engine::Ref<economy::PurchaseButtonController>& controller, const economy::BasePurchase& purchase) {
    auto* c = controller.Get();
    auto* shown = c ? c->GetActiveButton() : nullptr;
    const economy::BasePurchase* current = shown ? shown->Purchase().get() : nullptr;
    // From here on both purchases are of the same kind, which the static_casts below rely on. With
    // nothing on show the answer is false, so a caller may make a first offer.
    if (!current || current->PurchaseType() != purchase.PurchaseType()) return false;
    if (const auto* price = dynamic_cast<const economy::CurrencyPurchase*>(&purchase)) {
        const auto& now = static_cast<const economy::CurrencyPurchase*>(current)->currencyData;
        // Currency and quantity must both match: a shown quantity of 10 against a new one of 12
        // counts as a change.
        return now.currencyId == price->currencyData.currencyId && now.quantity == price->currencyData.quantity;
    }
    if (const auto* ad = dynamic_cast<const economy::AdPurchase*>(&purchase))
        return static_cast<const economy::AdPurchase*>(current)->adPlacement == ad->adPlacement;
    // A purchase that is neither a currency price nor an advertisement counts as changed, even
    // when the same one is on show.
    return false;
}

}  // namespace

// --- Base ---------------------------------------------------------------------------------------------

void BaseInfoView::SetInfo(BaseItem* item, bool isLevelTextRequired) {
    baseItem_ = engine::Ref<BaseItem>(item);
    const data::BaseItemDataSO* asset = item ? item->baseItemDataSO() : nullptr;
    if (auto* button = infoButton.Get()) {
        // Without an asset the button gets a default id, so the former item's id does not stay
        // behind it.
        button->SetItemId(asset ? asset->itemId : ItemId{});
        button->Show();
    }
    ShowTitleRow(true);
    std::string title = asset ? asset->itemName : std::string();
    // An item named "Axe" of tier 3 becomes "Axe (Lvl 3)".
    if (asset && isLevelTextRequired) title += " (Lvl " + std::to_string(asset->itemId.tier) + ")";
    SetText(titleText, title);
    SetDescription(asset ? asset->description : std::string());
    gameObject().SetActive(true);
    // Laid out last, so the row is measured with the new title.
    Rebuild(titleGO.Get());
}

void BaseInfoView::Hide() {
    // A view off the panel describes nothing, so none of its buttons can act on a former item.
    baseItem_ = {};
    gameObject().SetActive(false);
}

void BaseInfoView::SetTitle(const std::string& text) { SetText(titleText, text); }

std::string BaseInfoView::FixedText(data::InfoType type) const {
    return infoFixedTextDataSO ? infoFixedTextDataSO->GetDiscriptionByType(type) : std::string();
}

void BaseInfoView::SetDescription(const std::string& text) { SetText(descriptionText, text); }

void BaseInfoView::ShowTitleRow(bool on) { SetOn(titleGO, on); }

void BaseInfoView::ShowInfoButton(bool on) {
    auto* button = infoButton.Get();
    if (!button) return;
    if (on)
        button->Show();
    else
        button->Hide();
}

void BaseInfoView::Rebuild(engine::GameObject* row) {
    if (!row) return;
    if (auto* rect = engine::ui::RectTransform::Of(*row)) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// --- Default hint -------------------------------------------------------------------------------------

void DescriptionInfoView::SetInfo(BaseItem* item, bool /*isLevelTextRequired*/) {
    // The base SetInfo is not called here, as it would switch on the title row and the info button
    // and write the item's own texts.
    baseItem_ = engine::Ref<BaseItem>(item);
    ShowTitleRow(false);
    ShowInfoButton(false);
    SetDescription(FixedText(data::InfoType::Default));
}

void DescriptionInfoView::Hide() {
    BaseInfoView::Hide();
    ShowTitleRow(false);
    ShowInfoButton(false);
}

// --- Box ------------------------------------------------------------------------------------------------

void BoxInfoView::SetInfo(BaseItem* item, bool /*isLevelTextRequired*/) {
    baseItem_ = engine::Ref<BaseItem>(item);
    ShowTitleRow(true);
    SetText(titleText, TITLE);
    const auto* box = dynamic_cast<const items::BoxItem*>(item);
    // Level 0 stands for a box without a level lock, and also for an item that is not a BoxItem;
    // both get the merge hint. Level 7 gives "Opens at level 7".
    const int32_t level = box ? box->LockedUntilLevel() : 0;
    SetDescription(level > 0 ? LEVEL_LOCKED_DESCRIPTION + std::to_string(level) : DESCRIPTION);
    gameObject().SetActive(true);
}

// --- Plain items: sale and removal ----------------------------------------------------------------------

void SimpleItemInfoView::SetInfo(BaseItem* item, bool isLevelTextRequired) {
    BaseInfoView::SetInfo(item, isLevelTextRequired);
    // Clears the buttons of the former item, the undo ones included, before this item's are
    // chosen. An item without an asset therefore ends with no button at all.
    HideButtons();
    const data::BaseItemDataSO* asset = item ? item->baseItemDataSO() : nullptr;
    if (!asset) return;
    if (asset->isDeletable) {
        SetOn(deleteButton, true);
    } else if (asset->canSell) {
        auto* prices = GridItemCostManager::Instance();
        const auto price = prices ? prices->GetSellingCostData(asset->itemId) : std::nullopt;
        // The sell button comes on only with a known price, so a sellable item without one offers
        // nothing. A quantity of 5 is written as "+5".
        if (price) {
            if (auto* image = sellCurrencyImage.Get())
                if (auto* sprites = SpriteManager::Instance()) image->SetSprite(sprites->GetCurrencySprite(price->currencyId));
            SetText(sellCostText, "+" + std::to_string(price->quantity));
            SetOn(sellButton, true);
        }
    }
    // The heading is laid out after the buttons and the price are settled, so it takes their final
    // state into account.
    Rebuild(headingRect.Get());
}

void SimpleItemInfoView::Hide() {
    BaseInfoView::Hide();
    HideButtons();
}

void SimpleItemInfoView::HideButtons() {
    SetOn(deleteButton, false);
    SetOn(sellButton, false);
    SetOn(undoDeleteButton, false);
    SetOn(undoSellButton, false);
}

// SellItem and DeleteItem both begin here. A non-null result also means that BoardItemHandler
// exists, which is why they use its instance without a check of their own; keep that test if the
// conditions change.
BaseItem* SimpleItemInfoView::StartTakingOff(const engine::Ref<engine::GameObject>& button,
                                              const engine::Ref<engine::GameObject>& undoButton, data::InfoType hint) {
    // Only the item described here is taken off, whatever else was selected since.
    BaseItem* item = baseItem();
    // A second press, or a press after the item went, has nothing left to take off.
    if (!item || !BoardItemHandler::Instance() || !input::ItemSelectionHandler::IsOnBoard(item)) return nullptr;
    // The view is changed before the caller touches the board, so the undo button already stands
    // in for the pressed one when the handler takes the item.
    PlayUndoSellDeleteSound();
    SetOn(button, false);
    SetOn(undoButton, true);
    SetDescription(FixedText(hint));
    return item;
}

void SimpleItemInfoView::SellItem() {
    BaseItem* item = StartTakingOff(sellButton, undoSellButton, data::InfoType::UndoSell);
    if (!item) return;
    const engine::GameObject* from = sellButton.Get();
    // The sell button is switched off by now, but its object still exists, so its transform can be
    // passed on; without a button the handler gets null.
    BoardItemHandler::Instance()->SellItemFromBoard(*item, from ? &from->transform() : nullptr);
}

void SimpleItemInfoView::DeleteItem() {
    if (BaseItem* item = StartTakingOff(deleteButton, undoDeleteButton, data::InfoType::UndoDelete))
        BoardItemHandler::Instance()->DeleteItemFromBoard(*item);
}

void SimpleItemInfoView::UndoSellItem() {
    PlayUndoSellDeleteSound();
    SetOn(sellButton, true);
    SetOn(undoSellButton, false);
    // No item is passed: which sale is undone is up to the handler, and this view only swaps its
    // two buttons back.
    if (auto* items = BoardItemHandler::Instance()) items->UndoSellItem();
}

void SimpleItemInfoView::UndoDeleteItem() {
    PlayUndoSellDeleteSound();
    SetOn(deleteButton, true);
    SetOn(undoDeleteButton, false);
    if (auto* items = BoardItemHandler::Instance()) items->UndoDeletedItem();
}

// --- Sources --------------------------------------------------------------------------------------------

void SourceInfoView::SetInfo(BaseItem* item, bool isLevelTextRequired) {
    // The timer and both offers go off before the base switches the view on, so those of the
    // former source do not show under the new title. ActivateTimer and SetButton therefore belong
    // after SetInfo.
    ShowText(timerText, false);
    ResetButtons();
    BaseInfoView::SetInfo(item, isLevelTextRequired);
}

void SourceInfoView::Hide() {
    BaseInfoView::Hide();
    ShowText(timerText, false);
    ResetButtons();
}

void SourceInfoView::ResetButtons() {
    ResetController(buttonController);
    ResetController(adButtonController);
}

void SourceInfoView::ActivateTimer() { ShowText(timerText, true); }

// Only writes the text; the line stays hidden until ActivateTimer shows it.
void SourceInfoView::SetTimerText(platform::TimeSpan remaining) { SetText(timerText, frame::Extension::FormatString(remaining)); }

void SourceInfoView::SetButton(economy::PurchasePtr purchase, std::function<void(bool)> action) {
    // Returning here leaves whatever the controllers already show untouched.
    if (!purchase || TutorialRunning()) return;
    // Read before the purchase is moved away below. Advertisements go to their own controller and
    // every other kind to buttonController, so a price and an advertisement can stand side by
    // side.
    const bool ad = purchase->PurchaseType() == economy::PurchaseType::Ad;
    if (auto* controller = (ad ? adButtonController : buttonController).Get())
        controller->SetButton(std::move(purchase), std::move(action));
}

void SourceInfoView::RefreshPrice(economy::PurchasePtr gems, std::function<void(bool)> action) {
    // Only a price on show is refreshed: none is offered while a tutorial runs.
    auto* controller = buttonController.Get();
    // With nothing on show this does nothing, so the first price has to come through SetButton.
    // When the price is unchanged the new action is dropped and the button keeps the one it has.
    if (!gems || !controller || !controller->GetActiveButton() || AlreadyShown(buttonController, *gems)) return;
    SetButton(std::move(gems), std::move(action));
}

// --- Bubbles --------------------------------------------------------------------------------------------

void BubbleInfoView::SetInfo(BaseItem* item, bool isLevelTextRequired) {
    // The former bubble's free offer is cleared first; SetFreeAction has to follow SetInfo, or its
    // action is lost here.
    SetOn(freeButton, false);
    onFreeClickAction = nullptr;
    SourceInfoView::SetInfo(item, isLevelTextRequired);
    // The wrapped item cannot merge while it is bubbled: its own description would say it can.
    SetText(titleText, TITLE);
    SetDescription(DESCRIPTION);
    // The base laid the row out with the wrapped item's title, so it is laid out again for the
    // bubble's own.
    Rebuild(titleGO.Get());
}

void BubbleInfoView::Hide() {
    SourceInfoView::Hide();
    SetOn(freeButton, false);
    // Dropping the action releases what it captured and leaves a late click nothing to run.
    onFreeClickAction = nullptr;
}

void BubbleInfoView::SetFreeAction(std::function<void()> action) {
    onFreeClickAction = std::move(action);
    SetOn(freeButton, true);
}

void BubbleInfoView::OnFreeClick() {
    // The button goes off and the stored action is emptied before it runs, so one SetFreeAction
    // gives one pop and a second click finds nothing.
    SetOn(freeButton, false);
    // The action may free the bubble and so clear this view: it runs from a copy.
    if (auto action = std::exchange(onFreeClickAction, nullptr)) action();
}

// --- Timed chests ---------------------------------------------------------------------------------------

void SpecialChestItemInfoView::SetActionText(const std::string& text) { SetText(actionText, text); }

void SpecialChestItemInfoView::ResetButton() { ResetController(buttonController); }

void SpecialChestItemInfoView::SetOpenAction(std::function<void()> action) {
    // The button is off while the text and the action change and comes back last, so it is not on
    // show with the former action behind it.
    SetOn(openButton, false);
    ResetButton();
    SetActionText(OPEN_TEXT);
    // The open button says it: the action line is for the timer.
    DisableTimerText();
    onOpenClickAction = std::move(action);
    SetOn(openButton, true);
}

void SpecialChestItemInfoView::SetOpenButton(bool on) {
    // The purchase is cleared whether the open button goes on or off. SetButton does the reverse,
    // so opening and paying are not offered together.
    SetOn(openButton, on);
    ResetButton();
}

void SpecialChestItemInfoView::ActivateTimerText(platform::TimeSpan remaining) {
    ShowText(actionText, true);
    SetTimerText(remaining);
}

// The time shares actionText with the "Open" label and replaces it. The line itself is shown by
// ActivateTimerText, so later ticks need only this call.
void SpecialChestItemInfoView::SetTimerText(platform::TimeSpan remaining) {
    SetText(actionText, frame::Extension::FormatString(remaining));
}

void SpecialChestItemInfoView::DisableTimerText() { ShowText(actionText, false); }

void SpecialChestItemInfoView::SetButton(economy::PurchasePtr purchase, std::function<void(bool)> action) {
    // The check comes before the open button is touched: during a tutorial, or without a purchase,
    // the button stays as it was.
    if (!purchase || TutorialRunning()) return;
    SetOn(openButton, false);
    if (auto* controller = buttonController.Get()) controller->SetButton(std::move(purchase), std::move(action));
}

void SpecialChestItemInfoView::RefreshButton(economy::PurchasePtr purchase, std::function<void(bool)> action) {
    // Unlike SourceInfoView's RefreshPrice, this also makes a first offer, because AlreadyShown is
    // false when the controller shows nothing.
    if (!purchase || AlreadyShown(buttonController, *purchase)) return;
    SetButton(std::move(purchase), std::move(action));
}

void SpecialChestItemInfoView::OnOpenClick() {
    SetOn(openButton, false);
    // Runs from a copy, since the action may call SetOpenAction and replace the stored one while
    // it is running. The stored action is kept, so SetOpenButton(true) can offer the same opening
    // again without a new SetOpenAction.
    if (auto action = onOpenClickAction) action();
}

}  // namespace dunmere::board::ui
