#include "board/ui/GamePlayUIPositionController.hpp"

#include <algorithm>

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
    if (StackFromTheEdges(*holder, *topPart, *bottomPart, *boardTop, *boardBottom, *camera)) return;
    AdjustForAspectRatio(*topPart);
}

// In the holder's units (y up, centred): the top bar's lower edge and the bottom margin bound the
// stack; what is left once the parts and the board are in is the slack. A share of it makes the parts
// taller (a taller strip, a larger info panel); the rest is split evenly above and below the board,
// which the camera centres between the parts. The canvas follows the camera, so the parts keep their
// place on screen while the board moves.
bool GamePlayUIPositionController::StackFromTheEdges(RectTransform& holder, RectTransform& topPart,
                                                     RectTransform& bottomPart, const engine::Transform& boardTop,
                                                     const engine::Transform& boardBottom, engine::Camera& camera) {
    const float halfHeight = holder.rect().height / 2;
    const float ceiling = halfHeight - topBarHeight;
    const float floor = -halfHeight + bottomMargin;
    const float boardHigh = holder.InverseTransformPoint(boardTop.position()).y;
    const float boardLow = holder.InverseTransformPoint(boardBottom.position()).y;
    const float topHeight = topPart.sizeDelta().y, bottomHeight = bottomPart.sizeDelta().y;
    const float slack = (ceiling - floor) - (boardHigh - boardLow) - topHeight - bottomHeight;
    if (slack < 0) return false;

    const float topGrowth = std::min(slack * 0.2f, topHeight * topPartGrowth);
    const float bottomGrowth = std::min(slack * 0.6f, bottomHeight * bottomPartGrowth);
    const float newTop = topHeight + topGrowth, newBottom = bottomHeight + bottomGrowth;
    topPart.SetSizeDelta({topPart.sizeDelta().x, newTop});
    topPart.localPosition.y = ceiling - newTop * (1 - topPart.pivot().y);
    bottomPart.SetSizeDelta({bottomPart.sizeDelta().x, newBottom});
    bottomPart.localPosition.y = floor + newBottom * bottomPart.pivot().y;

    const float wanted = (ceiling - newTop + floor + newBottom) / 2;
    const float rise = wanted - (boardHigh + boardLow) / 2;  // holder units the board must go up
    const engine::Vec3 eye = camera.transform().position();
    camera.transform().SetPosition({eye.x, eye.y - rise * holder.lossyScale().y, eye.z});
    if (auto* canvas = topPart.GetComponentInParent<engine::ui::Canvas>()) canvas->Refresh();
    return true;
}

}  // namespace dunmere::board::ui
