/*
 * Turns an item id or a saved record into a live board item. A request first resolves the id to
 * its data asset, then takes an object from the pool of the wanted kind, and last hands that
 * object the asset or the saved text. Templates sit in one process-wide map, while the pools
 * belong to the factory and are built in OnFirstFrame from the scene's sizes or the content table.
 * Requests that come before a kind has its pool return null, so templates must be registered and
 * the first frame run before items are made.
 */
#include "board/ItemFactory.hpp"

#include <spdlog/spdlog.h>

#include "board/BaseItemPlayerData.hpp"
#include "board/ItemDataSOHandler.hpp"
#include "data/BaseItemDataSO.hpp"
#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace dunmere::board {
namespace {

// The map is built on the first call, so a kind may register during static initialisation,
// whichever source file is initialised first.
std::map<ItemType, ItemTemplate>& Templates() {
    static std::map<ItemType, ItemTemplate> templates;
    return templates;
}

// An absent catalogue and an unknown id both give null, so the callers' "not in the catalogue" log
// lines cover both cases.
const data::BaseItemDataSO* AssetOf(ItemId itemId) {
    auto* catalogue = ItemDataSOHandler::Instance();
    return catalogue ? catalogue->GetBaseItemDataSO(itemId) : nullptr;
}

}  // namespace

// --- ItemPool -------------------------------------------------------------------------------------

void ItemPool::InitializeItemPool(engine::Transform& parent) {
    // Must be set before RegenerateItems, which makes nothing without a parent.
    parentTransform = engine::Ref<engine::Transform>(&parent);
    itemQueue.clear();
    RegenerateItems(_initialPoolSize);
}

void ItemPool::RegenerateItems(int count) {
    engine::Transform* parent = parentTransform.Get();
    if (!parent || !_itemPrefab) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = parent->gameObject().CreateChild("Item");
        // Switched off before the template adds its components, so a queued object does not show
        // while it is being put together.
        object->SetActive(false);
        BaseItem& item = _itemPrefab(*object);
        // The queue refers to the object without keeping it alive; the object lives under the
        // parent in the scene.
        itemQueue.emplace_back(&item);
        ++made_;
    }
}

// Only the front of the queue is checked for dead objects; one further back is dropped when it
// reaches the front.
BaseItem* ItemPool::GetOrCreateItem() {
    // Objects that died with their parent are dropped rather than handed out.
    while (!itemQueue.empty() && !itemQueue.front().Get()) itemQueue.pop_front();
    // With a regenerate size of 5, a dry pool makes five, hands out one and keeps four. The
    // default size of 0 is raised to 1, so a request can still be met.
    if (itemQueue.empty()) RegenerateItems(std::max(_regeneratePoolSize, 1));
    if (itemQueue.empty()) return nullptr;
    BaseItem* item = itemQueue.front().Get();
    itemQueue.pop_front();
    item->gameObject().SetActive(true);
    return item;
}

// Each item must come back once per hand-out: there is no check for duplicates, and an item queued
// twice would be given to two callers.
void ItemPool::ReturnItemToPool(BaseItem& item) {
    item.gameObject().SetActive(false);
    // An item moved under another object while in use returns below the pool's parent, so its life
    // is tied to that parent again.
    if (auto* parent = parentTransform.Get(); parent && item.gameObject().parent() != &parent->gameObject())
        item.gameObject().SetParent(&parent->gameObject());
    itemQueue.emplace_back(&item);
}

// --- ItemFactory ----------------------------------------------------------------------------------

void ItemFactory::RegisterTemplate(ItemType type, ItemTemplate itemTemplate) { Templates()[type] = std::move(itemTemplate); }

// The pointer leads into the map and stays valid while other kinds register, as std::map does not
// move its entries.
const ItemTemplate* ItemFactory::FindTemplate(ItemType type) {
    auto it = Templates().find(type);
    return it == Templates().end() ? nullptr : &it->second;
}

std::vector<ItemPoolSize> ItemFactory::LoadPoolTable(const std::filesystem::path& file) {
    const auto reader = data::ContentReader::Open(file, "no item is pooled ahead");
    std::vector<ItemPoolSize> sizes;
    for (const data::ContentValue& entry : reader.Root()["pools"].Elements()) {
        ItemPoolSize size;
        entry.ReadMember("itemType", size.itemType);
        // Zero is allowed here: such a pool starts empty and makes its first objects on the first
        // request.
        entry.ReadBounded("initialPoolSize", size.initialPoolSize, 0, MAX_POOL_SIZE);
        entry.ReadBounded("regeneratePoolSize", size.regeneratePoolSize, 1, MAX_POOL_SIZE);
        // None is also the field's default, so an entry whose kind was never filled in ends here
        // too.
        if (size.itemType == ItemType::None) {
            entry.Error("names no item kind; left out");
            continue;
        }
        sizes.push_back(size);
    }
    return sizes;
}

