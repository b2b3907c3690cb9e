// The real game booted to the board for the economy's screen tests, with the top bar and the effects view
// at hand.
#pragma once

#include <gtest/gtest.h>

#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "economy/ui/TopbarView.hpp"
#include "economy/ui/VFXViewRevamp.hpp"
#include "engine/Transform.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "support/GameHarness.hpp"

namespace dunmere::support {

struct EconomyGame {
    GameHarness harness;
    economy::ui::TopbarView* bar = nullptr;
    economy::ui::VFXViewRevamp* vfx = nullptr;

    EconomyGame() {
        EXPECT_TRUE(harness.BootToBoard());
        auto* registry = frame::ui::MainUIManager::Instance();
        bar = registry->GetView<economy::ui::TopbarView>();
        vfx = registry->GetView<economy::ui::VFXViewRevamp>();
        EXPECT_TRUE(bar && vfx);
        harness.Step(5);
    }
    // A cell of the board, counted row by row.
    const engine::Transform& Cell(size_t i) const { return board::BoardManager::Instance()->Cells()[i]->transform(); }
};

}  // namespace dunmere::support
