// Builds the hot sale's section of the shop: its title with the time the deals have left, the renewal
// buttons (for gems, for an advertisement) and the six deal slots in two rows.
#pragma once

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::liveops::hotsale {
class HotSaleView;
}

namespace dunmere::scenes::main {

// Under `parent` (a UI object of the shop's scroll content), `width` wide; returns the section, whose height
// is HOT_SALE_SECTION_HEIGHT.
inline constexpr float HOT_SALE_SECTION_HEIGHT = 1040;
liveops::hotsale::HotSaleView& BuildHotSaleSection(engine::GameObject& parent, float width);

}  // namespace dunmere::scenes::main
