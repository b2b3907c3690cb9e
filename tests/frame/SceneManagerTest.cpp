/*
 * Boots the whole game in a harness, drives its scene manager through loads and unloads, and
 * counts callbacks in local integers captured by reference. Checks made before the next Step or
 * StepUntil show what happened inside the call itself; those after it show what needed a frame.
 * The last test needs no game and runs a static function over a table.
 */
#include <gtest/gtest.h>

#include "frame/ResourceManager.hpp"
#include "frame/SceneManager.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;

TEST(SceneManager, LoadsOnlyItsOwnScenesAndCallsBackWhenDone) {
    support::GameHarness game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return frame::SceneManager::Instance() != nullptr; }));
    auto& scenes = *frame::SceneManager::Instance();

    int unknownLoaded = 0, unknownUnloaded = 0;
    scenes.LoadScene("Shop", [&] { ++unknownLoaded; });
    EXPECT_EQ(unknownLoaded, 1);  // not one of its scenes: reported at once
    scenes.UnloadScene("Shop", [&] { ++unknownUnloaded; });
    // Three frames give a late callback time to arrive, so the zero below means more than "not
    // yet".
    game.Step(3);
    EXPECT_EQ(unknownUnloaded, 0);  // and never for an unload

    ASSERT_TRUE(game.StepUntil([&] { return game.world().GetScene("Gameplay") != nullptr; }));
    int unloaded = 0;
    scenes.UnloadScene("Gameplay", [&] { ++unloaded; });
    EXPECT_EQ(unloaded, 0);  // completes no earlier than the next frame
    ASSERT_TRUE(game.StepUntil([&] { return unloaded == 1; }, 5));
    EXPECT_EQ(game.world().GetScene("Gameplay"), nullptr);
}

TEST(SceneManager, UnloadOfASceneThatIsNotLoadedStillCallsBackNextFrame) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto& scenes = *frame::SceneManager::Instance();
    // Twice in one frame: the second finds the scene already on its way out.
    int unloaded = 0;
    scenes.UnloadScene("Gameplay", [&] { ++unloaded; });
    scenes.UnloadScene("Gameplay", [&] { ++unloaded; });
    ASSERT_TRUE(game.StepUntil([&] { return unloaded == 2; }, 5));
    ASSERT_EQ(game.world().GetScene("Gameplay"), nullptr);

    int again = 0;
    scenes.UnloadScene("Gameplay", [&] { ++again; });
    EXPECT_EQ(again, 0);
    game.Step();
    EXPECT_EQ(again, 1);
    // More frames would show a callback that stayed queued and ran twice.
    game.Step(3);
    EXPECT_EQ(again, 1);
}

TEST(ResourceManager, LayerOfAOneLayerMaskIsItsHighestBit) {
    struct Row {
        int mask, layer;
    };
    // 6 is binary 110, so its highest set bit is 2; zero and the negative mask have no layer and
    // give -1.
    for (Row row : {Row{256, 8}, Row{0, -1}, Row{6, 2}, Row{1, 0}, Row{-5, -1}, Row{0x40000000, 30}})
        EXPECT_EQ(frame::ResourceManager::LayerMaskToLayer(row.mask), row.layer) << row.mask;
}
