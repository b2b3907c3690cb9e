// DiscoveryManager keeps the item collection: every item (category and tier) ever made on the board is
// recorded in the saved PlayerData's `discoveries`, with a flag telling whether its collection reward was
// claimed. Excluded categories are recorded as claimed at once. The unclaimed list (rebuilt at every start,
// never saved) drives the collection badges; the item info panel, chain popup and chests ask what was seen.
//
// Invariant: a tier is on UnClaimedItem() exactly when its `discoveries` flag is false, after start-up and
// after every operation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "economy/RewardKinds.hpp"
#include "engine/Event.hpp"
#include "frame/Manager.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::town::discovery {

// The designers' tuning of the collection (content/collections/discovery.json).
struct DiscoveryConfig {
    static constexpr const char* FILE_NAME = "collections/discovery.json";

    std::vector<board::ItemId> defaultDiscoverdItems;        // recorded for a new player, in this order
    economy::CurrencyRewardData discoverItemReward{4, 0};   // paid for claiming one discovered item
    std::vector<int> nonDiscoveryItem;                       // categories recorded as claimed at once

    // The content file; what does not read keeps its default with an error line.
    static DiscoveryConfig Load(const std::string& file = FILE_NAME);
    static DiscoveryConfig Parse(const std::string& text, const std::string& file = "discovery");
};

class DiscoveryManager : public frame::SerializedManager<DiscoveryManager> {
public:
    using UnclaimedMap = platform::OrderedMap<int, std::vector<int>>;

    // The tuning given by the scene (tests); without it the content file is read when the manager wakes.
    DiscoveryManager() = default;
    explicit DiscoveryManager(DiscoveryConfig config) : config_(std::move(config)), configGiven_(true) {}

    // Records a newly made item (saves and tells the listeners); an item already recorded changes nothing.
    void AddToDiscovery(board::ItemId id);
    // The category has a record holding the tier, claimed or not.
    bool IsItemDiscovered(board::ItemId id) const;
    bool IsCategoryDiscovered(int categoryId) const;
    // False exactly while the tier is on the unclaimed list.
    bool IsItemRewardClaimed(board::ItemId id) const;
    // The stored flag of a discovered item; true for an item not discovered.
    bool IsDiscoveredItemClaim(board::ItemId id) const;
    // False with tier 0 when the category has no record; otherwise the tier recorded last (the order of
    // recording, not the highest).
    bool TryToGetLastDiscoveredItemTier(int categoryId, int& tier) const;
    // Marks the entry claimed, creating it when missing, and saves; the caller pays the reward.
    void AddRewardClaim(int categoryId, int tier);

    // Listeners of any change of the unclaimed list, called in registration order with no arguments (also
    // when an operation changed nothing on it). Registering the same owner and key twice has no effect.
    void RegisterOnUnClaimedItemValueChange(const engine::Object* owner, std::string key, std::function<void()> callback);
    void RemoveOnUnClaimedItemValueChange(const engine::Object* owner, const std::string& key);

    const UnclaimedMap& UnClaimedItem() const { return unClaimedItem; }
    // The saved flags by category and tier; they change only through the manager.
    static const platform::OrderedMap<int, platform::OrderedMap<int, bool>>& Discoveries();
    // The registered manager's reward (none of a currency without a manager).
    static economy::CurrencyRewardData DiscoverItemReward();
    const DiscoveryConfig& Config() const { return config_; }

protected:
    void OnManagerAwake() override;
    bool WantsUpdate() const override { return false; }

private:
    // Records the tier as discovered, its collection reward claimed or not.
    static void SetClaimed(int categoryId, int tier, bool claimed);
    void AddToUnclaimedItem(int categoryId, int tier);
    void RemoveFromUnclaimedItem(int categoryId, int tier);
    static void Save();

    DiscoveryConfig config_;
    bool configGiven_ = false;
    UnclaimedMap unClaimedItem;
    engine::InPlaceEvent<> onUnClaimedItemValueChange;
};

}  // namespace dunmere::town::discovery
