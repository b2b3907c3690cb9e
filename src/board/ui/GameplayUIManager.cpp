#include "board/ui/GameplayUIManager.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "frame/CameraRefHolder.hpp"

namespace dunmere::board::ui {

float GameplayUIManager::CanvasMatchFor(engine::Vec2 viewPixels, engine::Vec2 reference) {
    if (viewPixels.x <= 0 || viewPixels.y <= 0 || reference.x <= 0 || reference.y <= 0) return 0;
    return viewPixels.x / viewPixels.y > reference.x / reference.y ? 1.f : 0.f;
}

void GameplayUIManager::OnRegistryStarted() {
    engine::ui::Canvas* screen = canvas.Get();
    if (!screen) return;
    auto* holder = frame::CameraRefHolder::Instance();
    engine::Camera* camera = holder ? holder->GameCamera() : nullptr;
    if (camera) screen->worldCamera = camera;
    if (auto* scaler = screen->GetComponent<engine::ui::CanvasScaler>()) {
        const engine::Rect view = camera ? camera->pixelRect() : engine::Rect{};
        scaler->matchWidthOrHeight = CanvasMatchFor({view.width, view.height}, scaler->referenceResolution);
    }
}

void GameplayUIManager::Start() {
    if (auto* layout = uIPositionController.Get()) layout->SetGamePlayViewTransform();
}

}  // namespace dunmere::board::ui
