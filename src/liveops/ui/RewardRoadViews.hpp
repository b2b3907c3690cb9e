// RewardRoadViews builds the reward road's screens in a theme's look: the town icon, the announcement and
// progress popups and the token host (made once per theme and launch), the board icon (made at each board
// visit), the badge of an order card, and the live events' shared info popup. The caller places them.
#pragma once

#include "liveops/RewardRoadEventManager.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::frame::ui {
class HomeView;
class MainUIManager;
}  // namespace dunmere::frame::ui

namespace dunmere::liveops::ui {

class EventInfoView;
class RewardRoadInGameIcon;
class RewardRoadTokenRewardView;

struct RewardRoadViews {
    // The views are built inactive under the registry's object (the board icon is left to the manager).
    static RewardRoadEventManager::ThemeData BuildTheme(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home,
                                                        const RewardRoadEventData& theme);
    static RewardRoadInGameIcon& BuildInGameIcon(engine::GameObject& parent, const RewardRoadEventData& theme);
    // The badge in the corner of an order card, hidden until the road gives the card points.
    static RewardRoadTokenRewardView& BuildOrderBadge(engine::GameObject& card, engine::Vec2 cardSize);
    static EventInfoView& BuildEventInfoView(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home);
};

}  // namespace dunmere::liveops::ui