void ItemFactory::OnFirstFrame() {
    // Sizes set by the scene win as a whole; the table is not merged into them.
    if (poolSizes.empty()) poolSizes = LoadPoolTable(POOL_TABLE);
    for (const ItemPoolSize& size : poolSizes) {
        auto own = itemTemplates.find(size.itemType);
        const ItemTemplate* itemTemplate = own != itemTemplates.end() ? &own->second : FindTemplate(size.itemType);
        if (!itemTemplate) {
            spdlog::info("item factory: no item template for kind {} yet; it has no pool",
                         static_cast<int>(size.itemType));
            continue;
        }
        // If a kind is listed with 20 and later with 8, its pool keeps 20.
        if (_itemPools.count(size.itemType)) {
            spdlog::error("item factory: kind {} is listed twice in the pool table; the first entry counts",
                          static_cast<int>(size.itemType));
            continue;
        }
        ItemPool& pool = _itemPools[size.itemType];
        // The pool holds its own copy of the template, so a registration made after this point
        // does not change an existing pool.
        pool._itemPrefab = *itemTemplate;
        pool._initialPoolSize = size.initialPoolSize;
        pool._regeneratePoolSize = size.regeneratePoolSize;
    }
    for (auto& [type, pool] : _itemPools) pool.InitializeItemPool(transform());
}

BaseItem* ItemFactory::GetOrCreateItemFromPool(ItemType type) {
    auto it = _itemPools.find(type);
    // Looked up with find, because operator[] would add an empty pool and make HasPool true for
    // that kind.
    if (it == _itemPools.end()) return nullptr;
    return it->second.GetOrCreateItem();
}

BaseItem* ItemFactory::GenerateItemAtSpecificPosition(ItemId itemId, const engine::Transform& sourceTransform) {
    const data::BaseItemDataSO* asset = AssetOf(itemId);
    if (!asset) {
        spdlog::error("item factory: no item {}_{} in the catalogue", itemId.categoryId, itemId.tier);
        return nullptr;
    }
    BaseItem* item = GetOrCreateItemFromPool(asset->Itemtype);
    if (!item) {
        spdlog::error("item factory: no pool for kind {} of item {}_{}", static_cast<int>(asset->Itemtype),
                      itemId.categoryId, itemId.tier);
        return nullptr;
    }
    // Placed before Init, so Init already finds the item at the source's position.
    item->transform().SetPosition(sourceTransform.position());
    item->Init(*asset);
    return item;
}

bool ItemFactory::CanGenerateItem(ItemId itemId) const {
    const data::BaseItemDataSO* asset = AssetOf(itemId);
    return asset && HasPool(asset->Itemtype);
}

BaseItem* ItemFactory::GenerateItem(ItemId itemId) {
    const data::BaseItemDataSO* asset = AssetOf(itemId);
    if (!asset) {
        spdlog::error("item factory: no item {}_{} in the catalogue", itemId.categoryId, itemId.tier);
        return nullptr;
    }
    return GenerateItem(itemId, asset->Itemtype);
}

BaseItem* ItemFactory::GenerateItem(ItemId itemId, ItemType itemType) {
    const data::BaseItemDataSO* asset = AssetOf(itemId);
    // The asset is looked up first, so an unknown id takes no object out of a pool.
    BaseItem* item = asset ? GetOrCreateItemFromPool(itemType) : nullptr;
    if (!item) {
        spdlog::error("item factory: cannot make item {}_{} as kind {}", itemId.categoryId, itemId.tier,
                      static_cast<int>(itemType));
        return nullptr;
    }
    item->Init(*asset);
    return item;
}

BaseItem* ItemFactory::GenerateItem(const std::string& itemData) {
    auto record = BaseItemPlayerData::ReadBase(itemData);
    if (!record) {
        spdlog::error("item factory: a saved item is not a record: {}", itemData);
        return nullptr;
    }
    const data::BaseItemDataSO* asset = AssetOf(record->itemId);
    if (!asset) {
        spdlog::error("item factory: a saved item names {}_{}, which the catalogue does not know",
                      record->itemId.categoryId, record->itemId.tier);
        return nullptr;
    }
    // The kind comes from the record and not from the asset, since an item can be an object of one
    // kind that carries the asset of another.
    BaseItem* item = GetOrCreateItemFromPool(record->itemtype);
    if (!item) {
        spdlog::error("item factory: a saved item has kind {}, which has no pool", static_cast<int>(record->itemtype));
        return nullptr;
    }
    if (!item->LoadData(itemData, *asset)) {
        spdlog::error("item factory: kind {} cannot read the saved item: {}", static_cast<int>(record->itemtype), itemData);
        // Clears whatever the failed load left, so the next user of the object does not inherit
        // it. The pool is found through itemType() afterwards, so the kind has to survive the
        // reset.
        item->ResetItemData();
        ReturnItemToPool(*item);
        return nullptr;
    }
    return item;
}

void ItemFactory::ReturnItemToPool(BaseItem& baseItem) {
    auto it = _itemPools.find(baseItem.itemType());
    // An item whose kind has no pool is only switched off; it is neither destroyed nor queued
    // here.
    if (it == _itemPools.end()) {
        baseItem.gameObject().SetActive(false);
        return;
    }
    it->second.ReturnItemToPool(baseItem);
}

}  // namespace dunmere::board
