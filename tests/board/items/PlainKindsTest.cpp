/*
 * Puts the plain item kinds on a KindsBoard, acts on them by tap, sale, merge spawn or removal,
 * and compares the outcome with the saved cells, the registry and the services that follow the
 * items. Items come from saved records when the kind's loading matters, and from the factory or
 * Place when their making does. A start layout is set before LoadBoard, which reads it. Items that
 * leave the board are still looked at in some tests, which therefore rely on their objects being
 * switched off and kept rather than freed.
 */
#include <gtest/gtest.h>

#include "board/items/BalloonItem.hpp"
#include "board/items/BoxItem.hpp"
#include "board/items/CollectibleItem.hpp"
#include "board/items/ItemKindServices.hpp"
#include "board/items/ServableItem.hpp"
#include "board/items/WrappedItem.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/SpriteRenderer.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "board/items/KindsBoard.hpp"
#include "support/CaseNames.hpp"
#include "support/Tutorials.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::fakes;
using Json = nlohmann::ordered_json;

namespace {

// Broken text gives a discarded value instead of an exception, so a bad record fails its own
// comparison and the other rows still run. Json is the ordered type, so equal records also need
// their members in the same order.
Json Parsed(const std::string& text) { return Json::parse(text, nullptr, false); }

struct RoundTripRow {
    const char* name;
    std::string record;
    // The kind the record names, which may differ from the asset's own: item 18, tier 2 is
    // servable in the catalogue but loads as Wrapped from its row.
    ItemType kind;
};

}  // namespace

// Every kind loads its saved record, writes it back whole, and keeps it through an unload and a reload.
TEST(PlainKinds, EveryKindsRecordRoundTripsThroughTheBoardSave) {
    const std::vector<RoundTripRow> rows = {
        {"plain", Record(16, 2, ItemType::SimpleItem), ItemType::SimpleItem},
        {"servable", Record(18, 1, ItemType::ServableItem, {{"spawnedTime", "2026-03-04T05:06:07.0000000"}}), ItemType::ServableItem},
        {"wrapped", Record(18, 2, ItemType::Wrapped), ItemType::Wrapped},
        {"collectible", Record(19, 1, ItemType::Collectible), ItemType::Collectible},
        {"balloon", Record(176, 2, ItemType::Balloon), ItemType::Balloon},
        {"box", Record(18, 3, ItemType::BoxItem, {{"spriteIndex", 2}, {"spawnItemType", 14}}), ItemType::BoxItem},
    };
    // The box stands on a cell locked until level 9, so it stays closed.
    KindsBoard board({.rows = 2, .columns = 3, .lockedCells = {{CellId(1, 2), 9}}});
    // The position in rows decides the cell: index 5, the box, goes to row 1, column 2, which is
    // the locked one. A row added before it would move the box off that cell.
    std::vector<std::string> layout;
    for (const auto& row : rows) layout.push_back(row.record);
    board->SetStartLayout(layout);
    // The layout is set once, outside the loop, so the second pass loads what the first one left
    // saved.
    for (int pass = 0; pass < 2; ++pass) {
        board->LoadBoard();
        const auto saved = board->SavedCells();
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(std::string(rows[i].name) + " pass " + std::to_string(pass));
            BaseItem* item = board->At(int(i) / 3, int(i) % 3).baseItem();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->itemType(), rows[i].kind);
            EXPECT_EQ(Parsed(saved[i]), Parsed(rows[i].record));
        }
        board->UnloadBoard();
    }
}

TEST(PlainKinds, NewItemsMakeTheirKindsRecordAndMergeRule) {
    struct Row {
        const char* name;
        ItemId id;
        ItemType forcedKind;  // None: the asset's own kind
        bool canMerge;
        bool maxTick;
    };
    // The last tier of a chain cannot merge and shows the tick. Wrapping lifts both, so the same
    // item {18, 3} merges and has no tick when it is made as Wrapped. A box does neither, whatever
    // its tier.
    const std::vector<Row> rows = {
        {"plain tier", {16, 1}, ItemType::None, true, false},
        {"plain last tier", {16, 4}, ItemType::None, false, true},
        {"servable last tier", {18, 3}, ItemType::None, false, true},
        {"wrapped last tier", {18, 3}, ItemType::Wrapped, true, false},
        {"collectible last tier", {19, 2}, ItemType::None, false, true},
        {"box", {18, 1}, ItemType::BoxItem, false, false},
    };
    KindsBoard board;
    board->SetStartLayout({});
    board->LoadBoard();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BaseItem* item = row.forcedKind == ItemType::None ? board->factory().GenerateItem(row.id)
                                                          : board->factory().GenerateItem(row.id, row.forcedKind);
        ASSERT_NE(item, nullptr);
        board->At(0, 0).SetItem(*item, true);
        EXPECT_EQ(item->CanItemMerge(), row.canMerge);
        EXPECT_EQ(item->maxTick.Get()->activeSelf(), row.maxTick);
        // The cell keeps the new item's whole record, with the kind it was made as.
        const Json saved = Parsed(board->SavedCells()[0]);
        // The kind saved is the one the item was made as: {18, 3} forced to Wrapped must not be
        // saved as servable, or it would load as another kind.
        EXPECT_EQ(saved["itemtype"], int(item->itemType()));
        EXPECT_EQ(saved["itemId"]["tier"], row.id.tier);
        // Frees cell (0, 0) for the next row's item.
        item->SelfDestroy();
    }
}

