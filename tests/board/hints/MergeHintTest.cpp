#include <gtest/gtest.h>

#include <optional>

#include "board/BoardProbe.hpp"
#include "board/BoardWorld.hpp"
#include "board/hints/ItemMergeHintManager.hpp"
#include "board/hints/TwoItemMergeIndicatAnimation.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;
using hints::ItemMergeHintManager;
using hints::TwoMergableItemFinder;

namespace {

struct FinderRow {
    const char* name;
    std::vector<std::string> layout;  // a row of four cells
    std::vector<ItemFindMap> maps;
    // The cells (columns) of the pair found, or none.
    std::optional<std::pair<int, int>> pair;
};

class HintSearch : public ::testing::TestWithParam<FinderRow> {};

const ItemFindMap PLAIN{ItemType::SimpleItem, ItemType::SimpleItem};
const ItemFindMap SOURCES{ItemType::SimpleSource, ItemType::SimpleSource};

}  // namespace

// The finder takes the first kind pair that has two equal items that can still merge, in the pairs'
// order; last tiers and lone items give nothing.
TEST_P(HintSearch, FindsTheFirstMergeablePair) {
    const FinderRow& row = GetParam();
    BoardWorld world({.rows = 1, .columns = 4});
    world.SetStartLayout(row.layout);
    world.LoadBoard();
    TwoMergableItemFinder finder;
    finder.itemFindMaps = row.maps;

    const bool found = finder.IsMergableItemAvailable();

    ASSERT_EQ(found, row.pair.has_value());
    if (!found) {
        EXPECT_EQ(finder.firstItem.Get(), nullptr);
        return;
    }
    EXPECT_EQ(finder.firstItem.Get(), world.At(0, row.pair->first).baseItem());
    EXPECT_EQ(finder.secondItem.Get(), world.At(0, row.pair->second).baseItem());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, HintSearch,
    ::testing::Values(
        FinderRow{"EqualPlainItems",
                  {Record(16, 1, ItemType::SimpleItem), Record(16, 2, ItemType::SimpleItem), "",
                   Record(16, 1, ItemType::SimpleItem)},
                  {PLAIN},
                  std::pair{0, 3}},
        FinderRow{"NoEqualItems",
                  {Record(16, 1, ItemType::SimpleItem), Record(16, 2, ItemType::SimpleItem),
                   Record(16, 3, ItemType::SimpleItem), ""},
                  {PLAIN},
                  std::nullopt},
        FinderRow{"LastTiersNeverHinted",
                  {Record(16, 4, ItemType::SimpleItem), Record(16, 4, ItemType::SimpleItem), "", ""},
                  {PLAIN},
                  std::nullopt},
        FinderRow{"PairsInTheirOrder",
                  {Record(16, 1, ItemType::SimpleItem), Record(51, 1, ItemType::SimpleSource),
                   Record(16, 1, ItemType::SimpleItem), Record(51, 1, ItemType::SimpleSource)},
                  {SOURCES, PLAIN},
                  std::pair{1, 3}},
        FinderRow{"KindsNotListed",
                  {Record(51, 1, ItemType::SimpleSource), Record(51, 1, ItemType::SimpleSource), "", ""},
                  {PLAIN},
                  std::nullopt}),
    support::CaseName{});

// On the new board an idle player is shown two equal items after the hint delay: their pictures nudge
// toward each other while the items stay in their cells, and the next touch on the board puts both
// pictures back where they were.
TEST(MergeHint, AnIdlePlayerIsShownAPairUntilTheNextTouch) {
    support::GameHarness game;
    ASSERT_TRUE(probe::BootToSampleBoard(game, CellId{5, 1}));
    auto* hints = ItemMergeHintManager::Instance();
    ASSERT_NE(hints, nullptr);
    auto* finder = dynamic_cast<TwoMergableItemFinder*>(hints->_baseItemFinders.at(0).get());
    ASSERT_NE(finder, nullptr);
    EXPECT_FALSE(hints->isItemHintRunning);

    game.Step(int((hints->_delayHint + 1) * 60));
    ASSERT_TRUE(hints->isItemHintRunning);
    BaseItem* first = finder->firstItem.Get();
    BaseItem* second = finder->secondItem.Get();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->itemId(), second->itemId());
    const engine::Vec3 firstRest = first->transform().position();
    engine::Transform& picture = first->spriteRenderer.Get()->transform();
    // The nudge comes back after each pause.
    EXPECT_TRUE(game.StepUntil([&] { return picture.position() != firstRest; }, 200));
    EXPECT_EQ(first->transform().position(), first->MyCell()->transform().position());

    Cell* empty = BoardManager::Instance()->GetCell(CellId{8, 6});
    ASSERT_TRUE(empty && empty->IsEmpty());
    game.TapAt(probe::ScreenPointOf(*empty));
    game.Step(2);
    EXPECT_FALSE(hints->isItemHintRunning);
    EXPECT_EQ(picture.position(), firstRest);
    EXPECT_EQ(second->spriteRenderer.Get()->transform().position(), second->transform().position());
}

namespace {

// A finder that always has a pair and counts the hints it was asked to show.
struct CountingFinder : hints::BaseItemFinder {
    int shown = 0;
    bool IsMergableItemAvailable() override { return true; }
    void ApplyIndicator() override { ++shown; }
    void StopIndicator() override {}
};

struct IdleWatch : ::testing::Test {
    engine::World world;
    ItemMergeHintManager* hints = nullptr;
    CountingFinder* finder = nullptr;
    IdleWatch() {
        auto& made = world.PersistentScene().CreateGameObject("Hints")->AddComponent<ItemMergeHintManager>();
        auto counting = std::make_unique<CountingFinder>();
        finder = counting.get();
        made._baseItemFinders.push_back(std::move(counting));
        hints = &made;
        world.Step(1.0 / 60);  // Start
    }
    ~IdleWatch() override { engine::Input::Reset(); }
    void Seconds(double s) { world.StepFrames(int(s * 60)); }
};

}  // namespace

// The watch sleeps until the hint is due instead of keeping the frame loop awake, and a touch while it
// sleeps still puts the hint off by the whole delay.
TEST_F(IdleWatch, SleepsUntilTheHintIsDueAndATouchPutsItOff) {
    Seconds(1);
    EXPECT_NEAR(world.SecondsUntilDue(), hints->_delayHint - 1, 1.0 / 30);

    Seconds(3);
    engine::Input::FeedPointerDown(0, {100, 100});
    world.Step(1.0 / 60);
    engine::Input::FeedPointerUp(0, {100, 100});
    world.Step(1.0 / 60);
    Seconds(hints->_delayHint - 1);
    EXPECT_EQ(finder->shown, 0);
    EXPECT_GT(world.SecondsUntilDue(), 0.5);

    Seconds(1.5);
    EXPECT_EQ(finder->shown, 1);
    EXPECT_TRUE(hints->isItemHintRunning);
}
