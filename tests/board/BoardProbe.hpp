// What board tests read off a booted game: where a cell is on screen and what the save holds for it.
#pragma once

#include <string>

#include "board/BoardIds.hpp"
#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/Math.hpp"
#include "engine/Transform.hpp"
#include "frame/CameraRefHolder.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/PlayerData.hpp"
#include "frame/util/Constants.hpp"
#include "platform/FrameCommit.hpp"
#include "support/GameHarness.hpp"

namespace dunmere::board::probe {

inline engine::Vec2 ScreenPointOf(const Cell& cell) {
    const engine::Vec3 p = frame::CameraRefHolder::Instance()->GameCamera()->WorldToScreenPoint(cell.transform().position());
    return {p.x, p.y};
}

// The saved item record of a cell, "" for an empty cell and "-" when the save does not know the cell.
inline std::string SavedRecord(support::GameHarness& game, CellId id) {
    platform::FrameCommit::Run();  // saves of this frame are written at its end
    auto saved = frame::PlayerData::FromJson(game.store().GetString(frame::PrefsConstant::PlayerData));
    if (!saved || !saved->gameplayData.boardPlayerData) return "-";
    for (const auto& cell : saved->gameplayData.boardPlayerData->gridData)
        if (cell.cellId == id) return cell.data.itemData;
    return "-";
}

// Boots the game into the sample board and waits until the item at `loaded` has landed and the fade is
// over.
inline bool BootToSampleBoard(support::GameHarness& game, CellId loaded) {
    if (!game.BootToBoard()) return false;
    if (!game.StepUntil([&] {
            auto* board = BoardManager::Instance();
            return board && board->GetCell(loaded) && board->GetCell(loaded)->baseItem();
        }))
        return false;
    game.Step(30);
    return true;
}

// The first finger presses at a and drags to b over a few frames; it is not lifted.
inline void DragTo(support::GameHarness& game, engine::Vec2 a, engine::Vec2 b) {
    engine::Input::FeedPointerDown(0, a);
    game.Step();
    for (float t : {0.25f, 0.5f, 0.75f, 1.f}) {
        engine::Input::FeedPointerMove(0, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        game.Step();
    }
}

}  // namespace dunmere::board::probe