TEST(PlainKinds, TappingASelectedCollectiblePaysEmptiesItsCellAndSaves) {
    KindsBoard board;
    board->SetStartLayout({Record(19, 2, ItemType::Collectible)});
    board->LoadBoard();
    // Starting from 3 shows that the reward is added to the balance rather than replacing it: 3
    // and the 12 of tier 2 make 15.
    board->SetCoins(3);
    auto* coin = dynamic_cast<items::CollectibleItem*>(board->At(0, 0).baseItem());
    ASSERT_NE(coin, nullptr);
    coin->OnPointerSecondClick();
    EXPECT_EQ(board->Coins(), 15);
    EXPECT_TRUE(board->At(0, 0).IsEmpty());
    EXPECT_EQ(board->SavedCells()[0], "");
    EXPECT_TRUE(board->registry().GetSpecificItems(ItemType::Collectible).empty());
}

TEST(PlainKinds, TappingABalloonGivesItsTokensAndBringsInputBack) {
    KindsBoard board;
    board->SetStartLayout({Record(176, 3, ItemType::Balloon)});
    board->LoadBoard();
    auto* balloon = dynamic_cast<items::BalloonItem*>(board->At(0, 0).baseItem());
    ASSERT_NE(balloon, nullptr);
    // The record holds no quantity; the 3 comes from the catalogue entry of tier 3.
    EXPECT_EQ(balloon->Quantity(), 3);
    balloon->OnPointerSecondClick();
    // Checked right after the tap with no frame stepped, so input has to be back by the time the
    // tap returns.
    EXPECT_TRUE(frame::EventSystemHelper::IsTouchEnabled());
    EXPECT_TRUE(board->At(0, 0).IsEmpty());
    EXPECT_EQ(board->SavedCells()[0], "");
    EXPECT_TRUE(board->registry().GetSpecificItems(ItemType::Balloon).empty());
    EXPECT_FALSE(balloon->gameObject().activeSelf());
}

TEST(PlainKinds, OnlyANewTierTwoBalloonStartsTheBalloonTutorial) {
    struct Row {
        int tier;
        bool balloon2Done;
        // What starts is Balloon1, while what prevents it is Balloon2 being done.
        bool starts;
    };
    for (const Row& row : std::vector<Row>{{2, false, true}, {2, true, false}, {1, false, false}, {3, false, false}}) {
        SCOPED_TRACE("tier " + std::to_string(row.tier) + (row.balloon2Done ? ", Balloon2 done" : ""));
        // A new board for each row, so a tutorial started or marked done in one row does not carry
        // over to the next.
        KindsBoard board;
        board->SetStartLayout({});
        board->LoadBoard();
        auto& scene = board->world().PersistentScene();
        support::AddWaitingTutorial(scene, tutorial::TutorialType::Balloon1);
        support::AddWaitingTutorial(scene, tutorial::TutorialType::Balloon2);
        board->world().StepFrames(1);
        // Marked before the balloon is placed, because the arrival of the balloon is what decides
        // whether the tutorial starts.
        if (row.balloon2Done) board.tutorials->MaskTutorialComplete(tutorial::TutorialType::Balloon2);
        board->Place({176, row.tier}, 0, 0);
        const bool started = board.tutorials->IsTutorialRunning(tutorial::TutorialType::Balloon1);
        EXPECT_EQ(started, row.starts);
    }
}

