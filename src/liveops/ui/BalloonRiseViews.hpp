// BalloonRiseViews builds the balloon rise's screens: the town icon and the ladder popup, made once when
// a cycle starts, and the board icon, made at every board visit. The caller places them.
#pragma once

#include "engine/Object.hpp"
#include "liveops/BalloonRiseEventData.hpp"

namespace dunmere::engine {
class GameObject;
}
namespace dunmere::frame::ui {
class HomeView;
class MainUIManager;
}  // namespace dunmere::frame::ui

namespace dunmere::liveops::ui {

class BalloonRiseInGameIcon;
class BalloonRiseInMetaIcon;
class BalloonRiseView;

struct BalloonRiseViews {
    // The rung views the popup holds: the ladder has at most this many rungs (a content error otherwise).
    static constexpr int RUNG_VIEWS = BalloonRiseEventData::MAX_RUNGS;

    engine::Ref<BalloonRiseInMetaIcon> metaIcon;
    engine::Ref<BalloonRiseView> view;

    // Built inactive under the registry's object; the popup takes the town views' order.
    static BalloonRiseViews BuildTownViews(frame::ui::MainUIManager& registry, const frame::ui::HomeView& home);
    // Built inactive under the holder.
    static BalloonRiseInGameIcon& BuildInGameIcon(engine::GameObject& holder);
};

}  // namespace dunmere::liveops::ui
