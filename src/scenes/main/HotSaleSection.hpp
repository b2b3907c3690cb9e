// Builds the hot sale's section of the shop: its title with the time the deals have left, the renewal
// buttons (for gems, for an advertisement) and the six deal slots in two rows.
#pragma once

namespace dunmere::engine {
class GameObject;
}

namespace dunmere::liveops::hotsale {
class HotSaleView;
}
namespace dunmere::liveops::ui {
class ShopView;
}

namespace dunmere::scenes::main {

inline constexpr float HOT_SALE_SECTION_HEIGHT = 1040;
// Makes `section` (a panel of the shop's scroll content, `width` wide) the hot sale's section.
liveops::hotsale::HotSaleView& BuildHotSaleSection(engine::GameObject& section, float width);
// Adds the section to the shop at its anchor; it stays hidden while the stall is locked.
liveops::hotsale::HotSaleView& AddHotSaleSection(liveops::ui::ShopView& shop);

}  // namespace dunmere::scenes::main
