#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/AdLimitConfigsData.hpp"
#include "data/AdUnitsData.hpp"
#include "economy/AdManager.hpp"
#include "economy/ads/AppLovinMaxAd.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/FrameTestWorld.hpp"
#include "platform/ads/Ads.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/store/Store.hpp"

using namespace dunmere;
using economy::AdManager;
using economy::AdPlacement;

namespace {

// The ad service over the local network that the game runs on, with its videos watched to the end by
// themselves, and the handlers' own reload loop running from the tenth second of play.
class AdReload : public testing::Test {
protected:
    AdReload() {
        auto config = std::make_shared<data::AdLimitConfigsData>();
        config->grandCondition = 0;
        data::AdLimitConfigsData::SetAsset(config);
        platform::ads::AdSettings settings;
        settings.loadDelaySeconds = 1;
        settings.fillRate = 1;
        settings.rewardedSeconds = 4;
        settings.interstitialSeconds = 3;
        settings.answerWithoutScreen = platform::ads::AutoAnswer::WatchToEnd;
        network = std::make_shared<platform::ads::LocalAdNetwork>(settings);
        platform::ads::Ads::SetNetwork(network);

        engine::GameObject* go = w.world->PersistentScene().CreateGameObject("AdManager");
        go->SetActive(false);
        go->AddComponent<frame::ManagerInstanceLoader>(frame::LoadingType::Manual);
        data::AdUnitsData units;
        units.loadAdAfterSeconds = 10;
        units.rewardedAdList = {"rewarded-1", "rewarded-2"};
        units.interstitialAdList = {"interstitial-1"};
        go->AddComponent<economy::ads::AppLovinMaxAd>(units);
        ads = &go->AddComponent<AdManager>();
        go->SetActive(true);
    }
    ~AdReload() override {
        platform::ads::Ads::Reset();
        platform::store::Store::Reset();
        data::AdLimitConfigsData::SetAsset(nullptr);
    }

    // Plays on until a video is ready, for at most the given seconds.
    bool WaitForVideo(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            if (ads->IsRewardVideoAvailable()) return true;
            w.StepSeconds(0.25);
        }
        return ads->IsRewardVideoAvailable();
    }

    support::FrameTestWorld w;
    std::shared_ptr<platform::ads::LocalAdNetwork> network;
    AdManager* ads = nullptr;
};

// Once the reload loop runs, its passes fall while a video is on screen; every video watched to the end
// still pays, and a new one is ready a moment after each close, however many the player watches.
TEST_F(AdReload, VideosStayAvailableAfterTheReloadLoopHasStarted) {
    w.StepSeconds(12);
    std::vector<bool> answers;
    for (int video = 0; video < 6; ++video) {
        SCOPED_TRACE("video " + std::to_string(video + 1));
        ASSERT_TRUE(WaitForVideo(5));
        ads->ShowRewardAd(AdPlacement::SourceRecharge, [&](bool granted) { answers.push_back(granted); });
        ASSERT_TRUE(network->ShowingAd());
        w.StepSeconds(6);
        ASSERT_FALSE(network->ShowingAd());
        EXPECT_EQ(answers, std::vector<bool>(size_t(video + 1), true));
    }
    // Every unit is loaded again or on its way, none left marked loading by a load the network ignored.
    w.StepSeconds(2);
    for (const auto& unit : network->Units())
        EXPECT_EQ(unit.state, platform::ads::AdUnitState::Ready) << unit.adUnitId;
}

}  // namespace
