#include "liveops/EnergyPurchaseHandler.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "economy/EconomyNeighbours.hpp"
#include "economy/IAPManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SavedRecord.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/CoroutineRunner.hpp"
#include "liveops/ShopNeighbours.hpp"
#include "liveops/ui/EnergyOfferIcon.hpp"
#include "liveops/ui/EnergyOfferView.hpp"
#include "liveops/ui/EnergyPurchaseView.hpp"
#include "platform/Platform.hpp"

namespace dunmere::liveops {

using frame::TimeManager;
using platform::DateTime;
using platform::TimeSpan;

namespace {
// A time in year 1 is the clock before the first server answer: no day can be told from it.
bool IsKnownTime(DateTime time) { return time.Year() > 1; }
}  // namespace

void EnergyPurchaseHandler::EnergyOfferUIData::Show() const {
    if (auto* icon = offerIcon.Get()) icon->Show();
    if (auto* view = offerView.Get()) view->Show();
}

void EnergyPurchaseHandler::EnergyOfferUIData::Hide() const {
    if (auto* icon = offerIcon.Get()) icon->Hide();
    if (auto* view = offerView.Get(); view && view->IsActive()) view->Hide();
}

const data::EnergyPurchaseData& EnergyPurchaseHandler::EnergyPurchaseData() const {
    return data::RemoteAsset<data::EnergyPurchaseData>();
}

DateTime EnergyPurchaseHandler::NextMidnight(DateTime now) { return now.Date().AddDays(1); }

// --- Life cycle ---

void EnergyPurchaseHandler::OnManagerAwake() {
    Load();
    const DateTime now = TimeManager::Now();
    if (IsKnownTime(now)) CheckDayAtStart(now);
}

void EnergyPurchaseHandler::Start() {
    if (auto* time = TimeManager::Instance()) time->RegisterTimerTickEvent(this, &EnergyPurchaseHandler::OnTimerTick);
    if (auto* game = frame::GameManager::Instance()) {
        game->RegisterOnPostMetaLoad(this, "energyOfferIcon", [this] { OnReturnToTown(); });
        game->RegisterOnPreGameplayLoad(this, "energyOfferIcon", [this] { OnBoardLoading(); });
    }
    PickActiveOffer();
}

void EnergyPurchaseHandler::OnManagerDestroy() {
    if (auto* time = TimeManager::Instance()) time->DeRegisterTimerTickEvent(this, &EnergyPurchaseHandler::OnTimerTick);
}

// --- The saved record ---

void EnergyPurchaseHandler::Load() {
    auto loaded = frame::SavedRecord::Load<EnergyPurchasePlayerData>(PLAYER_DATA_KEY, "The saved energy purchase",
                                                                     std::string(PLAYER_DATA_KEY) + "_Backup");
    hasStoredRecord_ = !frame::PlayerPrefsHelper::GetString(PLAYER_DATA_KEY, "").empty();
    playerData = std::move(loaded.record);
    dayChecked_ = false;
}

void EnergyPurchaseHandler::Save() const {
    frame::PlayerPrefsHelper::SetString(PLAYER_DATA_KEY, platform::ToJsonText(playerData));
}

// The day's reset when the game starts: a record whose day has passed starts the new day afresh, the
// energy offer's purchases included. A new record gets its first day's end and is saved at its first change.
void EnergyPurchaseHandler::CheckDayAtStart(DateTime now) {
    dayChecked_ = true;
    if (!hasStoredRecord_) {
        playerData.nextRefreshTime = NextMidnight(now);
        return;
    }
    if (playerData.nextRefreshTime >= now) return;
    playerData.byGemsPurchaseIndex = 0;
    playerData.purchases = 0;
    playerData.nextRefreshTime = NextMidnight(now);
    Save();
}

// --- The ladder ---

std::optional<data::GemEnergyData> EnergyPurchaseHandler::GetCurrentGemEnergyData() const {
    const auto& ladder = EnergyPurchaseData().gemEnergyDatas;
    if (ladder.empty()) return std::nullopt;
    const size_t index = size_t(std::max(0, playerData.byGemsPurchaseIndex));
    return ladder[std::min(index, ladder.size() - 1)];
}

void EnergyPurchaseHandler::OnEnergyPurchaseGems() {
    ++playerData.byGemsPurchaseIndex;
    Save();
}

void EnergyPurchaseHandler::OnTimerTick(DateTime time) {
    if (!IsKnownTime(time)) return;
    // The clock may only become known after the handler woke (the first server answer came later).
    if (!dayChecked_) CheckDayAtStart(time);
    if (playerData.nextRefreshTime.Subtract(time) > TimeSpan::FromSeconds(1)) return;
    // A new day: the ladder and the energy offer's purchases start afresh, and the new day's offer (its
    // weekday may differ) is picked; its icon shows at the next return to the town.
    playerData.byGemsPurchaseIndex = 0;
    playerData.purchases = 0;
    // The tick fires up to a second before midnight: counting the next day's end from the midnight about to
    // begin keeps the following tick from resetting the new day a second time.
    playerData.nextRefreshTime = NextMidnight(std::max(time, playerData.nextRefreshTime));
    Save();
    DropActiveOffer();
    PickActiveOffer();
}

// --- The energy offer ---

void EnergyPurchaseHandler::PickActiveOffer() {
    const platform::DayOfWeek today = platform::Platform::Clock().LocalDayOfWeek();
    const auto& offers = EnergyPurchaseData().energyIAPOfferDatas;
    const auto active = std::find_if(offers.begin(), offers.end(), [today](const data::EnergyIAPOfferData& offer) {
        return std::find(offer.dayOfWeeks.begin(), offer.dayOfWeeks.end(), today) != offer.dayOfWeeks.end();
    });
    if (active == offers.end()) return;
    const auto ui = std::find_if(iAPOfferUIDatas.begin(), iAPOfferUIDatas.end(),
                                 [id = active->offerId](const EnergyOfferUIData& d) { return d.offerId == id; });
    if (ui == iAPOfferUIDatas.end()) {
        spdlog::error("energy offer {}: no icon and popup are set up for it; it is not offered", active->offerId);
        return;
    }
    if (playerData.purchases >= active->maxPurchases) return;
    activeOfferData = *active;
    activeOfferUI = *ui;
}

void EnergyPurchaseHandler::DropActiveOffer() {
    if (activeOfferUI) activeOfferUI->Hide();
    activeOfferData.reset();
    activeOfferUI.reset();
}

void EnergyPurchaseHandler::OnReturnToTown() {
    if (activeOfferUI)
        if (auto* icon = activeOfferUI->offerIcon.Get()) icon->Show();
}

void EnergyPurchaseHandler::OnBoardLoading() {
    if (activeOfferUI)
        if (auto* icon = activeOfferUI->offerIcon.Get()) icon->Hide();
}

void EnergyPurchaseHandler::ShowActiveEnergyOffer() {
    if (!activeOfferUI) return;
    if (auto* view = activeOfferUI->offerView.Get()) view->Show();
}

void EnergyPurchaseHandler::OnOfferPurchase() {
    ++playerData.purchases;
    if (activeOfferData && playerData.purchases >= activeOfferData->maxPurchases) DropActiveOffer();
    Save();
}

int EnergyPurchaseHandler::ActiveOfferMaxPurchaseCount() {
    const auto* handler = Instance();
    return handler && handler->activeOfferData ? handler->activeOfferData->maxPurchases : 0;
}

int EnergyPurchaseHandler::ActiveOfferPurchases() {
    const auto* handler = Instance();
    return handler ? handler->playerData.purchases : 0;
}

void EnergyPurchaseHandler::DestroyActiveOfferUI() {
    if (!activeOfferUI) return;
    if (auto* registry = frame::ui::MainUIManager::Instance()) registry->RemoveView(activeOfferUI->offerView.Get());
    if (auto* icon = activeOfferUI->offerIcon.Get()) icon->DestroyGameObject();
    if (auto* view = activeOfferUI->offerView.Get()) view->DestroyGameObject();
    activeOfferUI.reset();
}

void EnergyPurchaseHandler::BuyEnergyOffer(const std::string& productId, engine::Vec3 from) {
    economy::EconomyNeighbours::CheckNetConnection([productId, from] {
        auto* store = economy::IAPManager::Instance();
        if (!store) return spdlog::info("OnPurchaseFail: {}", productId);
        economy::EconomyNeighbours::IAPAttempt(productId);
        // The grant needs neither the popup nor the offer: a purchase that finishes after either has gone (the
        // popup closed, the day ended, the cap reached by another purchase) still gives what was paid for.
        store->PurchaseProduct(
            productId,
            [productId, from] {
                GrantProduct(productId, from);
                economy::EconomyNeighbours::IAPSuccess(productId);
                if (auto* handler = Instance()) handler->OnOfferPurchase();
            },
            [productId] {
                economy::EconomyNeighbours::IAPFail(productId);
                spdlog::info("OnPurchaseFail: {}", productId);
            });
    });
}

void EnergyPurchaseHandler::GrantProduct(const std::string& productId, engine::Vec3 from) {
    const auto* store = economy::IAPManager::Instance();
    const economy::RewardList* rewards = store ? store->productContents.Find(productId) : nullptr;
    if (!rewards) return spdlog::error("energy offer product '{}' has no content to give", productId);
    for (const auto& reward : *rewards) {
        if (const auto* currency = dynamic_cast<const economy::CurrencyRewardData*>(reward.get())) {
            ShopNeighbours::GiveCurrencyWithFlight(*currency, from);
            continue;
        }
        reward->GiveReward();
    }
}

// --- The energy popup ---

ui::EnergyPurchaseView* EnergyPurchaseHandler::PurchaseView() const {
    const auto* registry = frame::ui::MainUIManager::Instance();
    return registry ? registry->GetView<ui::EnergyPurchaseView>() : nullptr;
}

void EnergyPurchaseHandler::ShowEnergyPurchaseView() {
    if (lockedEnergyFlow) return;
    lockedEnergyFlow = true;
    StartRoutine(frame::CoroutineRunner::WaitTime(LOCK_SECONDS, [self = engine::Ref<EnergyPurchaseHandler>(this)] {
        if (auto* handler = self.Get()) handler->lockedEnergyFlow = false;
    }));
    auto* view = PurchaseView();
    if (!view) return spdlog::error("the energy purchase popup is not in the scene");
    view->ShowWithCloseAction([] {
        if (auto* handler = Instance()) handler->ShowActiveEnergyOffer();
    });
}

}  // namespace dunmere::liveops
