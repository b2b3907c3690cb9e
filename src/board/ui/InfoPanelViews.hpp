// The views of the info panel, one per family of item kinds: each fills the panel's title, description
// and its own buttons for the item shown. InfoViews keeps them and shows one at a time.
//
// Life of a view: SetInfo(item, level) fills it for an item (or, for the default view, none) and
// switches it on; Hide() switches it off again. Neither keeps anything alive past the item.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/BaseItem.hpp"
#include "data/InfoFixedTextDataSO.hpp"
#include "economy/PurchaseButtonController.hpp"
#include "economy/Purchases.hpp"
#include "engine/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "platform/DateTime.hpp"

namespace dunmere::board::ui {

class InfoButton;

class BaseInfoView : public engine::Component {
public:
    // --- Scene data ---
    engine::Ref<engine::GameObject> titleGO;  // the title row
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<InfoButton> infoButton;
    std::shared_ptr<const data::InfoFixedTextDataSO> infoFixedTextDataSO;

    // The item shown, or none (also once the view is hidden).
    BaseItem* baseItem() const { return baseItem_.Get(); }

    // Remembers the item; title (with " (Lvl N)" when asked), description and the info button for its
    // chain; the view on.
    virtual void SetInfo(BaseItem* item, bool isLevelTextRequired);
    // The view off.
    virtual void Hide();
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);

protected:
    // The fixed text of a kind; empty without the texts.
    std::string FixedText(data::InfoType type) const;
    void ShowTitleRow(bool on);
    void ShowInfoButton(bool on);
    static void Rebuild(engine::GameObject* row);
    bool WantsUpdate() const override { return false; }

    engine::Ref<BaseItem> baseItem_;
};

// Name, level and description only.
class DefaultInfoView : public BaseInfoView {
public:
    static constexpr const char* KIND = "DefaultInfoView";
};

// Nothing selected: the default hint, without a title or the info button.
class DescriptionInfoView : public BaseInfoView {
public:
    static constexpr const char* KIND = "DescriptionInfoView";
    void SetInfo(BaseItem* item, bool isLevelTextRequired) override;
    void Hide() override;
};

// A box: how to open it (a box on a cell still locked by level: the level that opens it).
class BoxInfoView : public BaseInfoView {
public:
    static constexpr const char* KIND = "BoxInfoView";
    static constexpr const char* TITLE = "Box Item";
    static constexpr const char* DESCRIPTION = "Merge an item in an adjecent cell to open the box";
    inline static const std::string LEVEL_LOCKED_DESCRIPTION = "Opens at level ";  // then the level
    void SetInfo(BaseItem* item, bool isLevelTextRequired) override;
};

// A plain item: sell it (or remove it), with a one-step undo.
class SimpleItemInfoView : public BaseInfoView {
public:
    static constexpr const char* KIND = "SimpleItemInfoView";

    // --- Scene data ---
    engine::Ref<engine::ui::Text> sellCostText;
    engine::Ref<engine::ui::Image> sellCurrencyImage;
    engine::Ref<engine::GameObject> deleteButton;
    engine::Ref<engine::GameObject> sellButton;
    engine::Ref<engine::GameObject> undoDeleteButton;
    engine::Ref<engine::GameObject> undoSellButton;
    engine::Ref<engine::GameObject> headingRect;

    // A deletable item offers removal and never a sale; a sellable one its price; others no button.
    void SetInfo(BaseItem* item, bool isLevelTextRequired) override;
    void Hide() override;

    // Bound to the four buttons.
    void OnSellClick() { SellItem(); }
    void OnDeleteClick() { DeleteItem(); }
    void OnUndoSellClick() { UndoSellItem(); }
    void OnUndoDeleteClick() { UndoDeleteItem(); }

    void SellItem();
    void DeleteItem();
    void UndoSellItem();
    void UndoDeleteItem();

private:
    void HideButtons();
    // The shared first steps of a sale and a removal: the sound, the undo button and its hint; the item
    // to take off, or none when nothing is left to take.
    BaseItem* StartTakingOff(const engine::Ref<engine::GameObject>& button, const engine::Ref<engine::GameObject>& undoButton,
                             data::InfoType hint);
};

// A source: its recharge timer and, while it cools down, the price of recharging it now.
class SourceInfoView : public BaseInfoView {
public:
    static constexpr const char* KIND = "SourceInfoView";

    // --- Scene data ---
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<economy::PurchaseButtonController> buttonController;    // the gem price
    engine::Ref<economy::PurchaseButtonController> adButtonController;  // the advertisement beside it

    void SetInfo(BaseItem* item, bool isLevelTextRequired) override;
    void Hide() override;

    void ActivateTimer();
    void SetTimerText(platform::TimeSpan remaining);
    // Offers the purchase on its kind's controller, unless a tutorial is running.
    void SetButton(economy::PurchasePtr purchase, std::function<void(bool)> action);
    // Sets the gem price again only when it changed, so a press being answered keeps its caller.
    void RefreshPrice(economy::PurchasePtr gems, std::function<void(bool)> action);

private:
    void ResetButtons();
};

// A bubble: what it is, the time until it bursts and the price of freeing its item now. Until the player
// has learnt to pop one, the only offer is a free pop.
class BubbleInfoView : public SourceInfoView {
public:
    static constexpr const char* KIND = "BubbleInfoView";
    static constexpr const char* TITLE = "Bubble Item";
    static constexpr const char* DESCRIPTION = "Instantly claim your item with a pop, or let it open over time.";

    // --- Scene data ---
    engine::Ref<engine::GameObject> freeButton;

    // The wrapped item's chain behind the info button, the bubble's own title and hint, no offer yet.
    void SetInfo(BaseItem* item, bool isLevelTextRequired) override;
    void Hide() override;
    // The free button on, remembering what it does; the paid offers stay off.
    void SetFreeAction(std::function<void()> action);
    // Bound to the free button.
    void OnFreeClick();

private:
    std::function<void()> onFreeClickAction;
};

// A timed chest: its state, the open action, the timer and the price of skipping it.
class SpecialChestItemInfoView : public BaseInfoView {
public:
    static constexpr const char* KIND = "SpecialChestItemInfoView";
    static constexpr const char* OPEN_TEXT = "Open";

    // --- Scene data ---
    engine::Ref<engine::ui::Text> actionText;
    engine::Ref<engine::GameObject> openButton;
    engine::Ref<economy::PurchaseButtonController> buttonController;

    void SetActionText(const std::string& text);
    // The open button on, remembering what it does.
    void SetOpenAction(std::function<void()> action);
    void SetOpenButton(bool on);
    void ActivateTimerText(platform::TimeSpan remaining);
    void SetTimerText(platform::TimeSpan remaining);
    void DisableTimerText();
    // Unless a tutorial is running: the open button off, the purchase offered.
    void SetButton(economy::PurchasePtr purchase, std::function<void(bool)> action);
    // Offers the purchase again only when it changed (gems to a video, another price), so a press being
    // answered keeps its caller.
    void RefreshButton(economy::PurchasePtr purchase, std::function<void(bool)> action);
    // Bound to the open button.
    void OnOpenClick();

private:
    void ResetButton();
    std::function<void()> onOpenClickAction;
};

// An item chest: name and what it holds.
class ItemChestInfoView : public BaseInfoView {
public:
    static constexpr const char* KIND = "ItemChestInfoView";
};

}  // namespace dunmere::board::ui
