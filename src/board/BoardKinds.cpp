#include "board/BoardKinds.hpp"

#include "board/boosters/Boosters.hpp"
#include "board/bubbles/BubbleItem.hpp"
#include "board/items/ChestKinds.hpp"
#include "board/items/PlainItemKinds.hpp"
#include "board/items/RewardSelectionItem.hpp"
#include "board/materials/MaterialKinds.hpp"
#include "board/sources/SourceKind.hpp"

namespace dunmere::board {

void RegisterItemKinds() {
    items::RegisterPlainItemKinds();
    sources::RegisterSourceKind();
    items::RegisterChestKinds();
    materials::RegisterMaterialKinds();
    bubbles::RegisterBubbleKind();
    boosters::RegisterBoosterKinds();
    items::RegisterRewardSelectionKind();
    // Each kind adds its line here: its asset class and ItemFactory::RegisterTemplate(type, BuildItemObject<Kind>).
}

}  // namespace dunmere::board
