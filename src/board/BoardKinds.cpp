#include "board/BoardKinds.hpp"

#include "data/BaseItemDataSO.hpp"
#include "data/ItemDataSOKinds.hpp"

namespace dunmere::board {

void RegisterItemKinds() {
    // Plain and servable items read the shared asset members only.
    data::ItemDataSOKinds::Register<data::SimpleItemDataSO>(ItemType::SimpleItem);
    data::ItemDataSOKinds::Register<data::SimpleItemDataSO>(ItemType::ServableItem);
    // Each kind adds its line here: its asset class and ItemFactory::RegisterTemplate(type, BuildItemObject<Kind>).
}

}  // namespace dunmere::board
