// TreasureHuntViews builds the treasure hunt's screens when the hunt opens for the day: its button for the
// town screen's right panel, the card-chain popup (six cards on a winding path, joined by five arrows) and
// the end popup. The caller places them.
#pragma once

#include "engine/Object.hpp"

namespace dunmere::frame::ui {
class HomeView;
class MainUIManager;
}  // namespace dunmere::frame::ui

namespace dunmere::liveops::ui {

class TreasureHuntButton;
class TreasureHuntView;
class TreasureHuntEndView;

struct TreasureHuntViews {
    engine::Ref<TreasureHuntButton> button;
    engine::Ref<TreasureHuntView> view;
    engine::Ref<TreasureHuntEndView> endView;

    // The views are built inactive under the registry's object; the popups take the town views' order.
    static TreasureHuntViews Build(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home);
};

}  // namespace dunmere::liveops::ui
