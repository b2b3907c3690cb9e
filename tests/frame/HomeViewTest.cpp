#include <gtest/gtest.h>

#include "board/BoardIds.hpp"
#include "board/ui/StorageView.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/HomeView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "support/GameHarness.hpp"
#include "town/discovery/DiscoveryManager.hpp"

using namespace dunmere;
using frame::ui::HomeView;

namespace {

HomeView& Home() { return *frame::ui::MainUIManager::Instance()->GetView<HomeView>(); }

// A button of the bottom row, with the row laid out as it is before it is drawn.
engine::GameObject& Button(const char* name) {
    engine::ui::LayoutRebuilder::RebuildPending();
    return *Home().gameObject().FindChild(std::string("BottomPanel/") + name);
}

TEST(HomeView, LeadsToTheStorageScreenAndBackToTheBoard) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    EXPECT_FALSE(Home().IsActive());
    ASSERT_TRUE(game.WalkToTown());
    ASSERT_TRUE(Home().IsActive());
    // The bottom row sits halfway between its two reference points.
    EXPECT_NEAR(Home().bottomPanel->position().y, Home().GetMidPositon().y, 1e-3);

    auto& storage = *frame::ui::MainUIManager::Instance()->GetView<board::ui::StorageView>();
    game.Tap(Button("StorageButton"));
    ASSERT_TRUE(game.StepUntil([&] { return storage.canHide; }, 60));
    storage.Hide();
    ASSERT_TRUE(game.StepUntil([&] { return !storage.IsActive(); }, 60));

    game.Tap(Button("PlayButton"));
    ASSERT_TRUE(game.StepUntilSettled());
    EXPECT_EQ(frame::GameManager::Instance()->gameState, frame::GameState::Gameplay);
    EXPECT_FALSE(Home().IsActive());
}

TEST(HomeView, TheBadgeFollowsTheUnclaimedDiscoveriesAndIconsAddedWhileHiddenAreLaidOut) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto& discovery = *town::discovery::DiscoveryManager::Instance();
    EXPECT_EQ(Home().IsRewardClaimPending(), !discovery.UnClaimedItem().empty());
    Home().SetDiscoveryNotification(false);
    // A tier made for the first time waits to be claimed: the badge comes on by itself.
    constexpr board::ItemId NEW_TIER{16, 7};
    ASSERT_FALSE(discovery.IsItemDiscovered(NEW_TIER));
    discovery.AddToDiscovery(NEW_TIER);
    EXPECT_TRUE(Home().IsRewardClaimPending());

    // Two icons arrive while the home view is hidden behind the board.
    engine::GameObject* first = engine::ui::CreateUIObject(game.world().PersistentScene(), "OfferIcon");
    engine::GameObject* second = engine::ui::CreateUIObject(game.world().PersistentScene(), "EventIcon");
    for (auto* icon : {first, second}) {
        engine::ui::RectTransform::Of(*icon)->SetSizeDelta({150, 150});
        Home().AddRightSideIcon(*icon);
    }
    EXPECT_EQ(first->parent(), &Home().rightPanel->gameObject());
    ASSERT_TRUE(game.WalkToTown());
    const float a = engine::ui::RectTransform::Of(*first)->position().y;
    const float b = engine::ui::RectTransform::Of(*second)->position().y;
    EXPECT_GT(a, b) << "the column stacks them from the top in the order they came";
}

}  // namespace
