#include <gtest/gtest.h>

#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/ItemFactory.hpp"
#include "board/SpriteManager.hpp"
#include "board/storage/StorageBoard.hpp"
#include "board/ui/RewardStackView.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "frame/DataManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/util/Constants.hpp"
#include "platform/FrameCommit.hpp"
#include "support/ErrorLines.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using namespace dunmere::board;
using board::ui::RewardStackView;

namespace {

std::vector<ItemId> SavedStack(support::GameHarness& game) {
    platform::FrameCommit::Run();
    auto saved = frame::PlayerData::FromJson(game.store().GetString(frame::PrefsConstant::PlayerData));
    return saved ? *saved->gameplayData.rewardStackData : std::vector<ItemId>{};
}

std::string Shown(RewardStackView& view) {
    return view.RewardImage.Get()->sprite();
}
std::string SpriteOf(ItemId id) {
    return SpriteManager::Instance()->GetItemSprite(id);
}

}  // namespace

// The new board's three waiting items come out last first, each into the first empty cell and saved
// there with the stack one shorter; after the last the button pops away, and a press on the hidden
// button does nothing.
TEST(RewardStackView, TapsPlaceTheTopItemUntilTheStackIsEmpty) {
    support::GameHarness game;
    ASSERT_TRUE(probe::BootToSampleBoard(game, CellId{5, 1}));
    RewardStackView* view = RewardStackView::Current();
    ASSERT_NE(view, nullptr);
    const std::vector<ItemId> stack = RewardStackView::RewardStack();
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->RewardCountText.Get()->text(), "3");
    EXPECT_EQ(Shown(*view), SpriteOf(stack.back()));
    EXPECT_EQ(RewardStackView::GetRewardItemCount(stack.front()), 1);
    EXPECT_EQ(RewardStackView::GetRewardItemCount(stack.front().Next()), 0);

    for (size_t taken = 1; taken <= 3; ++taken) {
        SCOPED_TRACE(taken);
        Cell* target = BoardManager::Instance()->TryToGetEmptyCell();
        ASSERT_NE(target, nullptr);
        game.Tap(view->RewardStackButton.Get()->gameObject());
        game.Step(2);
        ASSERT_NE(target->baseItem(), nullptr);
        EXPECT_EQ(target->baseItem()->itemId(), stack[3 - taken]);
        EXPECT_EQ(probe::SavedRecord(game, target->cellId),
                  target->baseItem()->baseItemPlayerData()->ToText());
        EXPECT_EQ(SavedStack(game), std::vector<ItemId>(stack.begin(), stack.end() - long(taken)));
        if (taken < 3) {
            EXPECT_EQ(Shown(*view), SpriteOf(stack[2 - taken]));
        }
        game.Step(60);
    }
    EXPECT_FALSE(view->IsShown());
    const size_t items = BoardItemHandler::Instance()->GetBoardItems().size();
    view->OnRewardStackClick();
    EXPECT_EQ(BoardItemHandler::Instance()->GetBoardItems().size(), items);
}

// On a full board the tap shows the board-full feedback and keeps the item and the count.
TEST(RewardStackView, AFullBoardKeepsTheItem) {
    support::GameHarness game;
    ASSERT_TRUE(probe::BootToSampleBoard(game, CellId{5, 1}));
    auto* board = BoardManager::Instance();
    while (Cell* empty = board->TryToGetEmptyCell())
        empty->SetItem(*ItemFactory::Instance()->GenerateItem(ItemId{19, 1}), true);
    RewardStackView* view = RewardStackView::Current();
    const std::vector<ItemId> stack = RewardStackView::RewardStack();

    game.Tap(view->RewardStackButton.Get()->gameObject());
    game.Step(2);

    EXPECT_EQ(SavedStack(game), stack);
    EXPECT_EQ(view->RewardCountText.Get()->text(), std::to_string(stack.size()));
    EXPECT_TRUE(storage::testing::ToastShown("Board Full!"));
}

// Entries that name no item of the catalogue (id 20 was the coin purse of older saves; 999 never was) do
// not block the stack: a tap drops them with an error line, saves, and places the next entry; a stack of
// nothing else empties and the button pops away.
TEST(RewardStackView, EntriesTheCatalogueDoesNotKnowAreDroppedAndTheTapGoesOn) {
    const ItemId OLD_COIN_PURSE{20, 1}, NEVER_MADE{999, 2};
    for (bool knownBelow : {true, false}) {
        SCOPED_TRACE(knownBelow ? "a known entry below" : "unknown entries only");
        support::GameHarness game;
        ASSERT_TRUE(probe::BootToSampleBoard(game, CellId{5, 1}));
        const std::vector<ItemId> known = RewardStackView::RewardStack();
        frame::DataManager::GameplayData().rewardStackData.Change([&](auto& stack) {
            if (!knownBelow) stack.clear();
            stack.push_back(OLD_COIN_PURSE);
            stack.push_back(NEVER_MADE);
        });
        RewardStackView* view = RewardStackView::Current();
        view->Init();
        Cell* target = BoardManager::Instance()->TryToGetEmptyCell();
        const size_t items = BoardItemHandler::Instance()->GetBoardItems().size();
        support::ErrorLines errors;

        game.Tap(view->RewardStackButton.Get()->gameObject());
        game.Step(2);

        EXPECT_TRUE(errors.Has("reward stack: the entry 999_2 names no item of the catalogue; it is dropped")) << errors.Text();
        EXPECT_TRUE(errors.Has("reward stack: the entry 20_1 names no item of the catalogue; it is dropped"));
        if (knownBelow) {
            ASSERT_NE(target->baseItem(), nullptr);
            EXPECT_EQ(target->baseItem()->itemId(), known.back());
            EXPECT_EQ(SavedStack(game), std::vector<ItemId>(known.begin(), known.end() - 1));
            EXPECT_EQ(view->RewardCountText.Get()->text(), std::to_string(known.size() - 1));
            EXPECT_EQ(Shown(*view), SpriteOf(known[known.size() - 2]));
        } else {
            EXPECT_EQ(BoardItemHandler::Instance()->GetBoardItems().size(), items);
            EXPECT_TRUE(SavedStack(game).empty());
            game.Step(30);
            EXPECT_FALSE(view->IsShown());
        }
    }
}
