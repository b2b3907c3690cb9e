/*
 * Builds reward objects from JSON, singly or as a list. ReadReward picks the class by "type" and
 * fills its fields through Int and Pair, which keep the default for a missing member and refuse
 * one of the wrong type. ReadRewards runs it over an array and goes on past refused entries, so
 * one bad reward does not cost the rest. Chest rewards are also looked up in the game's chest
 * catalogue, so their result depends on more than the JSON.
 */
#include "data/RewardJson.hpp"

#include "economy/RewardKinds.hpp"
#include "economy/chests/ChestRewardData.hpp"

namespace dunmere::data {
namespace {

using Json = nlohmann::ordered_json;

// True means that nothing was wrong, not that the member was found. `out` is written only for a
// whole number; null is refused, unlike a missing member.
bool Int(const Json& j, const char* name, int& out, std::string* error) {
    auto it = j.find(name);
    if (it == j.end()) return true;  // a missing member keeps the default
    if (!it->is_number_integer()) {
        if (error) *error = std::string("\"") + name + "\" is not a whole number";
        return false;
    }
    out = it->get<int>();
    return true;
}

// Reads a two-number id: `first` is the key of the first number, the second is always "tier". With
// first = "categoryId", {"categoryId": 23, "tier": 1} gives a = 23 and b = 1. When only the tier
// is bad, `a` has already been written; the callers drop the whole reward then.
bool Pair(const Json& j, const char* name, const char* first, int& a, int& b, std::string* error) {
    auto it = j.find(name);
    if (it == j.end()) return true;
    if (!it->is_object()) {
        if (error) *error = std::string("\"") + name + "\" is not an object";
        return false;
    }
    return Int(*it, first, a, error) && Int(*it, "tier", b, error);
}

}  // namespace

economy::RewardPtr ReadReward(const Json& j, std::string* error) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        if (error) *error = "a reward is an object with its kind under \"type\"";
        return nullptr;
    }
    const std::string type = j["type"].get<std::string>();
    if (type == "CurrencyRewardData") {
        auto r = std::make_shared<economy::CurrencyRewardData>();
        if (!Int(j, "currencyId", r->currencyId, error) || !Int(j, "quantity", r->quantity, error)) return nullptr;
        return r;
    }
    if (type == "ItemRewardData") {
        auto r = std::make_shared<economy::ItemRewardData>();
        if (!Pair(j, "itemID", "categoryId", r->itemID.categoryId, r->itemID.tier, error) ||
            !Int(j, "quantity", r->quantity, error))
            return nullptr;
        return r;
    }
    if (type == "MaterialRewardData") {
        auto r = std::make_shared<economy::MaterialRewardData>();
        if (!Int(j, "materialId", r->materialId, error) || !Int(j, "quantity", r->quantity, error)) return nullptr;
        return r;
    }
    if (type == "CurrencyChestRewardData") {
        auto r = std::make_shared<economy::CurrencyChestRewardData>();
        // The outer member and its first number share a name here: {"chestId": {"chestId": 3,
        // "tier": 1}}. If the member is left out, the default id goes through the catalogue check
        // below like any other.
        if (!Pair(j, "chestId", "chestId", r->chestId.chestId, r->chestId.tier, error) || !Int(j, "quantity", r->quantity, error))
            return nullptr;
        // A chest that no catalogue entry names would be handed out as nothing: the designers hear of it when
        // the content loads instead of the player finding an empty gift.
        if (!economy::chests::ChestCatalogue::Game().Find(r->chestId)) {
            if (error)
                *error = "no reward chest has the id " + std::to_string(r->chestId.chestId) + " tier " +
                         std::to_string(r->chestId.tier);
            return nullptr;
        }
        return r;
    }
    if (error) *error = "unknown reward kind \"" + type + "\"";
    return nullptr;
}

economy::RewardList ReadRewards(const Json& array, std::vector<std::string>* errors) {
    economy::RewardList out;
    if (!array.is_array()) {
        if (errors) errors->push_back("the rewards are not an array");
        return out;
    }
    // The index in a message is the place in the input, not in the result: if entry 1 of 3 is
    // refused, the message says "reward [1]" while `out` holds entries 0 and 2.
    for (size_t i = 0; i < array.size(); ++i) {
        std::string error;
        if (auto reward = ReadReward(array[i], &error))
            out.push_back(std::move(reward));
        else if (errors)
            errors->push_back("reward [" + std::to_string(i) + "]: " + error);
    }
    return out;
}

}  // namespace dunmere::data
