#include "board/BoardKinds.hpp"

#include "board/items/ChestKinds.hpp"
#include "board/items/PlainItemKinds.hpp"
#include "board/sources/SourceKind.hpp"

namespace dunmere::board {

void RegisterItemKinds() {
    items::RegisterPlainItemKinds();
    sources::RegisterSourceKind();
    items::RegisterChestKinds();
    // Each kind adds its line here: its asset class and ItemFactory::RegisterTemplate(type, BuildItemObject<Kind>).
}

}  // namespace dunmere::board
