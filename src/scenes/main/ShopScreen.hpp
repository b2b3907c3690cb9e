// Builds the shop into the town's scene: the shop popup with its sections (gem packs, the energy card and the
// energy chest) from content/liveops/shop.json, the energy purchase popup, the energy offer's popup and its
// icon on the home screen, and the energy purchase handler.
#pragma once

#include "engine/Scene.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "liveops/ui/ShopView.hpp"

namespace dunmere::scenes::main {

// Returns the shop, so that features with a stall of their own add it (ShopView::AddSection).
liveops::ui::ShopView& BuildShop(engine::Scene& scene, engine::GameObject& registryObject, frame::ui::MainUIManager& registry,
                                 frame::ui::HomeView& home);

}  // namespace dunmere::scenes::main
