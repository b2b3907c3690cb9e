// The late-game player record the save benchmarks use: a full 7 x 9 board of tapped-source records, 300
// discoveries and a town of 40 buildings (about 44 KB of JSON), and the same record grown further.
#pragma once

#include <string>

#include "board/BoardIds.hpp"
#include "frame/PlayerData.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::bench {

// What a tapped source keeps in its cell: its item, kind, spawn list and cooldown dates.
inline std::string SourceRecord(int row, int column) {
    using platform::Json;
    Json spawn = Json::array();
    for (int i = 0; i < 6; ++i) spawn.push_back({{"itemId", {{"categoryId", 10 + i}, {"tier", 1 + (i % 3)}}}, {"count", 4 + i}});
    Json record = {{"itemId", {{"categoryId", 100 + row}, {"tier", 1 + column}}},
                   {"itemtype", 12},
                   {"spawnItems", spawn},
                   {"remainingTaps", 17},
                   {"cooldownStart", "2026-06-01T12:00:00.0000000"},
                   {"cooldownEnd", "2026-06-01T12:30:00.0000000"}};
    return record.dump();
}

inline platform::Json Town(int buildingCount) {
    using platform::Json;
    Json buildings = Json::array();
    for (int b = 0; b < buildingCount; ++b)
        buildings.push_back({{"buildingId", b}, {"level", b % 5}, {"step", b % 7}, {"isUnlocked", true},
                             {"runningTask", {{"taskId", 1000 + b}, {"progress", b * 3}}}});
    return {{"currentArea", 2}, {"areas", Json::array({{{"areaId", 1}, {"buildings", buildings}}})}};
}

// How far a player got: the late-game player by default.
struct Progress {
    int buildings = 40;
    int discoveries = 300;  // ten tiers a category
    int rewardStackEntries = 0;
};

// The discoveries, the town and the reward stack of a player that far on.
inline void AddLateGameProgress(frame::PlayerData& p, Progress progress = {}) {
    p.discoveries.Change([&](auto& discoveries) {
        for (int found = 0; found < progress.discoveries; ++found) discoveries[found / 10][1 + found % 10] = true;
    });
    p.areasPlayerData.Set(Town(progress.buildings));
    p.gameplayData.rewardStackData.Change([&](auto& stack) {
        for (int i = 0; i < progress.rewardStackEntries; ++i) stack.push_back({10 + i % 7, 1 + i % 5});
    });
}

// A board of 7 x 9 cells, each holding a source record.
inline frame::BoardPlayerData FullBoardOfSources() {
    frame::BoardPlayerData board;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 7; ++c) board.gridData.push_back({board::CellId(r, c), {SourceRecord(r, c)}});
    return board;
}

}  // namespace dunmere::bench
