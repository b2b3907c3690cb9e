#include <gtest/gtest.h>

#include "BubbleWorld.hpp"
#include "board/BoardProbe.hpp"
#include "engine/Input.hpp"
#include "engine/Transform.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/util/Constants.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::bubbles;
using namespace dunmere::board::bubbles::testing;
using Json = nlohmann::ordered_json;

namespace {

struct DecisionRow {
    const char* name;
    int level;
    int energySpent;
    int onGrid, inSession, inInterval;
    std::vector<int32_t> categories;
    ItemId merged;
    bool bubbled;
};

class BubbleDecision : public ::testing::TestWithParam<DecisionRow> {};

}  // namespace

// A merge makes a bubble beside it only when every condition holds; a limit blocks once its counter is
// at or past it (also after the band's limit fell below the counter), and a negative limit never does.
TEST_P(BubbleDecision, FollowsTheBandOfThePlayersLevel) {
    const DecisionRow& row = GetParam();
    BubbleWorld world;
    world.SetStartLayout({});
    world.LoadBoard();
    world.SetLevel(row.level);
    world.orderCategories = row.categories;
    world.handler().OnEnergySpend(row.energySpent);
    world.handler().bubblesOnGrid = row.onGrid;
    world.handler().bubbleInSession = row.inSession;
    world.handler().playerData.bubbleInInterval = row.inInterval;

    world.MergeInto(row.merged, 1, 1);

    const auto& bubbles = world.registry().GetSpecificItems(ItemType::Bubble);
    ASSERT_EQ(bubbles.size(), row.bubbled ? 1u : 0u);
    if (!row.bubbled) return;
    EXPECT_EQ(bubbles[0]->itemId(), row.merged);
    EXPECT_EQ(world.handler().bubblesOnGrid, row.onGrid + 1);
    EXPECT_EQ(world.handler().bubbleInSession, row.inSession + 1);
    const Json saved =
        Json::parse(frame::PlayerPrefsHelper::GetString(frame::PrefsConstant::BubbleSpawnData));
    EXPECT_EQ(saved["bubbleInInterval"], row.inInterval + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, BubbleDecision,
    ::testing::Values(DecisionRow{"Made", 2, 5, 0, 0, 0, {18}, FLOUR, true},
                      DecisionRow{"Locked", 1, 5, 0, 0, 0, {18}, FLOUR, false},
                      DecisionRow{"TooLittleEnergySpent", 3, 4, 0, 0, 0, {18}, FLOUR, false},
                      DecisionRow{"NoOrderAsks", 2, 5, 0, 0, 0, {16}, FLOUR, false},
                      DecisionRow{"ItemNeverBubbles", 2, 5, 0, 0, 0, {18}, WHEAT, false},
                      DecisionRow{"BoardLimit", 2, 5, 1, 0, 0, {18}, FLOUR, false},
                      DecisionRow{"SessionLimit", 2, 5, 0, 2, 0, {18}, FLOUR, false},
                      DecisionRow{"SessionCountPastItsLimit", 3, 9, 0, 5, 0, {18}, LOAF, false},
                      DecisionRow{"IntervalLimit", 4, 0, 0, 0, 1, {18}, FLOUR, false},
                      DecisionRow{"NegativeLimitIsNoLimit", 5, 0, 1, 40, 0, {18}, FLOUR, true},
                      DecisionRow{"BeyondEveryBandTakesTheLast", 9, 0, 0, 0, 0, {18}, LOAF, true},
                      DecisionRow{"BeyondEveryBandLimitsToo", 9, 0, 0, 0, 1, {18}, LOAF, false}),
    support::CaseName{});

// A bubble of the same item blocks a second one; the same chain at another tier does not.
TEST(Bubbles, OneBubblePerItemOnTheBoard) {
    BubbleWorld world;
    world.SetStartLayout({});
    world.LoadBoard();
    world.SetLevel(4);
    world.MergeInto(FLOUR, 0, 0);
    world.handler().playerData.bubbleInInterval = 0;
    world.MergeInto(FLOUR, 2, 2);
    EXPECT_EQ(world.registry().GetSpecificItems(ItemType::Bubble).size(), 1u);
    world.handler().playerData.bubbleInInterval = 0;
    world.MergeInto(LOAF, 2, 0);
    EXPECT_EQ(world.registry().GetSpecificItems(ItemType::Bubble).size(), 2u);
}

// Overlapping bands keep the first band; a configuration without bands makes no bubble but the merge
// goes on.
TEST(Bubbles, OverlappingAndMissingBands) {
    {
        BubbleSpawnConfigData overlapping = TestBubbleConfig();
        overlapping.bubbleLimitDatas.push_back({5, 8, 99, 0, 0, 0});
        BubbleWorld world(overlapping);
        for (auto [level, energy] : std::vector<std::pair<int, int>>{{3, 5}, {5, 0}, {7, 99}, {12, 99}}) {
            SCOPED_TRACE(level);
            world.SetLevel(level);
            EXPECT_EQ(world.handler().GetCurrentBubbleLimitData()->energy, energy);
        }
    }
    BubbleSpawnConfigData none = TestBubbleConfig();
    none.bubbleLimitDatas.clear();
    BubbleWorld bare(none);
    bare.SetStartLayout({});
    bare.LoadBoard();
    bare.SetLevel(4);
    bare.MergeInto(FLOUR, 0, 0);
    EXPECT_TRUE(bare.registry().GetSpecificItems(ItemType::Bubble).empty());
    EXPECT_EQ(bare.At(0, 0).baseItem()->itemId(), FLOUR);
}

struct BurstRow {
    const char* name;
    ItemId wrapped;
    std::optional<ItemId> left;
};

class BubbleBurst : public ::testing::TestWithParam<BurstRow> {};

// When its time is up the bubble bursts in its cell, leaving the consolation item without a flight or
// nothing, and the save follows; a selected bubble waits until it is deselected; bursting publishes no
// task event and frees the board's place for the next bubble.
TEST_P(BubbleBurst, AfterItsTime) {
    const BurstRow& row = GetParam();
    BubbleWorld world;
    world.SetStartLayout({});
    world.LoadBoard();
    world.SetLevel(4);
    world.MergeInto(row.wrapped, 0, 0);
    bubbles::BubbleItem* bubble = world.OnlyBubble();
    ASSERT_NE(bubble, nullptr);
    Cell& cell = *bubble->MyCell();
    const size_t index = size_t(cell.cellId.row * 3 + cell.cellId.column);

    world.Pass(59);
    EXPECT_EQ(cell.baseItem(), bubble);
    world.Pass(1);

    EXPECT_EQ(world.OnlyBubble(), nullptr);
    EXPECT_EQ(world.handler().bubblesOnGrid, 0);
    EXPECT_EQ(world.bubbleBursts, 0);
    const std::string saved = world.SavedCells()[index];
    if (!row.left) {
        EXPECT_TRUE(cell.IsEmpty());
        EXPECT_EQ(saved, "");
        return;
    }
    ASSERT_NE(cell.baseItem(), nullptr);
    EXPECT_EQ(cell.baseItem()->itemId(), *row.left);
    EXPECT_EQ(cell.baseItem()->transform().position(), cell.transform().position());
    EXPECT_EQ(Json::parse(saved)["itemId"], Json(*row.left));
}

INSTANTIATE_TEST_SUITE_P(Drops, BubbleBurst,
                         ::testing::Values(BurstRow{"LeavesItsDropItem", FLOUR, ItemId{16, 1}},
                                           BurstRow{"LeavesNothing", LOAF, std::nullopt}),
                         support::CaseName{});

// Paying (or watching) frees the wrapped item into the bubble's cell and publishes one burst event; a
// payment that failed leaves the bubble as it was.
TEST(Bubbles, FreedForGemsOrAnAdvertisement) {
    for (bool byAd : {false, true}) {
        SCOPED_TRACE(byAd ? "advertisement" : "gems");
        BubbleWorld world;
        world.SetStartLayout({});
        world.LoadBoard();
        world.SetLevel(4);
        world.MergeInto(FLOUR, 0, 0);
        bubbles::BubbleItem* bubble = world.OnlyBubble();
        ASSERT_NE(bubble, nullptr);
        Cell& cell = *bubble->MyCell();
        const size_t index = size_t(cell.cellId.row * 3 + cell.cellId.column);

        byAd ? bubble->UnlockByAd(false) : bubble->UnlockByCurrency(false);
        EXPECT_EQ(cell.baseItem(), bubble);

        byAd ? bubble->UnlockByAd(true) : bubble->UnlockByCurrency(true);
        ASSERT_NE(cell.baseItem(), nullptr);
        EXPECT_EQ(cell.baseItem()->itemType(), ItemType::SimpleItem);
        EXPECT_EQ(cell.baseItem()->itemId(), FLOUR);
        EXPECT_EQ(Json::parse(world.SavedCells()[index])["itemtype"], 1);
        EXPECT_EQ(world.bubbleBursts, 1);
        EXPECT_EQ(world.handler().bubblesOnGrid, 0);
        world.Pass(120);
        EXPECT_EQ(cell.baseItem()->itemId(), FLOUR);
    }
}

// A bubble keeps its end time across a restart: loaded in time it counts itself on the board again and
// waits; loaded after its time it bursts a moment after the board loads. The interval's count is kept,
// the session's starts again at 0.
TEST(Bubbles, ARestartKeepsTheBubblesTime) {
    for (int away : {30, 90}) {
        SCOPED_TRACE(away);
        auto store = std::make_shared<platform::MemoryKeyValueStore>();
        CellId at;
        {
            BubbleWorld world(TestBubbleConfig(), {.store = store});
            world.SetStartLayout({});
            world.LoadBoard();
            world.SetLevel(4);
            world.MergeInto(FLOUR, 0, 0);
            ASSERT_NE(world.OnlyBubble(), nullptr);
            at = world.OnlyBubble()->MyCell()->cellId;
            world.SavedCells();
        }
        BubbleWorld world(TestBubbleConfig(), {.store = store});
        world.SetLevel(4);
        world.clock().AdvanceSeconds(away);
        world.LoadBoard();
        world.world().StepFrames(3);
        EXPECT_EQ(world.handler().playerData.bubbleInInterval, 1);
        EXPECT_EQ(world.handler().bubbleInSession, 0);
        if (away < 60) {
            ASSERT_NE(world.OnlyBubble(), nullptr);
            EXPECT_EQ(world.OnlyBubble()->MyCell()->cellId, at);
            EXPECT_EQ(world.handler().bubblesOnGrid, 1);
            world.Pass(30);
        }
        EXPECT_EQ(world.OnlyBubble(), nullptr);
        ASSERT_NE(world.At(at.row, at.column).baseItem(), nullptr);
        EXPECT_EQ(world.At(at.row, at.column).baseItem()->itemId(), (ItemId{16, 1}));
        EXPECT_EQ(world.handler().bubblesOnGrid, 0);
    }
}

// On the new board, once some energy is spent, merging two Wheat into the Flour Bowl an order wants
// brings up a bubble of the Flour Bowl beside it.
TEST(Bubbles, AMergeOnTheSampleBoardBringsUpABubble) {
    const CellId FROM{5, 1}, TO{5, 5};
    support::GameHarness game;
    ASSERT_TRUE(board::probe::BootToSampleBoard(game, TO));
    auto* handler = BubbleHandler::Instance();
    ASSERT_NE(handler, nullptr);
    handler->OnEnergySpend(10);
    auto* board = BoardManager::Instance();
    const ItemId made = board->GetCell(FROM)->baseItem()->itemId().Next();

    const engine::Vec2 to = board::probe::ScreenPointOf(*board->GetCell(TO));
    board::probe::DragTo(game, board::probe::ScreenPointOf(*board->GetCell(FROM)), to);
    engine::Input::FeedPointerUp(0, to);
    game.Step(60);

    ASSERT_EQ(board->GetCell(TO)->baseItem()->itemId(), made);
    const auto& bubbles = BoardItemHandler::Instance()->GetSpecificItems(ItemType::Bubble);
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0]->itemId(), made);
    EXPECT_EQ(handler->bubblesOnGrid, 1);
}
