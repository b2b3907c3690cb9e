/*
 * Keeps two stores in step: playerData, the saved windows by offer id as text, and
 * activeOfferUICache, the popups and buttons made for them in this launch. UpdateActiveOffersData
 * opens or clears windows from config, level and weekday, and UpdateActiveOffersCaches then makes
 * the missing views, so the two run in that order at start-up and on each arrival in the town or
 * on the board. The tick clears both stores when a window ends. A store answer enters at
 * OnStorePurchaseResult, which counts, grants and reports the purchase, then closes the popup or
 * makes the sold-out check itself.
 */
#include "liveops/offers/IAPOfferManager.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "economy/EconomyNeighbours.hpp"
#include "economy/currency/XP.hpp"
#include "economy/ui/EconomyPopups.hpp"
#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "frame/GameManager.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/SavedRecord.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/offers/DynamicIAPOfferButton.hpp"
#include "liveops/offers/DynamicIAPOfferView.hpp"
#include "liveops/offers/OfferEvents.hpp"
#include "orders/OrderServices.hpp"
#include "platform/Platform.hpp"

namespace dunmere::liveops::offers {

namespace {
// Accepts null, so callers can pass on whatever a Ref or a maker gave them.
void DestroyObject(engine::Component* part) {
    if (!part) return;
    part->gameObject().SetActive(false);
    part->gameObject().Destroy();
}
}  // namespace

// --- Start-up and saving -----------------------------------------------------------------------------------

void IAPOfferManager::OnFirstFrame() {
    // The record must be read first: on an empty playerData the next call would open fresh windows
    // with 0 purchases for offers already running.
    Load();
    UpdateActiveOffersData();
    UpdateActiveOffersCaches();
    if (auto* game = frame::GameManager::Instance()) {
        game->RegisterOnPostMetaLoad(this, "offers", [this] { OnPostMetaLoad(); });
        game->RegisterOnPreGameplayLoad(this, "offers", [this] { OnPreGameplayLoad(); });
        game->RegisterOnPostGameplayLoad(this, "offers", [this] { OnPostGameplayLoad(); });
    }
    if (auto* time = frame::TimeManager::Instance()) time->RegisterTimerTickEvent(this, &IAPOfferManager::OnTimerTick);
}

// Only the views go; playerData is not touched, so the windows and their counts outlive them.
void IAPOfferManager::OnManagerDestroy() {
    for (auto& [id, ui] : activeOfferUICache) {
        DestroyObject(ui.offerButton.Get());
        DestroyObject(ui.boardButton.Get());
        DestroyObject(ui.offerView.Get());
    }
    activeOfferUICache.clear();
}

void IAPOfferManager::Load() {
    playerData = frame::SavedRecord::Load<IAPOffersPlayerData>(IAP_OFFERS_KEY, "The saved timed offers",
                                                               "IAPOffersPlayerData_Corrupt").record;
}

// Writes the whole record under one key, so a call also saves changes to other windows made since
// the last one.
void IAPOfferManager::SaveData() const { frame::PlayerPrefsHelper::SetString(IAP_OFFERS_KEY, platform::ToJsonText(playerData)); }

// --- Rules -------------------------------------------------------------------------------------------------

bool IAPOfferManager::IsUnlocked(const IAPOfferData& config) {
    // A missing level reads as locked. The bound is inclusive: with unlockLevel 5, level 4 is
    // locked and level 5 is open.
    const auto* level = frame::DataManager::Level();
    return level && level->DisplayValue() >= config.unlockLevel;
}

bool IAPOfferManager::IsOfferActive(const IAPOfferData& config) {
    // The device's own calendar, not the server clock: the player's weekend is the device's weekend.
    const platform::DayOfWeek today = platform::Platform::Clock().LocalDayOfWeek();
    // An offer that lists no weekdays is never active.
    return std::find(config.dayOfWeeks.begin(), config.dayOfWeeks.end(), today) != config.dayOfWeeks.end();
}

// Counts from midnight, not from the moment of opening: with a duration of 48, a window opened at
// 15:00 on the 10th ends at 00:00 on the 12th, 33 hours later.
platform::DateTime IAPOfferManager::GetNewEndTime(int duration) { return frame::TimeManager::Now().Date().AddHours(duration); }

const IAPOfferData* IAPOfferManager::GetOfferConfig(int offerId) const {
    // With a duplicate id the first entry wins. The pointer leads into the config's own list, so
    // use it at once rather than store it.
    for (const auto& config : regularOffersConfig().iAPOfferDatas)
        if (config.offerId == offerId) return &config;
    return nullptr;
}

// Points into offerBundles, so it must not be kept across a change to that public list.
const IAPOfferRewardData* IAPOfferManager::Bundle(int offerId) const {
    for (const auto& bundle : offerBundles)
        if (bundle.offerId == offerId) return &bundle;
    return nullptr;
}

// The pointer holds until this offer's entry is erased; map nodes do not move, so adding or
// removing other offers does not disturb it.
const IAPOfferManager::IAPOfferUIData* IAPOfferManager::OfferUI(int offerId) const {
    const auto it = activeOfferUICache.find(offerId);
    return it == activeOfferUICache.end() ? nullptr : &it->second;
}

platform::DateTime IAPOfferManager::GetEndTime(int offerId) const {
    const auto it = playerData.iapOffersPurchases.find(Key(offerId));
    return it == playerData.iapOffersPurchases.end() ? platform::DateTime::MinValue : it->second.endOfferTime;
}

// An offer that is not configured gets a cap of 0, which CanOfferBePurchased treats as sold out,
// as 0 purchases are not below 0.
int IAPOfferManager::MaxPurchases(int offerId) const {
    const IAPOfferData* config = GetOfferConfig(offerId);
    return config ? config->maxPurchases : 0;
}

// Zero means either no window or a window without purchases; GetEndTime tells the two apart.
int IAPOfferManager::Purchases(int offerId) const {
    const auto it = playerData.iapOffersPurchases.find(Key(offerId));
    return it == playerData.iapOffersPurchases.end() ? 0 : it->second.purchases;
}

// --- Windows -----------------------------------------------------------------------------------------------

void IAPOfferManager::UpdateActiveOffersData() {
    const platform::DateTime now = frame::TimeManager::Now();
    for (const auto& config : regularOffersConfig().iAPOfferDatas) {
        auto& entries = playerData.iapOffersPurchases;
        const auto it = entries.find(Key(config.offerId));
        // Level and weekday only decide whether a window may open. Once open it runs to its end: a
        // 48-hour window opened on Saturday stays through Sunday even when only Saturday is
        // listed.
        if (IsUnlocked(config) && IsOfferActive(config)) {
            // An existing window keeps its end, even one that has passed: the tick clears it.
            if (it == entries.end()) entries[Key(config.offerId)] = OfferPlayerData{0, GetNewEndTime(config.durations)};
        } else if (it != entries.end() && it->second.IsOfferExpired(now)) {
            RemoveOfferUI(config.offerId);
            // The loop walks the config, not the entries, so erasing here does not disturb it.
            entries.erase(it);
        }
    }
}

void IAPOfferManager::UpdateActiveOffersCaches() {
    // Unknown keys are gathered here and erased after the loop, because erasing from the map while
    // walking it could break the iteration.
    std::vector<std::string> unknown;
    for (const auto& [key, entry] : playerData.iapOffersPurchases) {
        const int offerId = std::atoi(key.c_str());
        const IAPOfferData* config = GetOfferConfig(offerId);
        // atoi gives 0 for text that is no number, so the id is written back and compared: "abc"
        // gives 0 and "007" gives 7, and neither matches its key.
        if (!config || Key(offerId) != key) {
            unknown.push_back(key);
            continue;
        }
        // A sold-out window gets no views but keeps its entry: 1 purchase against a cap of 1 fails
        // the test, while the entry stops UpdateActiveOffersData from opening a second window
        // before this one has ended.
        if (entry.CanOfferBePurchased(config->maxPurchases) && !activeOfferUICache.contains(offerId)) CreateNewIAPOffer(offerId);
    }
    if (unknown.empty()) return;
    for (const auto& key : unknown) {
        spdlog::warn("timed offers: the saved window of offer '{}' is dropped: no such offer is configured", key);
        RemoveOfferUI(std::atoi(key.c_str()));
        playerData.iapOffersPurchases.erase(key);
    }
    SaveData();
}

void IAPOfferManager::CreateNewIAPOffer(int offerId) {
    const IAPOfferRewardData* bundle = Bundle(offerId);
    auto* registry = frame::ui::MainUIManager::Instance();
    auto* home = registry ? registry->GetView<frame::ui::HomeView>() : nullptr;
    if (!bundle) {
        spdlog::error("timed offers: offer {} is open but has no bundle to sell; it shows nothing", offerId);
        return;
    }
    // Before the town's screens exist the views wait for the next update.
    engine::GameObject* parent = registry ? registry->viewParent.Get() : nullptr;
    // Leaving without a cache entry is what makes the next UpdateActiveOffersCaches try again,
    // since it looks for windows that have no entry.
    if (!home || !parent || !makeOfferView || !makeOfferButton) return;
    DynamicIAPOfferView* view = makeOfferView(*parent, *bundle);
    DynamicIAPOfferButton* button = makeOfferButton(*parent, *bundle);
    // An offer has both its popup and its button or neither, so the one that was made is destroyed
    // when the other is missing.
    if (!view || !button) {
        DestroyObject(view);
        DestroyObject(button);
        return;
    }
    // Both copies start inactive: OnPostMetaLoad shows the button and ShowIAPOffer the popup. An
    // offer made while the board is on screen thus gets its home button only on the return to the
    // town.
    button->gameObject().SetActive(false);
    home->AddRightSideIcon(button->gameObject());
    view->gameObject().SetActive(false);
    // Not registered by type: each open offer has its own popup.
    registry->AddInChild(view);
    view->Init();
    // Cached before MakeBoardButtons, which walks the cache for offers without a board button. The
    // false flag lets ShowUnshownOffers open the new popup.
    IAPOfferUIData& ui = activeOfferUICache[offerId];
    ui = IAPOfferUIData{offerId, engine::Ref<DynamicIAPOfferButton>(button), {}, engine::Ref<DynamicIAPOfferView>(view), false};
    if (economy::EconomyNeighbours::IsGameplayRunning()) MakeBoardButtons();
}

void IAPOfferManager::MakeBoardButtons() {
    auto* registry = frame::ui::MainUIManager::Instance();
    engine::GameObject* parent = registry ? registry->viewParent.Get() : nullptr;
    // The fallback is chosen first, so the test of make below fails only when neither maker is
    // set.
    const ButtonMaker& make = makeBoardOfferButton ? makeBoardOfferButton : makeOfferButton;
    if (!economy::EconomyNeighbours::IsGameplayRunning() || !make || !parent) return;
    for (auto& [id, ui] : activeOfferUICache) {
        // Lets this run repeatedly without doubling buttons: CreateNewIAPOffer calls it for a new
        // offer, and OnPostGameplayLoad calls it again for all of them.
        if (ui.boardButton) continue;
        const IAPOfferRewardData* bundle = Bundle(id);
        DynamicIAPOfferButton* button = bundle ? make(*parent, *bundle) : nullptr;
        if (!button) continue;
        // The board's button belongs to the board scene and goes with it.
        orders::services::AddRightSideIcon(button->transform());
        ui.boardButton = engine::Ref<DynamicIAPOfferButton>(button);
        button->Show();
    }
}

// Clears the views only; the window's entry is left to the caller. Without cached views it does
// nothing, so a sold-out offer can still pass through here when its window ends.
void IAPOfferManager::RemoveOfferUI(int offerId) {
    const auto it = activeOfferUICache.find(offerId);
    if (it == activeOfferUICache.end()) return;
    if (auto* view = it->second.offerView.Get()) {
        // The popup leaves the registry before it is destroyed, so the registry does not keep a
        // view that is gone.
        if (auto* registry = frame::ui::MainUIManager::Instance()) registry->RemoveView(view);
        if (view->canHide) view->Hide();
        DestroyObject(view);
    }
    DestroyObject(it->second.offerButton.Get());
    DestroyObject(it->second.boardButton.Get());
    activeOfferUICache.erase(it);
}

void IAPOfferManager::OnTimerTick(platform::DateTime time) {
    if (playerData.iapOffersPurchases.empty()) return;
    // Keys are copied first because the loop below erases from the map walked here.
    std::vector<std::string> expired;
    for (const auto& [key, entry] : playerData.iapOffersPurchases)
        if (entry.IsOfferExpired(time)) expired.push_back(key);
    for (const auto& key : expired) {
        // With the entry gone first, a sold-out check made while the popup closes finds no window
        // and removes nothing.
        playerData.iapOffersPurchases.erase(key);
        RemoveOfferUI(std::atoi(key.c_str()));
    }
    // One save covers all the windows cleared, and a tick that clears none writes nothing.
    if (!expired.empty()) SaveData();
}

// --- Screens -----------------------------------------------------------------------------------------------

void IAPOfferManager::ShowIAPOffer(int offerId) {
    const auto it = activeOfferUICache.find(offerId);
    if (it == activeOfferUICache.end()) return;
    // Marked before the popup opens, so ShowUnshownOffers will not open it a second time.
    it->second.isOneTimeShow = true;
    if (auto* view = it->second.offerView.Get()) view->Show();
}

void IAPOfferManager::ShowUnshownOffers() {
    // Ids are copied so that a change to the cache while a popup opens cannot upset the loop;
    // ShowIAPOffer looks each id up again and ignores one that has gone.
    std::vector<int> unshown;
    for (const auto& [id, ui] : activeOfferUICache)
        if (!ui.isOneTimeShow) unshown.push_back(id);
    for (int id : unshown) ShowIAPOffer(id);
}

void IAPOfferManager::OnPostMetaLoad() {
    UpdateActiveOffersData();
    UpdateActiveOffersCaches();
    // Runs after the update so that buttons just made, still inactive, are shown as well.
    for (auto& [id, ui] : activeOfferUICache)
        if (auto* button = ui.offerButton.Get()) button->Show();
    ShowUnshownOffers();
}

void IAPOfferManager::OnPreGameplayLoad() {
    // Hidden, not destroyed: the same buttons are shown again by OnPostMetaLoad.
    for (auto& [id, ui] : activeOfferUICache)
        if (auto* button = ui.offerButton.Get()) button->Hide();
}

void IAPOfferManager::OnPostGameplayLoad() {
    UpdateActiveOffersData();
    UpdateActiveOffersCaches();
    // Needed even after the cache update, which makes nothing for offers whose views already exist
    // from the town.
    MakeBoardButtons();
    ShowUnshownOffers();
}

// --- Purchases ---------------------------------------------------------------------------------------------

bool IAPOfferManager::OnOfferPurchase(int offerId) {
    const auto it = playerData.iapOffersPurchases.find(Key(offerId));
    if (it == playerData.iapOffersPurchases.end()) return false;
    // Counted and saved before OnStorePurchaseResult gives the bundle.
    ++it->second.purchases;
    SaveData();
    return true;
}

void IAPOfferManager::RemoveOfferIsRequired(int offerId) {
    const auto it = playerData.iapOffersPurchases.find(Key(offerId));
    // With a cap of 3, the third purchase makes 3 < 3 false and the views go. The entry stays
    // until the window's end and keeps the count.
    if (it != playerData.iapOffersPurchases.end() && !it->second.CanOfferBePurchased(MaxPurchases(offerId))) RemoveOfferUI(offerId);
    SaveData();
}

void IAPOfferManager::OnStorePurchaseResult(int offerId, bool paid) {
    // An unpaid answer changes nothing: window, count and popup stay as they were.
    if (!paid) return;
    const IAPOfferRewardData* bundle = Bundle(offerId);
    if (!bundle) {
        spdlog::error("timed offers: a purchase of offer {} finished but the offer has no bundle", offerId);
        return;
    }
    // The cast drops the fraction, so 90.7 becomes 90. Without a window the end is the smallest
    // date and the result far below zero; it is raised to 0 for the event.
    const auto secondsLeft = static_cast<long long>((GetEndTime(offerId) - frame::TimeManager::Now()).TotalSeconds());
    // Paid for: the bundle is given whatever became of the window or its popup meanwhile.
    if (!OnOfferPurchase(offerId))
        spdlog::info("timed offers: offer {} was bought after its window ended; its bundle is given, no window counts it", offerId);
    bundle->GiveReward();
    // Purchases is read after OnOfferPurchase, so it includes this one; it is 0 when no window is
    // left.
    OfferEvents::OfferPurchased("scheduled_offer", "generic_offer", *bundle, std::max(0LL, secondsLeft), Purchases(offerId));
    if (auto* registry = frame::ui::MainUIManager::Instance())
        if (auto* success = registry->GetView<economy::ui::PurchaseSuccessView>()) success->Show(bundle->rewards, {});
    // The popup is looked up by id only now, so one removed since the purchase began is simply not
    // found.
    const auto ui = activeOfferUICache.find(offerId);
    auto* view = ui == activeOfferUICache.end() ? nullptr : ui->second.offerView.Get();
    // An open popup closes first and leaves the sold-out check to its close; otherwise it is made now.
    if (view && view->canHide)
        view->OnOfferPurchased();
    else
        RemoveOfferIsRequired(offerId);
}

}  // namespace dunmere::liveops::offers
