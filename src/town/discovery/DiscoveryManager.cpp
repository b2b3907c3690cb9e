/*
 * Keeps the player's collection in two forms: the saved map of category to tier to claimed flag
 * inside PlayerData, and unClaimedItem, a list in memory of what can still be claimed. Waking
 * rebuilds the second from the first, and later changes go through AddToDiscovery and
 * AddRewardClaim, which update both and then save. Listeners are told whenever the unclaimed list
 * is touched. PlayerData must therefore be available before this manager wakes.
 */
#include "town/discovery/DiscoveryManager.hpp"

#include <algorithm>

#include "data/ContentReader.hpp"
#include "frame/DataManager.hpp"

namespace dunmere::town::discovery {

namespace {
// An unreadable file leaves the default configuration, so the game goes on without starting items.
DiscoveryConfig Read(const data::ContentReader& file) {
    DiscoveryConfig config;
    if (!file.Ok()) return config;
    const data::ContentValue root = file.Root();
    root.ReadMember("defaultDiscoverdItems", config.defaultDiscoverdItems);
    root.ReadMember("nonDiscoveryItem", config.nonDiscoveryItem);
    const data::ContentValue reward = root["discoverItemReward"];
    reward.ReadMember("currencyId", config.discoverItemReward.currencyId);
    reward.ReadBounded("quantity", config.discoverItemReward.quantity, 0, 1'000'000);
    return config;
}
}  // namespace

DiscoveryConfig DiscoveryConfig::Load(const std::string& file) {
    return Read(data::ContentReader::Open(file, "the collection starts empty and pays nothing"));
}

DiscoveryConfig DiscoveryConfig::Parse(const std::string& text, const std::string& file) {
    return Read(data::ContentReader::Parse(text, file, "the collection starts empty and pays nothing"));
}

// An entry's presence means discovered, and its value tells whether the reward was claimed.
const platform::OrderedMap<int, platform::OrderedMap<int, bool>>& DiscoveryManager::Discoveries() {
    return *frame::DataManager::PlayerData().discoveries;
}

// Creates the category and the tier if they are new. It does not save, which is left to the
// callers.
void DiscoveryManager::SetClaimed(int categoryId, int tier, bool claimed) {
    frame::DataManager::PlayerData().discoveries.Change([&](auto& discoveries) { discoveries[categoryId][tier] = claimed; });
}

// Callable without a manager, in which case a default reward is returned.
economy::CurrencyRewardData DiscoveryManager::DiscoverItemReward() {
    const DiscoveryManager* m = Instance();
    return m ? m->config_.discoverItemReward : economy::CurrencyRewardData{};
}

void DiscoveryManager::OnManagerAwake() {
    if (!configGiven_) config_ = DiscoveryConfig::Load();
    // Starting items are added only to an empty collection, so items added to the configuration
    // later do not reach a player who already has discoveries.
    if (Discoveries().empty())
        for (const board::ItemId& id : config_.defaultDiscoverdItems) AddToDiscovery(id);
    // Adding the starting items has already filled this list, so it is cleared and then built from
    // the saved flags alone.
    unClaimedItem.clear();
    for (const auto& [category, tiers] : Discoveries())
        for (const auto& [tier, claimed] : tiers)
            if (!claimed) AddToUnclaimedItem(category, tier);
}

void DiscoveryManager::Save() {
    if (auto* data = frame::DataManager::Instance()) data->SavePlayerData();
}

bool DiscoveryManager::IsCategoryDiscovered(int categoryId) const { return Discoveries().count(categoryId) > 0; }

bool DiscoveryManager::IsItemDiscovered(board::ItemId id) const {
    const auto& discoveries = Discoveries();
    const auto category = discoveries.find(id.categoryId);
    return category != discoveries.end() && category->second.count(id.tier) > 0;
}

// Answers from the unclaimed list, so an item never discovered also counts as claimed: there is
// nothing to collect for it.
bool DiscoveryManager::IsItemRewardClaimed(board::ItemId id) const {
    const auto category = unClaimedItem.find(id.categoryId);
    if (category == unClaimedItem.end()) return true;
    const auto& tiers = category->second;
    return std::find(tiers.begin(), tiers.end(), id.tier) == tiers.end();
}

// Asks the saved flag instead of the unclaimed list. The early return for undiscovered items also
// guards the at calls below, which need both keys to exist.
bool DiscoveryManager::IsDiscoveredItemClaim(board::ItemId id) const {
    if (!IsItemDiscovered(id)) return true;
    return Discoveries().at(id.categoryId).at(id.tier);
}

bool DiscoveryManager::TryToGetLastDiscoveredItemTier(int categoryId, int& tier) const {
    tier = 0;
    const auto& discoveries = Discoveries();
    const auto category = discoveries.find(categoryId);
    if (category == discoveries.end() || category->second.empty()) return false;
    // Takes the last entry in the map's own order; tiers are not compared by value. When nothing
    // is found, tier is left at 0.
    tier = category->second.back().first;
    return true;
}

void DiscoveryManager::AddToDiscovery(board::ItemId id) {
    // An item is recorded once. Without this check, finding it again would reset its flag to false
    // and offer the reward a second time.
    if (IsItemDiscovered(id)) return;
    SetClaimed(id.categoryId, id.tier, false);
    const auto& excluded = config_.nonDiscoveryItem;
    // Items of the excluded categories are marked claimed at once, so they count as discovered but
    // never offer a reward.
    if (std::find(excluded.begin(), excluded.end(), id.categoryId) != excluded.end()) {
        AddRewardClaim(id.categoryId, id.tier);
    } else {
        AddToUnclaimedItem(id.categoryId, id.tier);
    }
    Save();
}

// Only records the claim; paying the reward is not done here.
void DiscoveryManager::AddRewardClaim(int categoryId, int tier) {
    SetClaimed(categoryId, tier, true);
    RemoveFromUnclaimedItem(categoryId, tier);
    Save();
}

void DiscoveryManager::AddToUnclaimedItem(int categoryId, int tier) {
    auto& tiers = unClaimedItem[categoryId];
    if (std::find(tiers.begin(), tiers.end(), tier) == tiers.end()) tiers.push_back(tier);
    // Sent even if the tier was already listed, so listeners should read the current state and not
    // count calls.
    onUnClaimedItemValueChange.Invoke();
}

void DiscoveryManager::RemoveFromUnclaimedItem(int categoryId, int tier) {
    if (const auto category = unClaimedItem.find(categoryId); category != unClaimedItem.end()) {
        auto& tiers = category->second;
        std::erase(tiers, tier);
        // An emptied category is removed, so a category present in the list has something to
        // claim. The tiers reference is dead after this line.
        if (tiers.empty()) unClaimedItem.erase(categoryId);
    }
    onUnClaimedItemValueChange.Invoke();
}

void DiscoveryManager::RegisterOnUnClaimedItemValueChange(const engine::Object* owner, std::string key,
                                                          std::function<void()> callback) {
    // A second registration under the same owner and key keeps the first callback and drops the
    // new one; unregister first to replace it.
    if (onUnClaimedItemValueChange.Contains(owner, key)) return;
    onUnClaimedItemValueChange.Register(owner, std::move(key), std::move(callback));
}

void DiscoveryManager::RemoveOnUnClaimedItemValueChange(const engine::Object* owner, const std::string& key) {
    onUnClaimedItemValueChange.Unregister(owner, key);
}

}  // namespace dunmere::town::discovery
