// PlayerData is the root of the saved game, written whole as one JSON text under "DunmerePlayerData". Each
// part belongs to the subsystem that writes it; parts whose owners are not in the game yet are kept as the
// JSON they hold (JsonPart), so their content round-trips untouched.
//
// JSON form: members named as the fields in this order, enumerations as numbers, enumeration map keys by
// name, maps in insertion order, no indentation. A member missing from a stored text keeps the fresh
// record's default; a member the record does not know is ignored.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/BoardIds.hpp"
#include "frame/data/BoardPlayerData.hpp"
#include "frame/data/JsonPart.hpp"
#include "frame/data/OrderedMap.hpp"
#include "frame/data/TutorialPlayerData.hpp"

namespace dunmere::frame {

struct OrderRewardMultiplierData {
    float currentMultiplier = 0;
    float previousMultiplier = 0;
    bool operator==(const OrderRewardMultiplierData&) const = default;
};

struct GameplayData {
    std::optional<BoardPlayerData> boardPlayerData;  // none until the board makes it
    std::vector<board::ItemId> rewardStackData;      // last entry on top
    JsonPart ordersPlayerData;
    JsonPart storagePlayerData;
    JsonPart heroStackOrdersPlayerData;
    OrderedMap<int, JsonPart> poolOrdersPlayerData;
    bool operator==(const GameplayData&) const = default;
};

struct PlayerData {
    std::string userName = "Zadar";
    std::string userId = "NONE";
    std::optional<OrderRewardMultiplierData> rewardMultiplierData;  // made by its owner
    GameplayData gameplayData;
    std::optional<JsonPart> areasPlayerData;  // the town makes it
    JsonPart materialsPlayerData;
    OrderedMap<tutorial::TutorialType, TutorialPlayerData> tutorialPlayerDatas;
    OrderedMap<int, OrderedMap<int, bool>> discoveries;
    bool operator==(const PlayerData&) const = default;

    std::string ToJson() const;
    // None when the text is not JSON of this record (a fresh record for the empty text).
    static std::optional<PlayerData> FromJson(const std::string& text, std::string* error = nullptr);
};

void to_json(nlohmann::ordered_json& j, const OrderRewardMultiplierData& v);
void from_json(const nlohmann::ordered_json& j, OrderRewardMultiplierData& v);
void to_json(nlohmann::ordered_json& j, const GameplayData& v);
void from_json(const nlohmann::ordered_json& j, GameplayData& v);
void to_json(nlohmann::ordered_json& j, const PlayerData& v);
void from_json(const nlohmann::ordered_json& j, PlayerData& v);

}  // namespace dunmere::frame
