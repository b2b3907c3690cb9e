#include "frame/PlayerData.hpp"

#include <spdlog/spdlog.h>

#include "frame/data/JsonRead.hpp"

namespace dunmere::frame {
namespace {

using Json = nlohmann::ordered_json;

template <typename V> Json IntKeyed(const OrderedMap<int, V>& map) {
    Json j = Json::object();
    for (const auto& [key, value] : map) j[std::to_string(key)] = value;
    return j;
}

std::optional<int> IntKey(const std::string& key) {
    size_t used = 0;
    int k = 0;
    try {
        k = std::stoi(key, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (used != key.size()) return std::nullopt;
    return k;
}

// Map keys are integers written in decimal; a key that is not one is logged and left out.
template <typename V> OrderedMap<int, V> ReadIntKeyed(const Json& object, const char* what) {
    OrderedMap<int, V> map;
    for (const auto& [key, value] : object.items()) {
        auto k = IntKey(key);
        if (!k) {
            spdlog::warn("player data: {} has the key \"{}\", which is not a number; left out", what, key);
            continue;
        }
        map.Append(*k, value.template get<V>());
    }
    return map;
}

}  // namespace

void to_json(Json& j, const OrderRewardMultiplierData& v) {
    j = {{"currentMultiplier", ShortestFloat(v.currentMultiplier)},
         {"previousMultiplier", ShortestFloat(v.previousMultiplier)}};
}
void from_json(const Json& j, OrderRewardMultiplierData& v) {
    ReadMember(j, "currentMultiplier", v.currentMultiplier);
    ReadMember(j, "previousMultiplier", v.previousMultiplier);
}

void to_json(Json& j, const GameplayData& v) {
    j = Json::object();
    j["boardPlayerData"] = v.boardPlayerData ? Json(*v.boardPlayerData) : Json(nullptr);
    j["rewardStackData"] = v.rewardStackData;
    j["ordersPlayerData"] = v.ordersPlayerData;
    j["storagePlayerData"] = v.storagePlayerData;
    j["heroStackOrdersPlayerData"] = v.heroStackOrdersPlayerData;
    j["poolOrdersPlayerData"] = IntKeyed(v.poolOrdersPlayerData);
}
void from_json(const Json& j, GameplayData& v) {
    if (auto it = j.find("boardPlayerData"); it != j.end() && !it->is_null()) v.boardPlayerData = it->get<BoardPlayerData>();
    ReadMember(j, "rewardStackData", v.rewardStackData);
    ReadMember(j, "ordersPlayerData", v.ordersPlayerData);
    ReadMember(j, "storagePlayerData", v.storagePlayerData);
    ReadMember(j, "heroStackOrdersPlayerData", v.heroStackOrdersPlayerData);
    if (auto it = j.find("poolOrdersPlayerData"); it != j.end() && it->is_object())
        v.poolOrdersPlayerData = ReadIntKeyed<JsonPart>(*it, "poolOrdersPlayerData");
}

void to_json(Json& j, const PlayerData& v) {
    j = Json::object();
    j["userName"] = v.userName;
    j["userId"] = v.userId;
    j["rewardMultiplierData"] = v.rewardMultiplierData ? Json(*v.rewardMultiplierData) : Json(nullptr);
    j["gameplayData"] = v.gameplayData;
    j["areasPlayerData"] = v.areasPlayerData ? Json(*v.areasPlayerData) : Json(nullptr);
    j["materialsPlayerData"] = v.materialsPlayerData;
    Json tutorials = Json::object();
    for (const auto& [type, record] : v.tutorialPlayerDatas) tutorials[TutorialTypeName(type)] = record;
    j["tutorialPlayerDatas"] = std::move(tutorials);
    Json discoveries = Json::object();
    for (const auto& [category, tiers] : v.discoveries) discoveries[std::to_string(category)] = IntKeyed(tiers);
    j["discoveries"] = std::move(discoveries);
}

void from_json(const Json& j, PlayerData& v) {
    ReadMember(j, "userName", v.userName);
    ReadMember(j, "userId", v.userId);
    if (auto it = j.find("rewardMultiplierData"); it != j.end() && !it->is_null())
        v.rewardMultiplierData = it->get<OrderRewardMultiplierData>();
    ReadMember(j, "gameplayData", v.gameplayData);
    if (auto it = j.find("areasPlayerData"); it != j.end() && !it->is_null()) v.areasPlayerData = it->get<JsonPart>();
    ReadMember(j, "materialsPlayerData", v.materialsPlayerData);
    if (auto it = j.find("tutorialPlayerDatas"); it != j.end() && it->is_object()) {
        v.tutorialPlayerDatas.clear();
        for (const auto& [name, record] : it->items()) {
            auto type = TutorialTypeFromName(name);
            if (!type) {
                spdlog::warn("player data: no tutorial is named \"{}\"; its record is left out", name);
                continue;
            }
            v.tutorialPlayerDatas.Append(*type, record.get<TutorialPlayerData>());
        }
    }
    if (auto it = j.find("discoveries"); it != j.end() && it->is_object()) {
        v.discoveries.clear();
        for (const auto& [category, tiers] : it->items()) {
            auto k = IntKey(category);
            if (!k || !tiers.is_object()) {
                spdlog::warn("player data: discoveries has the entry \"{}\", which is not a category; left out", category);
                continue;
            }
            v.discoveries.Append(*k, ReadIntKeyed<bool>(tiers, "discoveries"));
        }
    }
}

std::string PlayerData::ToJson() const { return Json(*this).dump(); }

std::optional<PlayerData> PlayerData::FromJson(const std::string& text, std::string* error) {
    if (text.empty()) return PlayerData{};
    try {
        const Json j = Json::parse(text);
        if (!j.is_object()) {
            if (error) *error = "the text is not a JSON object";
            return std::nullopt;
        }
        return j.get<PlayerData>();
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace dunmere::frame
