#include "board/ui/GamePlayUIPositionController.hpp"

#include <spdlog/spdlog.h>

#include "board/BoardManager.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace dunmere::board::ui {

using engine::ui::RectTransform;
using engine::ui::RectTransformUtility;

float GamePlayUIPositionController::AspectRatioOffset(float ratio) {
    if (ratio > 1.8f) return 30;
    if (ratio > 1.5f) return 20;
    if (ratio > 1.3f) return 10;
    if (ratio > 0.6f) return -10;
    return 0;  // portrait phones
}

void GamePlayUIPositionController::AdjustForAspectRatio(RectTransform& topPart) {
    if (engine::Screen::height <= 0) return;
    topPart.localPosition.y += AspectRatioOffset(float(engine::Screen::width) / float(engine::Screen::height));
}

void GamePlayUIPositionController::SetGamePlayViewTransform() {
    const BoardManager* board = BoardManager::Instance();
    const engine::Transform* boardTop = board ? board->boardTopTransform.Get() : nullptr;
    const engine::Transform* boardBottom = board ? board->boardBottomTransform.Get() : nullptr;
    RectTransform* topPart = _topPartTransform.Get();
    RectTransform* bottomPart = _bottomPartTransform.Get();
    const engine::Transform* bottomPoint = _gameplayBottomPoint.Get();
    engine::Camera* camera = engine::Camera::main();
    if (!boardTop || !boardBottom || !topPart || !bottomPart || !bottomPoint || !camera) {
        spdlog::error("board screen: the board's edges, the screen's parts or the camera are missing; it keeps its layout");
        return;
    }
    // The canvas follows the camera once a frame; the camera was fitted this frame, so catch up first.
    if (auto* canvas = topPart->GetComponentInParent<engine::ui::Canvas>()) canvas->Refresh();

    engine::Vec3 bottom = bottomPart->position();
    bottom.y = (boardBottom->position().y + bottomPoint->position().y) / 2;
    bottomPart->SetPosition(bottom);

    RectTransform* holder = topPart->parentRect();
    if (!holder) return;
    const engine::Vec2 screen = RectTransformUtility::WorldToScreenPoint(camera, boardTop->position());
    engine::Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*holder, screen, camera, local)) return;
    topPart->localPosition.y = local.y;
    AdjustForAspectRatio(*topPart);
}

}  // namespace dunmere::board::ui
