/*
 * Points the board screen's canvas at the game camera, then has the position controller place the
 * parts; a missing canvas, camera or controller just skips its step.
 */
#include "board/ui/GameplayUIManager.hpp"

#include "engine/GameObject.hpp"
#include "frame/CameraRefHolder.hpp"

namespace dunmere::board::ui {

void GameplayUIManager::OnRegistryStarted() {
    engine::ui::Canvas* screen = canvas.Get();
    if (!screen) return;
    auto* holder = frame::CameraRefHolder::Instance();
    engine::Camera* camera = holder ? holder->GameCamera() : nullptr;
    if (camera) screen->worldCamera = camera;
}

void GameplayUIManager::Start() {
    if (auto* layout = uIPositionController.Get()) layout->SetGamePlayViewTransform();
}

}  // namespace dunmere::board::ui
