/*
 * Draws, keeps, renews and sells the deals around one saved record. Start-up waits for the unlock
 * level, then Initialize loads the record, subscribes to the timer and shows the result. Expiry,
 * renewals by currency or advertisement and a reset all run RefreshData, which draws, restarts the
 * clock and saves, and then SetDealView, which pushes the new set to the section. A section can
 * register before or after start-up; isInitialized decides whether it is filled at once or hidden
 * until then.
 */
#include "liveops/hotsale/HotSaleManager.hpp"

#include <spdlog/spdlog.h>

#include "board/GridItemCostManager.hpp"
#include "economy/AdPlacement.hpp"
#include "economy/EconomyRandom.hpp"
#include "economy/ads/AdLimitManager.hpp"
#include "economy/currency/XP.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SavedRecord.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/hotsale/HotSaleSelection.hpp"
#include "liveops/hotsale/HotSaleView.hpp"
#include "orders/OrdersPlayerData.hpp"
#include "services/AnalyticsEvents.hpp"
#include "town/discovery/DiscoveryManager.hpp"

namespace dunmere::liveops::hotsale {

namespace {
int StoredLevel() {
    const auto* level = frame::DataManager::Level();
    return level ? level->Value() : 0;
}
}  // namespace

// --- Start-up ----------------------------------------------------------------------------------------------

void HotSaleManager::OnFirstFrame() {
    // IsLocked adds one to the stored value: with unlockAt 5, a stored 3 is locked (4 < 5) and a
    // stored 4 is open.
    if (!IsLocked(StoredLevel())) {
        Initialize();
        return;
    }
    if (hotSaleView) hotSaleView->gameObject().SetActive(false);
    if (auto* level = frame::DataManager::Level())
        level->RegisterOnCurrencyChangeEvent(this, "hotsale", [this](int value) { OnLevelChange(value); });
}

void HotSaleManager::OnLevelChange(int level) {
    // The flag keeps a repeated level event from loading and subscribing a second time.
    if (isInitialized || IsLocked(level)) return;
    if (auto* xp = frame::DataManager::Level()) xp->RemoveOnCurrencyChangeEvent(this, "hotsale");
    Initialize();
}

void HotSaleManager::Initialize() {
    // The record comes before the subscriptions: its default end time is MinValue, which a tick
    // would take as expired and answer by drawing and saving over the stored deals.
    Load();
    if (auto* time = frame::TimeManager::Instance()) {
        time->RegisterTimerTickEvent(this, &HotSaleManager::OnTimerTick);
        time->RegisterOnTimerPause(this, &HotSaleManager::OnTimerPause);
    }
    SetDealView();
}

void HotSaleManager::Load() {
    auto loaded = frame::SavedRecord::Load<HotSalePlayerData>(HOT_SALE_KEY, "The saved hot sale", "HotSalePlayerData_Corrupt");
    const bool stored = frame::PlayerPrefsHelper::HasKey(HOT_SALE_KEY);
    hotSalePlayerData = std::move(loaded.record);
    // Stored deals that still have time are kept as they are; with no stored record, or at or past
    // the end time, a new set is drawn and the advertisement count starts again.
    if (stored && frame::TimeManager::Now() < hotSalePlayerData.endTime) return;
    hotSalePlayerData.adRefreshCount = 0;
    RefreshData();
}

void HotSaleManager::SaveData() const { frame::PlayerPrefsHelper::SetString(HOT_SALE_KEY, platform::ToJsonText(hotSalePlayerData)); }

void HotSaleManager::OnTimerPause(bool paused, platform::TimeSpan) {
    // On resume the expiry is checked at once instead of at the next tick, so deals that ran out
    // during the pause are replaced right away.
    if (!paused && !IsLocked(StoredLevel())) OnTimerTick(frame::TimeManager::Now());
}

// --- Drawing -----------------------------------------------------------------------------------------------

std::vector<board::ItemId> HotSaleManager::CollectOrderItems() const {
    std::vector<board::ItemId> asked;
    // Until the player data is loaded the list stays empty, and the draw relies on the discovered
    // categories alone.
    if (auto* data = frame::DataManager::Instance(); data && data->IsLoaded())
        orders::ForEachOpenOrderRecord(frame::DataManager::GameplayData(), [&](orders::OrderPlayerData& order) {
            asked.insert(asked.end(), order.orderItems.begin(), order.orderItems.end());
        });
    return HotSaleSelection::OrderItems(hotSaleData, asked);
}

std::vector<int> HotSaleManager::UnlockedCategories() const {
    std::vector<int> categories;
    const auto* discovery = town::discovery::DiscoveryManager::Instance();
    if (!discovery) return categories;
    for (const auto& category : hotSaleData.hotsaleItemTiers)
        if (discovery->IsCategoryDiscovered(category.categoryId)) categories.push_back(category.categoryId);
    return categories;
}

std::optional<economy::CurrencyRewardData> HotSaleManager::DealPrice(board::ItemId itemId) const {
    const auto* costs = board::GridItemCostManager::Instance();
    const HotSaleCategory* category = hotSaleData.Category(itemId.categoryId);
    auto price = costs ? costs->GetBuyCostData(itemId) : std::nullopt;
    // A price of zero or less counts as no price, so the draw skips the item instead of offering
    // it for free.
    if (!price || price->quantity <= 0) return std::nullopt;
    // For a coin category the gem price is converted: 7 gems at 10 coins per gem make 70 coins. A
    // factor below 1 counts as 1, so the price cannot fall to zero or below.
    if (category && category->currencyId == HotSaleData::COIN_ID)
        return economy::CurrencyRewardData(HotSaleData::COIN_ID, price->quantity * std::max(1, hotSaleData.coinsPerGem));
    return price;
}

void HotSaleManager::RefreshData() {
    orderItems = CollectOrderItems();
    unlockedItems = UnlockedCategories();
    hotSalePlayerData.dealPlayerDatas = HotSaleSelection::SelectSaleItems(
        hotSaleData, orderItems, unlockedItems, [](int min, int max) { return economy::RandomRange(min, max); },
        [this](board::ItemId id) { return DealPrice(id).has_value(); });
    if (hotSalePlayerData.dealPlayerDatas.size() < size_t(HotSaleSelection::DEAL_COUNT))
        spdlog::info("hot sale: only {} deals could be drawn from the orders and the discovered categories",
                     hotSalePlayerData.dealPlayerDatas.size());
    // The time runs from now, not from the old end: a draw at 10:07 with 240 minutes ends at
    // 14:07, also after an early renewal. It is set before the save, which stores it with the new
    // deals.
    hotSalePlayerData.endTime = frame::TimeManager::Now().AddMinutes(hotSaleData.refreshTime);
    SaveData();
}

std::vector<board::ItemId> HotSaleManager::DealItems() const {
    std::vector<board::ItemId> items;
    for (const auto& deal : hotSalePlayerData.dealPlayerDatas) items.push_back(deal.itemId);
    return items;
}

// --- Showing and timing ------------------------------------------------------------------------------------

void HotSaleManager::SetView(HotSaleView* view) {
    hotSaleView = engine::Ref<HotSaleView>(view);
    if (!view) return;
    if (isInitialized)
        SetDealView();
    else
        view->gameObject().SetActive(false);
}

HotSaleView* HotSaleManager::View() const { return hotSaleView.Get(); }

void HotSaleManager::SetDealView() {
    // Set even when no section is registered, so that one registering later is filled by SetView
    // at once.
    isInitialized = true;
    auto* view = hotSaleView.Get();
    if (!view) return;
    view->SetView(hotSalePlayerData.dealPlayerDatas, refreshCost());
    view->SetTimer(GetRemainingTime());
    view->gameObject().SetActive(true);
}

void HotSaleManager::OnTimerTick(platform::DateTime time) {
    // The cast drops the fraction, so 0.9 seconds left becomes 0 and the deals are renewed on this
    // tick.
    const auto secondsLeft = static_cast<long long>((hotSalePlayerData.endTime - time).TotalSeconds());
    if (secondsLeft <= 0) {
        hotSalePlayerData.adRefreshCount = 0;
        RefreshData();
        SetDealView();
        return;
    }
    if (auto* view = hotSaleView.Get()) view->SetTimer(GetRemainingTime());
}

platform::TimeSpan HotSaleManager::GetRemainingTime() const { return hotSalePlayerData.endTime - frame::TimeManager::Now(); }

economy::CurrencyRewardData HotSaleManager::refreshCost() const {
    return economy::CurrencyRewardData(hotSaleData.refreshCurrencyId, hotSaleData.refreshPrice);
}

// --- Renewals and sales ------------------------------------------------------------------------------------

void HotSaleManager::RefreshDealByCurrency() {
    services::ResourceAnalytics::ResourceEvent_Sink(refreshCost(), "Shop", "Hot Sale Refresh");
    RefreshData();
    SetDealView();
}

void HotSaleManager::RefreshDealByAd() {
    if (auto* limits = economy::ads::AdLimitManager::Instance()) limits->OnAdWatched(economy::AdPlacement::HotSaleRefresh);
    services::AdAnalytics::RewardClaimed("HotSaleRefresh");
    // Counted before RefreshData, whose save then includes the new count.
    ++hotSalePlayerData.adRefreshCount;
    RefreshData();
    SetDealView();
}

void HotSaleManager::ResetAllDeal() {
    RefreshData();
    SetDealView();
}

bool HotSaleManager::SellDeal(size_t slot) {
    auto& deals = hotSalePlayerData.dealPlayerDatas;
    if (slot >= deals.size() || !deals[slot].IsDealPurchasable()) return false;
    HotSaleSlotData& deal = deals[slot];
    if (const auto price = DealPrice(deal.itemId)) services::ResourceAnalytics::ResourceEvent_Sink(*price, "Shop", "Hot Sale Purchase");
    auto reward = std::make_shared<economy::ItemRewardData>(deal.itemId, 1);
    reward->GiveReward();
    // The stock drops before the save, so a reload finds the deal sold: from the drawn stock of 1
    // it goes to 0, and a second sale of the slot is refused.
    --deal.remainStock;
    SaveData();
    if (auto* registry = frame::ui::MainUIManager::Instance())
        if (auto* success = registry->GetView<economy::ui::PurchaseSuccessView>()) success->Show(economy::RewardList{reward}, {});
    return true;
}

}  // namespace dunmere::liveops::hotsale
