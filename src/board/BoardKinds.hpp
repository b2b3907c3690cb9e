// The board's item kinds: each registers its asset class with the catalogue and its object template
// with the item factory here, before the boot scene's managers start.
#pragma once

namespace dunmere::board {

// Safe to call more than once.
void RegisterItemKinds();

}  // namespace dunmere::board