TEST(PlainKinds, ServableItemsAreCountedWhileOnTheBoard) {
    KindsBoard board;
    board->SetStartLayout({Record(18, 1, ItemType::ServableItem), Record(18, 1, ItemType::ServableItem)});
    board->LoadBoard();
    const ItemId wheat{18, 1};
    EXPECT_EQ(items::services::ServableItemCount(wheat), 2);

    // A sale takes it off the count and an undo puts it back.
    BaseItem* first = board->At(0, 0).baseItem();
    board->registry().SellItemFromBoard(*first, nullptr);
    EXPECT_EQ(items::services::ServableItemCount(wheat), 1);
    // The undo has to fill cell (0, 0) again as well, since the removal below takes the item from
    // there.
    board->registry().UndoSellItem();
    EXPECT_EQ(items::services::ServableItemCount(wheat), 2);

    // A merge destroys both; a new servable item is stamped with the time it was made.
    board->At(0, 0).baseItem()->SelfDestroy();
    board->At(0, 1).baseItem()->SelfDestroy();
    EXPECT_EQ(items::services::ServableItemCount(wheat), 0);
    auto& flour = dynamic_cast<items::ServableItem&>(*board->board().SpawnItemOnMerge({18, 2}, board->At(0, 0)));
    EXPECT_EQ(items::services::ServableItemCount({18, 2}), 1);
    // The times must match exactly, which works because no frame is stepped between making the
    // item and this check.
    EXPECT_EQ(flour.record()->spawnedTime, frame::TimeManager::Now());

    // Leaving the board forgets them all.
    board->UnloadBoard();
    EXPECT_EQ(items::services::ServableItemCount({18, 2}), 0);
}

TEST(PlainKinds, ABoxShowsTheCoverOfItsSavedIndex) {
    KindsBoard board;
    board->SetStartLayout({Record(18, 2, ItemType::BoxItem, {{"spriteIndex", 2}, {"spawnItemType", 14}}),
                           Record(18, 2, ItemType::BoxItem, {{"spriteIndex", 7}, {"spawnItemType", 14}})});
    board->LoadBoard();
    auto* box = dynamic_cast<items::BoxItem*>(board->At(0, 0).baseItem());
    auto* broken = dynamic_cast<items::BoxItem*>(board->At(0, 1).baseItem());
    ASSERT_TRUE(box && broken);
    // The saved index counts from 0, so 2 is the third cover.
    EXPECT_EQ(box->maskSpriteRenderer.Get()->sprite(), box->maskSprites[2]);
    // An index beyond the covers shows the first rather than none.
    EXPECT_EQ(broken->maskSpriteRenderer.Get()->sprite(), box->maskSprites[0]);
}

struct ShineRow {
    // Goes into the test's name, so it has to be unique among the rows and made of letters, digits
    // or underscores.
    const char* name;
    ItemId id;
    bool lastTier;
};

class PlainKindsShine : public ::testing::TestWithParam<ShineRow> {};

// A last-tier collectible or balloon sweeps a band of light across its picture and pulses it; other
// tiers show neither. Taken off the board, the item leaves its object dark and at rest for the pool.
TEST_P(PlainKindsShine, OnlyLastTiersShineAndTheyStopWhenTakenOff) {
    const ShineRow& row = GetParam();
    KindsBoard board;
    board->LoadBoard();
    BaseItem& item = board->Place(row.id, 1, 1);
    engine::Transform& picture = item.spriteRenderer->transform();
    // Looks the band up anew at each call and reads a missing one as 0, so a tier without a band
    // and a band gone dark give the same answer.
    auto bandAlpha = [&] {
        engine::GameObject* band = picture.gameObject().FindChild("Shine");
        return band ? band->GetComponent<engine::world2d::SpriteRenderer>()->color.a : 0.f;
    };
    float brightest = 0;
    // One frame per step, keeping the highest value seen, because the band may be dark at the
    // moment the second ends.
    for (int frame = 0; frame < 60; ++frame) {
        board.StepSeconds(1.0 / 60);
        brightest = std::max(brightest, bandAlpha());
    }
    if (!row.lastTier) {
        EXPECT_EQ(brightest, 0.f);
        EXPECT_EQ(picture.localScale.x, 1.f);
        return;
    }
    EXPECT_GT(brightest, 0.3f) << "the band crosses the picture within a second";
    // Unlike the band, the scale is read once, after 60 frames. A change to the pulse's timing
    // that brings it back to 1 at that moment would fail here.
    EXPECT_GT(picture.localScale.x, 1.f) << "the picture pulses";

    item.SelfDestroy();
    // Half a second, or 30 frames, gives an animation that is still running time to show itself
    // before the picture is checked for rest.
    board.StepSeconds(0.5);
    EXPECT_EQ(bandAlpha(), 0.f);
    EXPECT_EQ(picture.localScale.x, 1.f);
}

// Both kinds appear with their last and their first tier, so the shine is shown to depend on the
// tier and not on the kind.
INSTANTIATE_TEST_SUITE_P(Kinds, PlainKindsShine,
                         ::testing::Values(ShineRow{"LastCoin", {19, 2}, true}, ShineRow{"FirstCoin", {19, 1}, false},
                                           ShineRow{"LastBalloon", {176, 3}, true},
                                           ShineRow{"FirstBalloon", {176, 1}, false}),
                         support::CaseName{});
