#include "platform/screens/SdkPump.hpp"

#include "engine/Time.hpp"
#include "platform/ads/Ads.hpp"
#include "platform/store/Store.hpp"

namespace dunmere::platform::screens {

void SdkPump::Step(engine::FramePhase phase) {
    if (phase != engine::FramePhase::EarlyUpdate) return;
    // Real seconds: an ad plays on while the game's clock is slowed or paused.
    ads::Ads::Network().Update(engine::Time::unscaledDeltaTime);
    store::Store::Get().Update();
}

}  // namespace dunmere::platform::screens
