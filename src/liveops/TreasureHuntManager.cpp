/*
 * Keeps the day's chain of cards in playerData and sells it from the front: the first card's
 * rewards are given, the card is erased and the record is saved. Initialise loads or renews the
 * record, registers the store claims and then builds the views if the hunt runs today. The record
 * must be loaded before the claims, because a held store purchase is compared with the head card.
 * While the level is too low, Initialise just listens for level changes and is run again from
 * there. A new set is chosen only during loading, so a chain stays in place when its day ends
 * during play.
 */
#include "liveops/TreasureHuntManager.hpp"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "data/RemoteTuning.hpp"
#include "economy/IAPManager.hpp"
#include "economy/Purchases.hpp"
#include "economy/currency/XP.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "frame/DataManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SavedRecord.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/util/Constants.hpp"
#include "liveops/ui/TreasureHuntButton.hpp"
#include "liveops/ui/TreasureHuntEndView.hpp"
#include "liveops/ui/TreasureHuntView.hpp"
#include "liveops/ui/TreasureHuntViews.hpp"
#include "services/AnalyticsConstants.hpp"
#include "services/AnalyticsEvents.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/PruxaEngineAnalytics.hpp"
#include "town/AreaManager.hpp"

namespace dunmere::liveops {

using frame::PrefsConstant;
using platform::DateTime;

namespace {
const data::TreasureHuntConfigData& Config() { return data::RemoteAsset<data::TreasureHuntConfigData>(); }
int StoredLevel() {
    const auto* level = frame::DataManager::Level();
    // A missing level object counts as level 0.
    return level ? level->Value() : 0;
}
constexpr const char* UNLOCK_SEQUENCE_KEY = "TreasureHuntManager";
}  // namespace

// Midnight of the next day less one tick: 14:30 on a Monday gives the last tick of that Monday, so
// the whole day still belongs to its set.
DateTime TreasureHuntManager::EndOfDay(DateTime now) { return now.Date().AddDays(1).AddTicks(-1); }

ui::TreasureHuntButton* TreasureHuntManager::TreasureHuntButton() {
    auto* manager = Instance();
    return manager ? manager->treasureHuntButton.Get() : nullptr;
}

bool TreasureHuntManager::IsEventRunning() const {
    // The weekday is not part of this test; Initialise asks IsTodayEventDay separately.
    return Config().isEnable && treasureHuntAllSetSO.IsPlayable() && !IsLocked(StoredLevel());
}

// The stored level counts from 0 and unlockAt from 1. With unlockAt 5, a stored 3 gives 4 < 5 and
// is locked, while a stored 4 gives 5 < 5 and is open.
bool TreasureHuntManager::IsLocked(int level) { return level + 1 < Config().unlockAt; }

bool TreasureHuntManager::IsTodayEventDay() {
    const auto& days = Config().dayOfWeeks;
    return std::find(days.begin(), days.end(), frame::TimeManager::Now().DayOfWeek()) != days.end();
}

int TreasureHuntManager::GetCurrentRemainingCardsLength() const {
    // With nine cards left this gives 6, with two left it gives 2. GetCurrentCardData relies on it
    // to keep its end iterator inside the list.
    return std::min<int>(VISIBLE_CARDS, static_cast<int>(playerData.treasureData.cardDatas.size()));
}

std::vector<TreasureHuntCardPlayerData> TreasureHuntManager::GetCurrentCardData() const {
    const auto& cards = playerData.treasureData.cardDatas;
    return {cards.begin(), cards.begin() + GetCurrentRemainingCardsLength()};
}

bool TreasureHuntManager::IsAllRewardClaimInCurrentSet() const { return playerData.treasureData.cardDatas.empty(); }

const TreasureHuntCardPlayerData* TreasureHuntManager::GetThirdCardData() const {
    const auto& cards = playerData.treasureData.cardDatas;
    // The index is 5, the last visible place, whatever the method's name suggests. The pointer
    // leads into the saved list, so it must not be kept across a purchase or a change of set,
    // which erase or replace the cards.
    return cards.size() >= static_cast<size_t>(VISIBLE_CARDS) ? &cards[VISIBLE_CARDS - 1] : nullptr;
}

economy::PurchasePtr TreasureHuntManager::GetPurchaseData(TreasureHuntPurchaseType purchaseType) const {
    // Each call makes a new advertisement purchase, whereas the other kinds share the object held
    // by the content.
    if (purchaseType == TreasureHuntPurchaseType::AdWatch)
        return std::make_shared<economy::AdPurchase>(economy::AdPlacement::TreasureHunt);
    const auto it = treasureHuntAllSetSO.purchaseDatas.find(purchaseType);
    return it == treasureHuntAllSetSO.purchaseDatas.end() ? nullptr : it->second;
}

// Moves the chain on without giving anything; GrantHeadCard gives the rewards before calling it.
// An empty chain returns early, so nothing is counted, reported or saved twice for a finished set.
void TreasureHuntManager::OnCardPurchaseSuccess() {
    auto& cards = playerData.treasureData.cardDatas;
    if (cards.empty()) return;
    cards.erase(cards.begin());
    // Raised before the report, so the first card of a set is reported as 1.
    ++playerData.lastCollectedCardIndex;
    services::TreasureHuntAnalytics::TreasureHuntClaim(playerData.currentSetIndex, playerData.lastCollectedCardIndex);
    if (cards.empty()) {
        services::TreasureHuntAnalytics::TreasureHuntComplete(playerData.currentSetIndex);
        playerData.isCurrentSetComplete = true;
    }
    // One save after the changes, so the shortened chain, the count and the completion flag are
    // written together.
    SaveData();
}

economy::RewardList TreasureHuntManager::GrantHeadCard(int secondsLeft) {
    auto& cards = playerData.treasureData.cardDatas;
    if (cards.empty()) return {};
    // Kind and rewards are taken out first, because OnCardPurchaseSuccess erases this card;
    // afterwards the front would be the next card, or there would be none.
    const TreasureHuntPurchaseType kind = cards.front().purchaseType;
    const economy::RewardList rewards = cards.front().GetRewardDatas();
    for (const auto& reward : rewards)
        if (reward) reward->GiveReward();
    services::ResourceAnalytics::ResourceEvent_Source(rewards, services::ResourceEventItemType::LiveOps,
                                                      services::ResourceSourceItemId::TreasureHunt);
    if (auto* publisher = services::AnalyticsManager::PruxaEngineAnalytics())
        publisher->RecordTreasurHuntPurchaseEvent(kind, rewards, secondsLeft);
    OnCardPurchaseSuccess();
    return rewards;
}

bool TreasureHuntManager::ClaimStoreCard(const platform::store::Product& product) {
    const auto& cards = playerData.treasureData.cardDatas;
    if (cards.empty()) return false;
    // The cast gives null both for a missing purchase and for a kind not paid through the store,
    // so a free card at the head refuses any product.
    const auto purchase = std::dynamic_pointer_cast<const economy::IAPPurchase>(GetPurchaseData(cards.front().purchaseType));
    if (!purchase || purchase->productId != product.definition.id) {
        spdlog::warn("A purchase of '{}' is not the treasure card that is up; it stays with the store", product.definition.id);
        return false;
    }
    // Rounds down on both sides of the day's end: 90.7 seconds left gives 90, and half a second
    // past the end gives -1, where the cast alone would give 0.
    GrantHeadCard(static_cast<int>(std::floor((EndTime() - frame::TimeManager::Now()).TotalSeconds())));
    return true;
}

// The store cards' products are claimed by the hunt, and a purchase the store still holds (the game was
// killed after it completed) is given now.
void TreasureHuntManager::ClaimStoreCards() {
    auto* store = economy::IAPManager::Instance();
    for (const auto& [kind, purchase] : treasureHuntAllSetSO.purchaseDatas) {
        const auto iap = std::dynamic_pointer_cast<const economy::IAPPurchase>(purchase);
        if (!iap) continue;
        // The claim is registered even when there is no store object yet. It finds the hunt when
        // it is called instead of capturing this, so a claim that comes after the manager has gone
        // returns false.
        economy::IAPManager::SetClaim(iap->productId, [](const platform::store::Product& product) {
            auto* hunt = Instance();
            return hunt && hunt->ClaimStoreCard(product);
        });
        // Held purchases come after SetClaim, so that the product's claim is in place when the
        // purchase is handed on.
        if (!store) continue;
        for (const auto& pending : store->PendingPurchases())
            if (pending.definition.id == iap->productId) store->GrantPendingPurchase(iap->productId);
    }
}

void TreasureHuntManager::OnTreasureHuntEnd() {
    // The three references stay empty if CreateViews never built the views, and then there is
    // nothing to hide.
    if (auto* button = treasureHuntButton.Get()) button->ActiveButton(false);
    if (auto* view = treasureHuntView.Get(); view && view->IsActive()) view->Hide();
    if (auto* view = treasureHuntEndView.Get(); view && view->IsActive()) view->Hide();
}

void TreasureHuntManager::SaveData() {
    frame::PlayerPrefsHelper::SetString(PrefsConstant::TreasureHuntPrefs, platform::ToJsonText(playerData));
}

void TreasureHuntManager::Initialise(bool isLevelChange) {
    if (!treasureHuntAllSetSO.IsPlayable()) {
        // Cards with no way to pay, or no card at all, would leave the player stuck in the chain.
        spdlog::error("The treasure hunt's content has no playable set ({}); the hunt stays off",
                      treasureHuntAllSetSO.errors.empty() ? "a card kind without its purchase" : treasureHuntAllSetSO.errors.front());
        return;
    }
    if (IsLocked(StoredLevel())) {
        if (auto* level = frame::DataManager::Level()) level->RegisterOnCurrencyChangeEvent(this, &TreasureHuntManager::OnLevelChange);
        return;
    }
    // LoadData takes the first set and divides by the number of sets, so it depends on the
    // IsPlayable check above, which refuses empty content.
    LoadData();
    // Done before the enable and weekday tests, so a store purchase still held for the head card
    // can be given on a day when the hunt is not shown.
    ClaimStoreCards();
    // Content and level were already checked above; what IsEventRunning adds here is the remote
    // enable switch.
    if (!IsEventRunning() || !IsTodayEventDay()) return;
    CreateViews();
    if (isLevelChange && !IsAllRewardClaimInCurrentSet()) Announce();
}

void TreasureHuntManager::OnLevelChange(int level) {
    if (IsLocked(level)) return;
    // Removed before Initialise runs, so later level-ups do not start the hunt again. Initialise
    // tests the stored level itself and would register the listener anew if that were still too
    // low.
    if (auto* playerLevel = frame::DataManager::Level()) playerLevel->RemoveOnCurrencyChangeEvent(this, &TreasureHuntManager::OnLevelChange);
    Initialise(true);
}

void TreasureHuntManager::LoadData() {
    const std::string key = PrefsConstant::TreasureHuntPrefs;
    // No record yet: the default index 0 matches the first set, which is stored with today's end,
    // so SelectNextSet is not needed.
    if (frame::PlayerPrefsHelper::GetString(key).empty()) {
        playerData = {};
        playerData.endTime = EndOfDay(frame::TimeManager::Now());
        playerData.treasureData = TreasureHuntSetPlayerData::FromSet(treasureHuntAllSetSO.treasureHuntDatas.front());
        SaveData();
        return;
    }
    auto loaded = frame::SavedRecord::Load<TreasureHuntPlayerData>(key, "The saved treasure hunt", key + "_Backup");
    playerData = std::move(loaded.record);
    const int sets = static_cast<int>(treasureHuntAllSetSO.treasureHuntDatas.size());
    if (playerData.currentSetIndex < 0 || playerData.currentSetIndex >= sets) {
        // The designers removed sets: the cycle goes on from its start.
        spdlog::warn("The saved treasure hunt names set {} of {}; the cycle starts again", playerData.currentSetIndex, sets);
        // SelectNextSet adds one and wraps, so the last index leads to the first set: with 3 sets,
        // a saved 4 becomes 2, and (2 + 1) % 3 is 0. The end time is reset so that the check below
        // renews the set.
        playerData.currentSetIndex = sets - 1;
        playerData.endTime = DateTime();
    }
    // One step per load, however long the player was away: after three missed days the cycle moves
    // on by one set, not three.
    if (playerData.endTime < frame::TimeManager::Now()) SelectNextSet();
}

void TreasureHuntManager::SelectNextSet() {
    const auto& sets = treasureHuntAllSetSO.treasureHuntDatas;
    playerData.isCurrentSetComplete = false;
    playerData.lastCollectedCardIndex = 0;
    playerData.currentSetIndex = (playerData.currentSetIndex + 1) % static_cast<int>(sets.size());
    playerData.endTime = EndOfDay(frame::TimeManager::Now());
    // The old chain is replaced whole, so cards not bought by then are gone.
    playerData.treasureData = TreasureHuntSetPlayerData::FromSet(sets[playerData.currentSetIndex]);
    SaveData();
}

void TreasureHuntManager::CreateViews() {
    // The button marks that the views exist, so another call neither builds them nor adds them to
    // the registry a second time.
    if (treasureHuntButton) return;
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* home = registry ? registry->GetView<frame::ui::HomeView>() : nullptr;
    if (!registry || !home) {
        spdlog::warn("The treasure hunt has no town screen to show on");
        return;
    }
    const ui::TreasureHuntViews views = ui::TreasureHuntViews::Build(*registry, *home);
    treasureHuntButton = views.button;
    treasureHuntView = views.view;
    treasureHuntEndView = views.endView;
    if (auto* button = treasureHuntButton.Get()) {
        button->ActiveButton(true);
        home->AddRightSideIcon(button->gameObject());
    }
    registry->AddNewView(treasureHuntView.Get());
    registry->AddNewView(treasureHuntEndView.Get());
}

void TreasureHuntManager::Announce() {
    engine::Ref<TreasureHuntManager> self(this);
    // The reference is passed as a parameter because a coroutine copies its parameters into its
    // own frame, while captures stay in the lambda object, a temporary that is gone before the
    // first wait ends. Do not turn it into a capture. As the manager may go during a wait, the
    // reference is asked again before use.
    StartRoutine([](engine::Ref<TreasureHuntManager> self) -> engine::Routine {
        co_await engine::WaitSeconds{ANNOUNCE_DELAY_SECONDS};
        auto* area = town::AreaManager::Instance();
        // If the town has an unlock sequence to play, the view opens when that ends. Otherwise a
        // second wait follows, so the view opens about 2 seconds after the announcement began.
        if (area && area->CanPlayAreaUnlockSequence()) {
            area->RegisterOnUnlockSequenceEnd(UNLOCK_SEQUENCE_KEY, [self] {
                if (auto* area = town::AreaManager::Instance()) area->UnregisterOnUnlockSequenceEnd(UNLOCK_SEQUENCE_KEY);
                if (auto* manager = self.Get()) manager->ShowHuntView();
            });
            co_return;
        }
        co_await engine::WaitSeconds{ANNOUNCE_DELAY_SECONDS};
        if (auto* manager = self.Get()) manager->ShowHuntView();
    }(self));
}

void TreasureHuntManager::ShowHuntView() {
    // Announce is also started when CreateViews found no town screen; the reference is then empty
    // and nothing opens.
    if (auto* view = treasureHuntView.Get()) view->Show();
}

}  // namespace dunmere::liveops
