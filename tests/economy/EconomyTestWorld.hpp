// A small world for the economy tests: the frame's test world with the clock and DataManager on it
// (coins 100, gems 10, energy 100 of 100, a three-level XP table) and the player data at hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Json.hpp"

#include "economy/currency/CurrencyAssets.hpp"
#include "frame/DataManager.hpp"
#include "frame/FrameTestWorld.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/Constants.hpp"
#include "platform/FrameCommit.hpp"

namespace dunmere::support {

inline economy::CurrencyAssets SmallCurrencies() {
    return *economy::CurrencyAssets::Parse(R"({
        "coin": {"prefsKey": "Coins", "defaultValue": 100}, "gems": {"prefsKey": "Gems", "defaultValue": 10},
        "energy": {"prefsKey": "Energy", "defaultValue": 100, "unitTimeUpdate": 120},
        "xp": {"prefsKey": "XP", "defaultValue": 0, "listOfXp": [10, 20, 30]},
        "level": {"prefsKey": "PlayerLevel", "defaultValue": 0}})");
}

class EconomyTestWorld : public FrameTestWorld {
public:
    explicit EconomyTestWorld(std::shared_ptr<platform::KeyValueStore> kv = std::make_shared<platform::MemoryKeyValueStore>())
        : FrameTestWorld(std::move(kv)) {
        AddManager<frame::TimeManager>("TimeManager", frame::LoadingType::Auto);
        frame::TimeManager::StartTimer(platform::DateTime(2026, 6, 1, 12, 0, 0));
        data = &AddManager<frame::DataManager>("DataManager", frame::LoadingType::Manual, SmallCurrencies());
    }

    int Coins() const { return frame::DataManager::Coin()->Value(); }
    int Gems() const { return frame::DataManager::Gems()->Value(); }
    int Energy() const { return frame::DataManager::Energy()->Value(); }
    // The player data as last saved in the store.
    nlohmann::json Saved() const {
        platform::FrameCommit::Run();  // saves of this frame are written at its end
        const std::string text = store->GetString(frame::PrefsConstant::PlayerData);
        return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
    }

    frame::DataManager* data = nullptr;
};

}  // namespace dunmere::support
