/*
 * Asks the item factory whether a spawner's chosen item can be made and, in a separate call, makes
 * it. With no factory both answers are negative, so the header's templates forget the choice and
 * take no draw.
 */
#include "board/spawners/MakeableNextItem.hpp"

#include <spdlog/spdlog.h>

#include "board/ItemFactory.hpp"

namespace dunmere::board::spawners {

bool CanMakeNextItem(const std::optional<ItemId>& next, ItemId producer) {
    if (!next) {
        spdlog::warn("board: item {}_{} has nothing to give; the tap gives nothing", producer.categoryId, producer.tier);
        return false;
    }
    const auto* factory = ItemFactory::Instance();
    // A missing factory falls through to the error, the same as an item it refuses.
    if (factory && factory->CanGenerateItem(*next)) return true;
    spdlog::error("board: item {}_{} would give {}_{}, which cannot be made; nothing is spent", producer.categoryId,
                  producer.tier, next->categoryId, next->tier);
    return false;
}

BaseItem* GenerateItemAt(ItemId itemId, const engine::Transform& at) {
    auto* factory = ItemFactory::Instance();
    return factory ? factory->GenerateItemAtSpecificPosition(itemId, at) : nullptr;
}

}  // namespace dunmere::board::spawners
