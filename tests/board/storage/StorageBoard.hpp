// What the storage tests do on the sample game booted to its board (probe::BootToSampleBoard), through
// the real input: items dragged onto the board screen's storage button, taps on the storage screen.
#pragma once

#include <string>

#include "board/BoardIds.hpp"
#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "board/storage/StorageManager.hpp"
#include "board/ui/Storage.hpp"
#include "board/ui/StorageView.hpp"
#include "frame/PlayerData.hpp"
#include "support/GameHarness.hpp"

namespace dunmere::board::storage::testing {

StorageManager& Storage();
ui::Storage& StorageButton();
ui::StorageView& StorageScreen();
Cell& CellAt(CellId id);

// Presses on the cell, drags to the storage button and releases there.
void DragOntoStorage(support::GameHarness& game, const Cell& from);
// Opens the storage screen with a tap on the board screen's storage button.
void OpenStorageScreen(support::GameHarness& game);

// The player data as saved in the store (after this frame's writes).
frame::PlayerData SavedPlayerData(support::GameHarness& game);
// A toast of the brown-border style showing the text is on screen.
bool ToastShown(const std::string& text);
// The badge on the storage button: its number, and whether it is on screen at all.
std::string BadgeText();
bool BadgeShown();

}  // namespace dunmere::board::storage::testing
