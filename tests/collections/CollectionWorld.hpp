// A small world for the collection tests: the economy's test world (clock, DataManager with coins 100 and
// gems 10) with the item collection and the hero collection on it, each given its tuning, and a count of
// the saves of the player data.
#pragma once

#include <memory>
#include <string>

#include "economy/EconomyTestWorld.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/util/Constants.hpp"
#include "town/discovery/DiscoveryHeroManager.hpp"
#include "town/discovery/DiscoveryManager.hpp"

namespace dunmere::support {

inline town::discovery::DiscoveryHeroTable OneHero() {
    return town::discovery::DiscoveryHeroTable::Parse(R"({"heroes": [{
        "characterId": 241, "fullHeroSprite": "emoji:A", "lockHeroSprite": "emoji:B", "unlockHeroSprite": "emoji:C",
        "rewardInMinute": 60, "adButtonAvailableBeforeMinutes": 60, "rechargeCostPerMinute": 2, "isAdAvailable": true,
        "baseReward": {"type": "CurrencyRewardData", "currencyId": 4, "quantity": 50}, "chainCategoryId": 211}]})");
}

class CollectionWorld : public EconomyTestWorld {
public:
    explicit CollectionWorld(town::discovery::DiscoveryConfig config,
                             std::shared_ptr<platform::KeyValueStore> kv = std::make_shared<platform::MemoryKeyValueStore>(),
                             town::discovery::DiscoveryHeroTable heroTable = OneHero())
        : EconomyTestWorld(std::move(kv)) {
        frame::PlayerPrefsHelper::RegisterEvent(frame::PrefsConstant::PlayerData, nullptr, "count", [this] { ++saves; });
        items = &AddManager<town::discovery::DiscoveryManager>("DiscoveryManager", frame::LoadingType::Auto, std::move(config));
        heroes = &AddManager<town::discovery::DiscoveryHeroManager>("DiscoveryHeroManager", frame::LoadingType::Auto,
                                                                    std::move(heroTable));
    }

    // The saved discoveries in their stored order.
    std::string SavedDiscoveries() const {
        platform::FrameCommit::Run();
        const std::string text = store->GetString(frame::PrefsConstant::PlayerData);
        return text.empty() ? "" : platform::Json::parse(text)["discoveries"].dump();
    }

    town::discovery::DiscoveryManager* items = nullptr;
    town::discovery::DiscoveryHeroManager* heroes = nullptr;
    int saves = 0;
};

}  // namespace dunmere::support
