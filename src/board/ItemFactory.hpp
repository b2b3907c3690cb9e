// ItemFactory makes the board's items: it keeps one pool of ready, switched-off item objects per item
// kind, takes an object from the pool of the right kind when an item is needed and hands it its data
// asset (a new item) or its saved record (a loaded item). Items that leave the board go back to their
// pool. It holds up start-up until every pool has made its first objects (its first frame).
//
// Kinds register the template of their item object (ItemFactory::RegisterTemplate) at start-up; the
// pool table in content (board/pools.json) says how many objects each kind starts with and how many a
// dry pool makes at once. A kind listed in the table without a template has no pool.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/BaseItem.hpp"
#include "board/BoardIds.hpp"
#include "frame/FirstFrameManager.hpp"

namespace dunmere::board {

// Builds one item object: adds the kind's BaseItem component (and its renderers) to the given, already
// parented object and returns the component.
using ItemTemplate = std::function<BaseItem&(engine::GameObject& object)>;

class ItemPool {
public:
    ItemTemplate _itemPrefab;
    int32_t _initialPoolSize = 5;
    // Objects made at once when the pool is dry; a dry pool always makes at least one.
    int32_t _regeneratePoolSize = 0;
    std::deque<engine::Ref<BaseItem>> itemQueue;
    engine::Ref<engine::Transform> parentTransform;

    void InitializeItemPool(engine::Transform& parent);
    // An object from the queue, switched on; none only without a template or a parent.
    BaseItem* GetOrCreateItem();
    // Switched off and queued at the end.
    void ReturnItemToPool(BaseItem& item);
    // Every object the pool has made (queued or handed out).
    int32_t MadeCount() const { return made_; }

private:
    void RegenerateItems(int count);
    int32_t made_ = 0;
};

struct ItemPoolSize {
    ItemType itemType = ItemType::None;
    int32_t initialPoolSize = 5;
    int32_t regeneratePoolSize = 0;
};

class ItemFactory : public frame::FirstFrameManager<ItemFactory> {
public:
    inline static const std::string POOL_TABLE = "board/pools.json";
    // The pool table's sizes are cut to this (with an error line): more objects than a board and its
    // storage could ever show would only stall the first frame.
    static constexpr int32_t MAX_POOL_SIZE = 200;

    // The template of a kind's objects; a later registration replaces the earlier one.
    static void RegisterTemplate(ItemType type, ItemTemplate itemTemplate);
    static const ItemTemplate* FindTemplate(ItemType type);
    // Reads {"pools": [{"itemType": 1, "initialPoolSize": 20, "regeneratePoolSize": 5}, ...]}; a file that
    // is missing or does not parse is logged and gives none.
    static std::vector<ItemPoolSize> LoadPoolTable(const std::filesystem::path& file);

    // Pool sizes by kind (scene data; the content table when left empty).
    std::vector<ItemPoolSize> poolSizes;
    // Templates by kind (scene data); a kind without one here takes the registered template.
    std::map<ItemType, ItemTemplate> itemTemplates;
    std::map<ItemType, ItemPool> _itemPools;

    // A new item of itemId at the transform's position. None (with a log line) when the id has no asset or
    // its kind no pool.
    BaseItem* GenerateItemAtSpecificPosition(ItemId itemId, const engine::Transform& sourceTransform);
    BaseItem* GenerateItem(ItemId itemId);
    // The object from the pool of itemType, the asset of itemId (a bubble holding a copy, a box's reveal).
    BaseItem* GenerateItem(ItemId itemId, ItemType itemType);
    // An item rebuilt from its saved record text: the pool by the saved itemtype, the asset by itemId.
    // None (with a log line) when the text is not a record, or its kind or id is unknown.
    BaseItem* GenerateItem(const std::string& itemData);
    // Back to the pool of the item's kind.
    void ReturnItemToPool(BaseItem& baseItem);

    bool HasPool(ItemType type) const { return _itemPools.count(type) > 0; }
    // Whether GenerateItemAtSpecificPosition would make the item: the id has an asset and its kind a pool.
    bool CanGenerateItem(ItemId itemId) const;

protected:
    void OnFirstFrame() override;

private:
    BaseItem* GetOrCreateItemFromPool(ItemType type);
};

}  // namespace dunmere::board
