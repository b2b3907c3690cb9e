// PlayerData is the root of the saved game, written whole as one JSON text under "DunmerePlayerData". Each
// part belongs to the subsystem that writes it; parts whose owners are not in the game yet are kept as the
// JSON they hold, so their content round-trips untouched until their records arrive.
//
// JSON form (platform/JsonRecord.hpp): members named as the fields in this order, enumerations as numbers,
// enumeration map keys by name, maps in insertion order, no indentation. A member missing from a stored
// text keeps the fresh record's default; a member the record does not know is ignored. A stored member that
// does not read keeps its default with a log line, and the rest of the record is kept; tutorial entries
// under names this build does not know are kept as they are and written back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardIds.hpp"
#include "board/storage/StoragePlayerData.hpp"
#include "frame/data/BoardPlayerData.hpp"
#include "frame/data/TutorialPlayerData.hpp"
#include "orders/OrdersPlayerData.hpp"
#include "platform/JsonRecord.hpp"
#include "platform/SavedPart.hpp"

namespace dunmere::frame {

using platform::Json;
using platform::OrderedMap;
using platform::SavedPart;

struct OrderRewardMultiplierData {
    float currentMultiplier = 0;
    float previousMultiplier = 0;
    bool operator==(const OrderRewardMultiplierData&) const = default;
};
DUNMERE_RECORD(OrderRewardMultiplierData, currentMultiplier, previousMultiplier)

struct GameplayData {
    std::optional<BoardPlayerData> boardPlayerData;  // none until the board makes it
    SavedPart<std::vector<board::ItemId>> rewardStackData;  // last entry on top
    orders::OrdersPlayerData ordersPlayerData;
    board::storage::StoragePlayerData storagePlayerData;
    orders::HeroStackOrdersPlayerData heroStackOrdersPlayerData;
    OrderedMap<int, orders::PoolOrdersPlayerData> poolOrdersPlayerData;  // by pool id
    bool operator==(const GameplayData&) const = default;
};
DUNMERE_RECORD(GameplayData, boardPlayerData, rewardStackData, ordersPlayerData, storagePlayerData,
               heroStackOrdersPlayerData, poolOrdersPlayerData)

struct PlayerData {
    std::string userName = "Zadar";
    std::string userId = "NONE";
    std::optional<OrderRewardMultiplierData> rewardMultiplierData;  // made by its owner
    GameplayData gameplayData;
    SavedPart<std::optional<Json>> areasPlayerData;  // the town makes it
    SavedPart<Json> materialsPlayerData = Json::object();
    SavedPart<platform::OrderedMapKeepingUnknown<tutorial::TutorialType, TutorialPlayerData>> tutorialPlayerDatas;
    SavedPart<OrderedMap<int, OrderedMap<int, bool>>> discoveries;
    bool operator==(const PlayerData&) const = default;

    std::string ToJson() const { return platform::ToJsonText(*this); }
    // A fresh record for the empty text; none when the text is not JSON or not an object. Members that do not
    // read are logged and keep their defaults.
    static std::optional<PlayerData> FromJson(const std::string& text, std::string* error = nullptr);
};
DUNMERE_RECORD(PlayerData, userName, userId, rewardMultiplierData, gameplayData, areasPlayerData,
               materialsPlayerData, tutorialPlayerDatas, discoveries)

}  // namespace dunmere::frame
