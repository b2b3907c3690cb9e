/*
 * Taps breakable sources on a small test board and checks what they give, what they cost and what
 * stays in their cell once they break. Two kinds are covered: a weighted source that draws at
 * random and saves a remaining count, and a fixed list that saves a count per item. Tests tap
 * through the cell and not through a kept pointer, since the tap that gives the last item destroys
 * the source. Restarts are played by unloading and loading the board of the same world, so the
 * saved record has to carry the state across.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "SourceKindsWorld.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::sources;
using namespace dunmere::board::sources::testing;
using dunmere::board::fakes::Record;

namespace {

// Taps the source in the cell until it breaks (or the limit); returns the taps.
int TapUntilBroken(SourceKindsWorld& w, int row, int column, int limit = 10) {
    int taps = 0;
    // The limit ends the loop for a source that never breaks; the caller then sees 10 taps instead
    // of the expected number and fails.
    while (w.BreakableAt(row, column) && taps < limit) {
        w.BreakableAt(row, column)->OnPointerSecondClick();
        ++taps;
    }
    return taps;
}

TEST(BreakableSource, GivesItsItemsForEnergyAndBreaksOnTheLastLeavingItsDropItem) {
    struct Row {
        const char* name;
        ItemId source;
        int taps;
        // The item the source's cell holds after the break (none: empty).
        std::optional<ItemId> left;
    };
    const Row rows[] = {{"weighted, with a drop item", HAMPER, 3, HAMMER}, {"fixed list", GIFT_BOX, 3, std::nullopt}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SourceKindsWorld w;
        w.LoadBoard();
        w.Place(row.source, 1, 1);
        const int energy = w.Energy();
        // Stops one tap short: with 3 taps the loop makes taps 1 and 2, and the source must
        // outlive both.
        for (int tap = 1; tap < row.taps; ++tap) {
            w.BreakableAt(1, 1)->OnPointerSecondClick();
            ASSERT_NE(w.BreakableAt(1, 1), nullptr) << "broke after " << tap;
        }
        w.BreakableAt(1, 1)->OnPointerSecondClick();
        EXPECT_EQ(w.BreakableAt(1, 1), nullptr);
        // The Hammer left by the hamper is not among the given items, so both rows expect 3 here.
        EXPECT_EQ(Given(w), row.taps);
        // The breaking tap costs one energy like the others, and the drop item adds no cost.
        EXPECT_EQ(w.Energy(), energy - row.taps);
        EXPECT_EQ(w.Count(row.source), 0);
        if (row.left) {
            ASSERT_NE(w.At(1, 1).baseItem(), nullptr);
            EXPECT_EQ(w.At(1, 1).baseItem()->itemId(), *row.left);
            EXPECT_EQ(w.SavedCell(1, 1), w.At(1, 1).baseItem()->baseItemPlayerData()->ToText());
        } else {
            EXPECT_TRUE(w.At(1, 1).IsEmpty());
            EXPECT_EQ(w.SavedCell(1, 1), "");
        }
    }
}

TEST(BreakableSource, AFixedListGivesExactlyItsItemsAcrossARestartAndKeepsItsKind) {
    SourceKindsWorld w;
    w.LoadBoard();
    w.Place(GIFT_BOX, 1, 1);
    w.BreakableAt(1, 1)->OnPointerSecondClick();
    ASSERT_EQ(Given(w), 1);

    w.UnloadBoard();
    w.LoadBoard();
    // The cast proves that loading rebuilt the fixed-list class from the record, not just some
    // breakable source.
    auto* box = dynamic_cast<BreakableFixSourceItem*>(w.BreakableAt(1, 1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->itemType(), ItemType::FixBreakableSource);
    EXPECT_EQ(TapUntilBroken(w, 1, 1), 2);
    // Only the totals are fixed: one item came before the restart and two after it, in whatever
    // order.
    EXPECT_EQ(w.Count(BOLT), 2);
    EXPECT_EQ(w.Count(WRENCH), 1);
}

TEST(BreakableSource, AWeightedSourceKeepsItsRemainingCountAcrossARestart) {
    SourceKindsWorld w;
    w.LoadBoard();
    w.Place(HAMPER, 1, 1);
    w.BreakableAt(1, 1)->OnPointerSecondClick();
    BreakableSourcePlayerData saved;
    ASSERT_TRUE(saved.FromText(w.SavedCell(1, 1)));
    EXPECT_EQ(saved.itemtype, ItemType::BreakableSource);
    // Three items less the one just given.
    EXPECT_EQ(saved.remainingSpawnCount, 2);

    w.UnloadBoard();
    w.LoadBoard();
    EXPECT_EQ(TapUntilBroken(w, 1, 1), 2);
    EXPECT_EQ(Given(w), 3);
    EXPECT_EQ(w.At(1, 1).baseItem()->itemId(), HAMMER);
}

TEST(BreakableSource, DrawsByWeightWithRepeats) {
    SourceKindsWorld w;
    w.LoadBoard();
    // Thirty hampers of three items each, at weights 1 (Bolt) and 3 (Wrench); the board is cleared after
    // each so that it never fills.
    std::map<std::pair<int, int>, int> tally;
    for (int round = 0; round < 30; ++round) {
        w.Place(HAMPER, 1, 1);
        ASSERT_EQ(TapUntilBroken(w, 1, 1), 3);
        // The board now holds three drawn items and the Hammer, so the drop items are tallied and
        // cleared as well.
        for (BaseItem* item : w.registry().GetBoardItems()) {
            ++tally[{item->itemId().categoryId, item->itemId().tier}];
            item->SelfDestroy();
        }
    }
    auto of = [&tally](ItemId id) { return tally[{id.categoryId, id.tier}]; };
    EXPECT_EQ(of(HAMMER), 30);
    EXPECT_EQ(of(BOLT) + of(WRENCH), 90);
    // Weight 3 against 1: the heavier item leads by far (90 draws put the reverse some five deviations off).
    EXPECT_GT(of(WRENCH), of(BOLT));
    // At a quarter of the weight about 22 of the 90 draws should be Bolts, so none at all would
    // mean that the lighter entry is never drawn.
    EXPECT_GT(of(BOLT), 0);
}

TEST(BreakableSource, ATapThatCannotGiveSpendsNothing) {
    struct Row {
        const char* name;
        ItemId source;
        // Prepares the board before the tap.
        std::function<void(SourceKindsWorld&)> setUp;
    };
    const Row rows[] = {
        {"board full", HAMPER, [](SourceKindsWorld& w) { w.FillBoardBut(1, 1); }},
        {"no energy", HAMPER, [](SourceKindsWorld& w) { w.SetEnergy(0); }},
        {"an item that cannot be made", ODD_HAMPER, [](SourceKindsWorld&) {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SourceKindsWorld w;
        w.LoadBoard();
        w.Place(row.source, 1, 1);
        row.setUp(w);
        // Read after setUp, because one row sets the energy to 0 itself and that must not count as
        // spending.
        const int energy = w.Energy();
        const std::string saved = w.SavedCell(1, 1);
        w.BreakableAt(1, 1)->OnPointerSecondClick();
        ASSERT_NE(w.BreakableAt(1, 1), nullptr);
        EXPECT_EQ(w.Energy(), energy);
        EXPECT_EQ(Given(w), 0);
        EXPECT_EQ(w.SavedCell(1, 1), saved);
    }
}

TEST(BreakableSource, ASourceLoadedWithNothingLeftBreaksInsteadOfDrawing) {
    struct Row {
        const char* name;
        std::string record;
        std::optional<ItemId> left;
    };
    // Nothing left can be stored in three ways: a remaining count of 0, a list whose entries are
    // all at 0, or no list at all.
    const Row rows[] = {
        {"weighted, none left", Record(HAMPER.categoryId, HAMPER.tier, ItemType::BreakableSource, {{"remainingSpawnCount", 0}}),
         HAMMER},
        {"fixed list, all counts spent",
         Record(GIFT_BOX.categoryId, GIFT_BOX.tier, ItemType::FixBreakableSource,
                {{"itemSpawnDatas", {{{"itemId", {{"categoryId", 16}, {"tier", 1}}}, {"count", 0}}}}}),
         std::nullopt},
        {"fixed list, empty list", Record(GIFT_BOX.categoryId, GIFT_BOX.tier, ItemType::FixBreakableSource), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SourceKindsWorld w;
        const int energy = w.Energy();
        // Index 4 is cell (1, 1) on a board three cells wide: 1 * 3 + 1.
        w.SetStartLayout({"", "", "", "", row.record});
        w.LoadBoard();
        w.world().StepFrames(2);
        EXPECT_EQ(w.BreakableAt(1, 1), nullptr);
        EXPECT_EQ(Given(w), 0);
        EXPECT_EQ(w.Energy(), energy);
        if (row.left) {
            ASSERT_NE(w.At(1, 1).baseItem(), nullptr);
            EXPECT_EQ(w.At(1, 1).baseItem()->itemId(), *row.left);
        } else {
            EXPECT_EQ(w.SavedCell(1, 1), "");
        }
    }
}

}  // namespace
