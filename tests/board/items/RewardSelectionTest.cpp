#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/BoardWorld.hpp"
#include "board/input/ItemSelectionHandler.hpp"
#include "board/items/RewardSelectionItem.hpp"
#include "board/spawners/SpawnerRandom.hpp"
#include "board/ui/RewardSelectionView.hpp"
#include "engine/GameObject.hpp"
#include "support/CaseNames.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;
using items::RewardSelectionItem;
using Json = nlohmann::ordered_json;

namespace {

const ItemId A{16, 1}, B{17, 1}, C{18, 1}, D{19, 1};

// A box (501) for each list of candidates: five, two, none, and one that repeats an id.
const char* BOX_CATALOGUE = R"({"categories": [
  {"categoryId": 501, "categoryName": "Surprise", "items": [
    {"Itemtype": 25, "rewardItemIds": [{"categoryId": 16, "tier": 1}, {"categoryId": 17, "tier": 1},
      {"categoryId": 18, "tier": 1}, {"categoryId": 19, "tier": 1}, {"categoryId": 21, "tier": 1}]},
    {"Itemtype": 25, "rewardItemIds": [{"categoryId": 16, "tier": 1}, {"categoryId": 17, "tier": 1}]},
    {"Itemtype": 25, "rewardItemIds": []},
    {"Itemtype": 25, "rewardItemIds": [{"categoryId": 16, "tier": 1}, {"categoryId": 16, "tier": 1}], "isMaxItem": true}]}
]})";

struct OfferRow {
    const char* name;
    int boxTier;
    std::set<int32_t> wanted;
    // The offer's leading ids, fixed by the orders; the rest are drawn from `drawnFrom`.
    std::vector<ItemId> leading;
    std::set<int32_t> drawnFrom;
    size_t size;
};

class RewardOffer : public ::testing::TestWithParam<OfferRow> {
protected:
    void TearDown() override { RewardSelectionItem::orderAsksForCategory = nullptr; }
};

}  // namespace

// The offer takes what the orders want first, in list order, then draws the rest at random without
// repeats; a short list offers what it has and an empty one offers nothing.
TEST_P(RewardOffer, LeansOnTheOrders) {
    const OfferRow& row = GetParam();
    RewardSelectionItem::orderAsksForCategory = [&](int32_t category) {
        return row.wanted.count(category) > 0;
    };
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        spawners::SeedSpawnerRandom(seed);
        items::RegisterRewardSelectionKind();
        BoardWorld world({.rows = 1,
                          .columns = 1,
                          .templates = {{ItemType::RewardSelection,
                                         *ItemFactory::FindTemplate(ItemType::RewardSelection)}},
                          .catalogues = {BOX_CATALOGUE}});
        world.SetStartLayout({Record(501, row.boxTier, ItemType::RewardSelection)});
        world.LoadBoard();
        auto* box = dynamic_cast<RewardSelectionItem*>(world.At(0, 0).baseItem());
        ASSERT_NE(box, nullptr);

        box->OnPointerSecondClick();

        ASSERT_EQ(box->items.size(), row.size);
        EXPECT_TRUE(std::equal(row.leading.begin(), row.leading.end(), box->items.begin()));
        for (size_t i = row.leading.size(); i < box->items.size(); ++i)
            EXPECT_TRUE(row.drawnFrom.count(box->items[i].categoryId));
        std::set<std::pair<int, int>> distinct;
        for (ItemId id : box->items) distinct.insert({id.categoryId, id.tier});
        // Only a list that repeats an id can offer it twice.
        if (row.boxTier != 4) {
            EXPECT_EQ(distinct.size(), box->items.size());
        }
        // A second tap before choosing offers the same rewards.
        const auto offered = box->items;
        box->OnPointerSecondClick();
        EXPECT_EQ(box->items, offered);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RewardOffer,
    ::testing::Values(OfferRow{"TwoWantedThenOneDrawn", 1, {17, 18}, {B, C}, {16, 19, 21}, 3},
                      OfferRow{"FourWantedGiveTheFirstThree", 1, {16, 17, 19, 21}, {A, B, D}, {}, 3},
                      OfferRow{"NoneWantedThreeDrawn", 1, {}, {}, {16, 17, 18, 19, 21}, 3},
                      OfferRow{"TwoCandidatesOfferTwo", 2, {}, {}, {16, 17}, 2},
                      OfferRow{"NoCandidatesOfferNothing", 3, {16}, {}, {}, 0},
                      OfferRow{"ARepeatedIdMayComeTwice", 4, {}, {A, A}, {}, 2}),
    support::CaseName{});

// The player opens the new board's Surprise Box: three cards and no confirm button; picking a card and
// then another leaves only the second glowing; confirming puts that reward in the box's cell, saved
// and selected, and a second confirm places nothing more.
TEST(RewardSelectionPopup, ThePickedRewardTakesTheBoxsCell) {
    const CellId BOX_CELL{8, 5};
    support::GameHarness game;
    ASSERT_TRUE(probe::BootToSampleBoard(game, BOX_CELL));
    auto* board = BoardManager::Instance();
    ASSERT_EQ(board->GetCell(BOX_CELL)->baseItem()->itemType(), ItemType::RewardSelection);
    auto* popup = ui::RewardSelectionView::Current();
    ASSERT_NE(popup, nullptr);
    const engine::Vec2 at = probe::ScreenPointOf(*board->GetCell(BOX_CELL));

    game.TapAt(at);
    game.Step(20);
    game.TapAt(at);
    game.Step(30);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    ASSERT_EQ(popup->rewardItemIds.size(), 3u);
    for (const auto& card : popup->rewardSelectionRewards) EXPECT_TRUE(card.Get()->gameObject().activeSelf());
    EXPECT_FALSE(popup->confirmButton.Get()->activeSelf());

    game.Tap(popup->rewardSelectionRewards[1].Get()->gameObject());
    game.Step(20);
    game.Tap(popup->rewardSelectionRewards[2].Get()->gameObject());
    game.Step(20);
    EXPECT_FALSE(popup->rewardSelectionRewards[1].Get()->IsGlowing());
    EXPECT_TRUE(popup->rewardSelectionRewards[2].Get()->IsGlowing());
    EXPECT_TRUE(popup->confirmButton.Get()->activeSelf());
    const ItemId chosen = popup->rewardItemIds[2];

    game.Tap(*popup->confirmButton.Get());
    game.Step(40);
    BaseItem* placed = board->GetCell(BOX_CELL)->baseItem();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->itemId(), chosen);
    EXPECT_EQ(Json::parse(probe::SavedRecord(game, BOX_CELL))["itemId"], Json(chosen));
    EXPECT_EQ(input::ItemSelectionHandler::Instance()->SelectedItem(), placed);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    const size_t items = BoardItemHandler::Instance()->GetBoardItems().size();
    popup->OnConfirmButton();
    EXPECT_EQ(BoardItemHandler::Instance()->GetBoardItems().size(), items);
}
