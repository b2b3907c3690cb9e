#include "data/ItemDataSOKinds.hpp"

#include <map>

namespace dunmere::data {
namespace {
// The map is built on the first call, so registering from another file's static initialiser works
// in whatever order those run.
std::map<ItemType, ItemDataSOKinds::Make>& Kinds() {
    static std::map<ItemType, ItemDataSOKinds::Make> kinds;
    return kinds;
}
}  // namespace

void ItemDataSOKinds::Register(ItemType type, Make make) { Kinds()[type] = std::move(make); }
bool ItemDataSOKinds::IsRegistered(ItemType type) { return Kinds().count(type) > 0; }

std::unique_ptr<BaseItemDataSO> ItemDataSOKinds::Create(ItemType type) {
    auto it = Kinds().find(type);
    // A kind registered with an empty Make also gets the fallback, since calling an empty
    // std::function throws.
    if (it == Kinds().end() || !it->second) return std::make_unique<SimpleItemDataSO>();
    return it->second();
}

}  // namespace dunmere::data
