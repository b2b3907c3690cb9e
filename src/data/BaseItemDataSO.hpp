// BaseItemDataSO is what designers say about one item: its kind, id, name, texts and flags. Every kind's
// asset derives from it; the catalogue (ItemCatalogue.hpp) owns the assets and hands out pointers that
// stay valid for the life of the game.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.hpp"

#include "data/BoardIds.hpp"
#include "data/ContentReader.hpp"

namespace dunmere::data {

using board::ItemId;
using board::ItemType;

// The bubble that a merge into this item may make.
struct BubbleData {
    bool canUnlockByAd = false;
    bool canDropItem = false;
    ItemId dropItemId;
};

// A configured spawn entry of a source or chest; the using kind says whether value is a count or a weight.
struct SpawnItemData {
    ItemId itemId;
    int32_t value = 0;
    bool operator==(const SpawnItemData&) const = default;
};

// One charge stack of a source.
struct SourceStackData {
    int32_t spawnCount = 0;
    int32_t cooldownTime = 0;
    float rechargeCost = 0;
    bool operator==(const SourceStackData&) const = default;
};

void to_json(nlohmann::ordered_json& j, const SpawnItemData& v);
void to_json(nlohmann::ordered_json& j, const SourceStackData& v);

// {"categoryId", "tier"} onto `id`; a member that does not read keeps its value, with an error line.
void ReadItemId(const ContentValue& j, ItemId& id);
void ReadSpawnItem(const ContentValue& j, SpawnItemData& v);
// A list of spawn entries onto `list`, which a list in the file replaces.
void ReadSpawnItems(const ContentValue& j, std::vector<SpawnItemData>& list);

class BaseItemDataSO {
public:
    virtual ~BaseItemDataSO() = default;

    ItemType Itemtype = ItemType::None;
    ItemId itemId;
    std::string itemName;
    bool isDeletable = false;
    bool canSell = false;
    std::string description;
    bool isMaxItem = false;
    bool canSpawnExtraItem = false;
    ItemId extraItemId;
    bool canBubbleGenerate = false;
    BubbleData bubbleData;

    // The items this item produces; producing kinds answer their lists, the others none.
    virtual std::vector<ItemId> GetSpwanItemList() const { return {}; }

    // Reads the shared members, then the kind's own ones: a missing member keeps its default, and so does one
    // that does not read, with an error line naming the file and the key.
    void FromContent(const ContentValue& j);
    // The same over a document on its own (named "item asset" in the error lines).
    void FromJson(const nlohmann::ordered_json& j);

protected:
    // A kind's own members of the asset; the base has none.
    virtual void ReadMembers(const ContentValue& /*j*/) {}
};

// The asset of plain and servable items: no members of its own.
class SimpleItemDataSO : public BaseItemDataSO {};

}  // namespace dunmere::data
