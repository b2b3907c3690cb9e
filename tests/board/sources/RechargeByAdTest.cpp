#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/sources/SimpleSourceItem.hpp"
#include "board/ui/InfoViews.hpp"
#include "economy/AdManager.hpp"
#include "engine/GameObject.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/TransitionView.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "platform/ads/Ads.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/analytics/EventSink.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;

namespace {

const board::CellId FARM_CRATE{4, 2};  // a tapped source of the sample board

// The game on its board with an advertising network that always fills, its ad screen on, and every
// analytics line kept.
class RechargeByAd : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ads::AdSettings ads;
        ads.fillRate = 1;
        ads.seed = 5;
        ads.loadDelaySeconds = 0.2;
        ads.rewardedSeconds = 1;
        platform::ads::Ads::SetNetwork(std::make_shared<platform::ads::LocalAdNetwork>(ads));
        platform::analytics::SetSink(sink);
        ASSERT_TRUE(game.BootToBoard());
        ASSERT_TRUE(game.StepUntilSettled());
    }
    void TearDown() override {
        platform::analytics::SetSink(nullptr);
        platform::ads::Ads::Reset();
    }

    void TapCell(board::CellId id) {
        game.TapAt(board::probe::ScreenPointOf(*board::BoardManager::Instance()->GetCell(id)));
        game.Step(2);
    }
    std::vector<platform::Json> Lines(const char* service, const std::string& event) const {
        std::vector<platform::Json> found;
        for (const auto& line : sink->Lines(service))
            if (line.value("event", "") == event) found.push_back(line);
        return found;
    }

    std::shared_ptr<platform::analytics::MemoryEventSink> sink = std::make_shared<platform::analytics::MemoryEventSink>();
    support::GameHarness game;
};

// Watching the video offered for a cooling source ends the cooldown and reports the claim as the
// advertisement's, with its placement, the way a chest's timer skip reports it; the source's own event
// stays the item event "Source_Cooldown_Over_Ad".
TEST_F(RechargeByAd, TheClaimIsReportedWithThePlacementNotTheItem) {
    ASSERT_TRUE(game.StepUntil([] { return economy::AdManager::Instance()->IsRewardVideoAvailable(); }));
    TapCell(FARM_CRATE);
    auto& source = *static_cast<board::sources::SimpleSourceItem*>(board::BoardManager::Instance()->GetCell(FARM_CRATE)->baseItem());
    source.StartCooldown();
    game.Step(1);
    auto& view = static_cast<board::ui::SourceInfoView&>(*board::ui::InfoViews::Instance()->currentActiveInfoView());
    auto* adButton = view.adButtonController.Get()->GetActiveButton();
    ASSERT_NE(adButton, nullptr) << "the panel offers the video";

    game.Tap(adButton->gameObject());
    game.Step(2);
    engine::GameObject* screen = game.world().Find("AdScreen");
    ASSERT_TRUE(screen && screen->activeInHierarchy()) << "the video plays";
    game.Step(90);  // past the reward
    game.Tap(*screen->FindChild("CloseButton"));
    ASSERT_TRUE(game.StepUntil([&] { return source.CanSpawn(); }, 120)) << "the cooldown ends";

    std::vector<std::string> claims;
    for (const auto& line : Lines(platform::analytics::GAME_ANALYTICS, "design")) {
        const std::string id = line.at("eventId");
        if (id.starts_with("RewardAd_Claimed")) claims.push_back(id);
    }
    EXPECT_EQ(claims, std::vector<std::string>{"RewardAd_Claimed:SourceRecharge"});
    const auto app = Lines(platform::analytics::APP_ANALYTICS, "RewardAd_Claimed");
    ASSERT_EQ(app.size(), 1u);
    EXPECT_EQ(app[0].at("parameters"), (platform::Json{{"AdPlacement", "SourceRecharge"}}));
    EXPECT_EQ(Lines(platform::analytics::APP_ANALYTICS, "Source_Cooldown_Over_Ad").size(), 1u);
}

}  // namespace
