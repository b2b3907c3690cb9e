/*
 * Plays one drag per table row on a fresh fake board, then checks what the two cells hold, which
 * merges were made, how many boosts ran and whether the store matches the board. Make turns a
 * row's pieces into items, the drag applies the drop rules, and Holding turns each cell into a
 * short text to compare with the row. The boost counter is shared by the whole file, so it has to
 * be zeroed before each drag. A second test looks at the selection after a merge.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardServices.hpp"
#include "board/IBooster.hpp"
#include "board/input/PlayBoard.hpp"
#include "engine/Transform.hpp"

using namespace dunmere;
using namespace dunmere::board;

namespace {

using WrappedItem = fakes::TestItem<ItemType::Wrapped>;

// Kept outside the booster because an applied booster destroys itself; the table test reads it
// after the drag.
int boosts = 0;

// Acts on tapped sources and merges with its twin; used up when it acts.
class TestBooster : public fakes::TestItem<ItemType::TapPlusBooster>, public IBooster {
public:
    bool CanBoosterApply(BaseItem& item) override {
        return item.itemType() == ItemType::SimpleSource || (CanItemMerge() && item.itemId() == itemId());
    }
    bool ApplyBooster(BaseItem& item) override {
        // CanBoosterApply also accepts a twin, so a twin can get this far. Returning false uses
        // nothing up and counts no boost, and the drop can still end as a merge.
        if (item.itemType() != ItemType::SimpleSource) return false;
        ++boosts;
        SelfDestroy();
        // Asked for only after SelfDestroy, because the test expects the stored cells to match a
        // board without the booster.
        board::services::SavePlayerData();
        return true;
    }
};

enum class Kind { Plain, Wrapped, Box, Booster, Source };
struct Piece {
    Kind kind;
    ItemId id;
};

BaseItem& Make(fakes::PlayBoard& play, Piece piece, int row, int column) {
    switch (piece.kind) {
        case Kind::Plain: return play.Place(piece.id, row, column);
        case Kind::Wrapped: return play.Make<WrappedItem>(piece.id, row, column);
        case Kind::Box: return play.Make<fakes::BoxItem>(piece.id, row, column);
        case Kind::Booster: return play.Make<TestBooster>(piece.id, row, column);
        case Kind::Source: return play.Make<fakes::SourceItem>(piece.id, row, column);
    }
    throw std::logic_error("kind");
}

// What a cell holds after the drop: "A" the dragged item, "B" the target's, "-" nothing, "c/t" a new item.
std::string Holding(const Cell& cell, const BaseItem* a, const BaseItem* b) {
    const BaseItem* item = cell.baseItem();
    // Has to come before the comparisons: without a target b is null, and an empty cell would then
    // read as "B".
    if (!item) return "-";
    // Compared by address, not by id, so that a swap of two equal items can be told from no move
    // at all.
    if (item == a) return "A";
    if (item == b) return "B";
    return std::to_string(item->itemId().categoryId) + "/" + std::to_string(item->itemId().tier);
}

constexpr ItemId TOOLS2{16, 2}, TOOLS3{16, 3}, TOOLS4{16, 4}, SHED1{51, 1}, WORKSHOP2{51, 2};

struct DropCase {
    const char* name;
    Piece dragged;
    std::optional<Piece> target;  // none: an empty cell
    // True releases the item on its start cell (1, 0); the destination text still describes (1,
    // 1), which then stays empty.
    bool ownCell;
    std::string origin, destination;
    std::vector<ItemId> merges;
    int boosts;
};

const DropCase DROP_CASES[] = {
    {"own cell: stays", {Kind::Plain, TOOLS2}, {}, true, "A", "-", {}, 0},
    {"empty cell: moves", {Kind::Plain, TOOLS2}, {}, false, "-", "A", {}, 0},
    {"equal items: next tier in the target", {Kind::Plain, TOOLS2}, Piece{Kind::Plain, TOOLS2}, false, "-", "16/3", {TOOLS3}, 0},
    {"equal last tiers: swap", {Kind::Plain, TOOLS4}, Piece{Kind::Plain, TOOLS4}, false, "B", "A", {}, 0},
    {"different items: swap", {Kind::Plain, TOOLS2}, Piece{Kind::Plain, TOOLS3}, false, "B", "A", {}, 0},
    {"a chain without a next tier: swap, nothing lost", {Kind::Source, WORKSHOP2}, Piece{Kind::Source, WORKSHOP2}, false, "B", "A", {}, 0},
    {"equal wrapped item: merge", {Kind::Plain, TOOLS2}, Piece{Kind::Wrapped, TOOLS2}, false, "-", "16/3", {TOOLS3}, 0},
    {"different wrapped item: back", {Kind::Plain, TOOLS2}, Piece{Kind::Wrapped, TOOLS3}, false, "A", "B", {}, 0},
    {"box: back", {Kind::Plain, TOOLS2}, Piece{Kind::Box, TOOLS2}, false, "A", "B", {}, 0},
    {"a dragged box never moves", {Kind::Box, TOOLS2}, {}, false, "A", "-", {}, 0},
    {"a dragged wrapped item never swaps", {Kind::Wrapped, TOOLS2}, Piece{Kind::Plain, TOOLS3}, false, "A", "B", {}, 0},
    {"booster on a source: boosts", {Kind::Booster, TOOLS2}, Piece{Kind::Source, SHED1}, false, "-", "B", {}, 1},
    {"equal boosters: merge, not boost", {Kind::Booster, TOOLS2}, Piece{Kind::Booster, TOOLS2}, false, "-", "16/3", {TOOLS3}, 0},
};

}  // namespace

TEST(DropRules, EachDropEndsAsItsRuleSaysAndTheSaveFollowsTheBoard) {
    for (const DropCase& c : DROP_CASES) {
        SCOPED_TRACE(c.name);
        boosts = 0;
        fakes::PlayBoard play;
        BaseItem& a = Make(play, c.dragged, 1, 0);
        BaseItem* b = c.target ? &Make(play, *c.target, 1, 1) : nullptr;
        const int column = c.ownCell ? 0 : 1;
        play.Drag({{1, 0}, {1, column}});

        EXPECT_EQ(Holding(play.At(1, 0), &a, b), c.origin);
        EXPECT_EQ(Holding(play.At(1, 1), &a, b), c.destination);
        EXPECT_EQ(play.merges, c.merges);
        EXPECT_EQ(boosts, c.boosts);
        // Every item sits on its cell, and the store holds exactly what the board shows.
        const auto saved = play.world().SavedCells();
        for (int col = 0; col < 3; ++col) {
            const Cell& cell = play.At(1, col);
            const BaseItem* item = cell.baseItem();
            // Cells are saved row by row, three to a row, so row 1 starts at index 3 and (1, 2) is
            // index 5.
            EXPECT_EQ(saved[size_t(3 + col)], item ? item->baseItemPlayerData()->ToText() : "") << "cell (1, " << col << ")";
            if (item) {
                EXPECT_EQ(item->transform().position(), cell.transform().position()) << "cell (1, " << col << ")";
            }
        }
    }
}

TEST(DropRules, AMergeSelectsAndArmsTheNewItem) {
    fakes::PlayBoard play;
    play.Place(TOOLS2, 0, 0);
    play.Place(TOOLS2, 0, 1);
    play.Drag({{0, 0}, {0, 1}});
    BaseItem* made = play.At(0, 1).baseItem();
    // Stops here on an empty cell; otherwise a null item and a null selection would compare as
    // equal below.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(play.selection().SelectedItem(), made);
    EXPECT_EQ(play.selection().LastSelectedItem(), made);
}
