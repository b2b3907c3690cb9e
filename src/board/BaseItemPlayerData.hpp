// BaseItemPlayerData is the saved record of a board item: the base members every kind writes (itemId,
// itemtype) and the hooks through which a kind adds its own members to the same flat JSON object.
#pragma once

#include <optional>
#include <string>

#include "platform/Json.hpp"

#include "board/BoardIds.hpp"

namespace dunmere::board {

struct BaseItemPlayerData {
    ItemId itemId;
    ItemType itemtype = ItemType::None;

    BaseItemPlayerData() = default;
    BaseItemPlayerData(ItemId id, ItemType type) : itemId(id), itemtype(type) {}
    virtual ~BaseItemPlayerData() = default;

    // The whole record as one JSON object: itemId and itemtype, then the kind's own members.
    nlohmann::ordered_json ToJson() const;
    // The compact text a cell (or storage) keeps.
    std::string ToText() const { return ToJson().dump(); }
    // Reads the base members, then the kind's own ones; a member that is missing keeps its current value.
    void FromJson(const nlohmann::ordered_json& j);
    // False (the record unchanged) when the text is not a JSON object.
    bool FromText(const std::string& text);

    // Only the base members of a saved text (what the item factory needs to pick a pool and an asset);
    // none when the text is not a JSON object.
    static std::optional<BaseItemPlayerData> ReadBase(const std::string& text);

protected:
    // A kind's own members: written after the base ones, read after them. The base has none.
    virtual void WriteMembers(nlohmann::ordered_json& /*j*/) const {}
    virtual void ReadMembers(const nlohmann::ordered_json& /*j*/) {}
};

// A saved spawn entry of a producing item: what is left to give.
struct ItemSpawnData {
    ItemId itemId;
    int32_t count = 0;
    bool operator==(const ItemSpawnData&) const = default;
};
void to_json(nlohmann::ordered_json& j, const ItemSpawnData& v);
void from_json(const nlohmann::ordered_json& j, ItemSpawnData& v);

// A member that is missing or null keeps the field's value.
template <typename T> void ReadRecordMember(const nlohmann::ordered_json& j, const char* name, T& field) {
    if (!j.is_object()) return;
    if (auto it = j.find(name); it != j.end() && !it->is_null()) {
        try {
            it->get_to(field);
        } catch (const nlohmann::json::exception&) {
            // a member of the wrong type keeps the default, like a missing one
        }
    }
}

}  // namespace dunmere::board
