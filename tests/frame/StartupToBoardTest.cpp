/*
 * Boots the whole game through the harness, steps it until the gameplay loader reports that it is
 * loaded, and then inspects the result. The first test looks closely at scenes, managers, views
 * and recorded music; the second repeats the boot against a development server that it starts
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/ui/TopbarView.hpp"
#include "engine/GameObject.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/GameManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/LoadingView.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/GameplayLoader.hpp"
#include "support/DevServer.hpp"
#include "support/GameHarness.hpp"
#include "tutorial/TutorialManager.hpp"

using namespace dunmere;

TEST(StartupToBoard, BootSceneEntersTheBoardWithTheTownLoadedBehindIt) {
    support::GameHarness game({.tutorials = {tutorial::TutorialType::FirstOrderServe}});
    game.Boot();
    // Has to stop the test on failure: the checks below dereference the manager instances without
    // looking for null.
    ASSERT_TRUE(game.StepUntil([] {
        const auto* loader = frame::GameplayLoader::Instance();
        return loader && loader->IsLoaded();
    }));

    EXPECT_NE(game.world().GetScene("Intro"), nullptr);
    EXPECT_NE(game.world().GetScene("Main"), nullptr);
    EXPECT_NE(game.world().GetScene("Gameplay"), nullptr);
    EXPECT_EQ(frame::GameManager::Instance()->gameState, frame::GameState::Gameplay);
    EXPECT_FALSE(frame::CameraRefHolder::Instance()->MetaCamera()->gameObject().activeSelf());
    EXPECT_TRUE(frame::ui::MainUIManager::Instance()->GetView<economy::ui::TopbarView>()->IsActive());
    EXPECT_TRUE(tutorial::TutorialManager::Instance()->IsTutorialRunning(tutorial::TutorialType::FirstOrderServe));

    const auto& played = game.audio().played;
    ASSERT_FALSE(played.empty());
    // Only the last event is compared, so other sounds may come before it during loading.
    EXPECT_EQ(played.back().eventName, "event:/Music/Gameplay");
    EXPECT_EQ(played.back().bus, "bus:/Music");

    // The loading screen covers the board until its bar has climbed its 1.01 s.
    const auto* loading = frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::LoadingView>();
    EXPECT_TRUE(loading->IsActive());
    // At 60 frames a second 1.01 s take about 61 frames, so a bound of 70 leaves a small margin
    // and still catches a screen that stays.
    EXPECT_TRUE(game.StepUntil([&] { return !loading->IsActive(); }, 70));
    EXPECT_EQ(loading->LoadingText(), "Loading...100 %");
}

TEST(StartupToBoard, AgainstTheDevelopmentBackEnd) {
    // Declared before the game, which needs its address and is destroyed first.
    support::DevServer server;
    support::GameHarness game(support::GameHarness::Options{{}, true, server.baseUrl()});
    game.Boot();
    ASSERT_TRUE(game.StepUntilAnswered([] {
        const auto* loader = frame::GameplayLoader::Instance();
        return loader && loader->IsLoaded();
    }));
    EXPECT_NE(game.world().GetScene("Gameplay"), nullptr);
    // Without this check a game that loaded without contacting the server would pass as well.
    EXPECT_FALSE(server.LogLines("request").empty());
}
