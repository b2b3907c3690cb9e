/*
 * Boots the game through the harness and saves PNG pictures of the town, the settings, the quit
 * view and the loading view, in that order. Each view is shown, stepped for some frames, then
 * drawn off screen. Nothing compares the pictures; the one assertion is that the board is reached.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/sdl/OffscreenRenderer.hpp"
#include "engine/sdl/SdlAssetProvider.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/SettingsView.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/ui/GameQuitView.hpp"
#include "frame/ui/InGameLoadingView.hpp"
#include "support/GameHarness.hpp"
using namespace dunmere;
static std::string suffix;
// Draws the scene as it stands, without stepping it, so callers step first.
static void Shot(const std::string& name) {
    engine::DrawList list;
    engine::Renderer::BuildFrame(list);
    auto assets = std::make_shared<engine::sdl::SdlAssetProvider>(DUNMERE_CONTENT_DIR);
    engine::sdl::OffscreenRenderer out(engine::Screen::width, engine::Screen::height, assets);
    out.Draw(list);
    out.SavePng("/work/wt/views/.scratch/" + name + suffix + ".png");
}
TEST(ScratchShots, Town) {
    const char* size = std::getenv("SHOT_H");
    // SHOT_H=1200 gives a 540 x 1200 screen and town_1200.png; unset, it gives 540 x 960 and
    // town.png.
    engine::Screen::SetSize(540, size ? std::atoi(size) : 960);
    suffix = size ? std::string("_") + size : "";
    support::GameHarness game;
    // A failed boot ends the test here, before the scene lookup below.
    ASSERT_TRUE(game.BootToBoard());
    game.Tap(*game.world().GetScene("Gameplay")->Find("GameplayUIManager/GamePlayView/BottomPart/BackButton/Town"));
    game.Step(120);
    Shot("town");
    frame::ui::MainUIManager::Instance()->ShowView<frame::ui::SettingsView>();
    game.Step(60);
    Shot("settings");
    // Hidden and stepped again to keep the settings out of the next picture.
    frame::ui::MainUIManager::Instance()->HideView<frame::ui::SettingsView>();
    game.Step(60);
    frame::ui::GlobalUIManager::Instance()->ShowView<frame::ui::GameQuitView>();
    game.Step(60);
    Shot("quit");
    frame::ui::GlobalUIManager::Instance()->HideView<frame::ui::GameQuitView>();
    game.Step(60);
    frame::ui::GlobalUIManager::Instance()->GetView<frame::ui::InGameLoadingView>()->Show(std::string("Connecting to Store"));
    game.Step(40);
    Shot("wait");
}
