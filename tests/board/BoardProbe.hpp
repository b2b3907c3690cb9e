// What board tests read off a booted game: where a cell is on screen and what the save holds for it.
#pragma once

#include <string>

#include "board/BoardIds.hpp"
#include "board/Cell.hpp"
#include "engine/Camera.hpp"
#include "engine/Math.hpp"
#include "engine/Transform.hpp"
#include "frame/CameraRefHolder.hpp"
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

}  // namespace dunmere::board::probe
