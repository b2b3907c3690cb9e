/*
 * Plays the board's item animations on a small test board whose time moves when a test calls
 * StepSeconds, then checks positions, scales, tints, particle children and callback counts. The
 * fixture loads a board from an empty layout with animations switched on, and its helpers reach
 * the animations through the ItemAnimationHandler singleton. A test places an item, starts an
 * animation, often steps part of its length to look at it midway, and then steps past its end to
 * check what it leaves behind.
 */
#include <gtest/gtest.h>

#include "board/animation/EmptyBoxUnlockAnimation.hpp"
#include "board/animation/ItemBlinkAnimation.hpp"
#include "board/animation/ItemInAnimation.hpp"
#include "board/animation/ItemSlideAnimation.hpp"
#include "board/animation/WobbleAnimation.hpp"
#include "board/items/BoxItem.hpp"
#include "board/items/KindsBoard.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world2d/ParticleSystem.hpp"
#include "engine/world2d/SpriteRenderer.hpp"

using namespace dunmere;
using namespace dunmere::board;
using namespace dunmere::board::animation;
using namespace dunmere::board::fakes;
using Json = nlohmann::ordered_json;

namespace {

// Merge effects are listed for level 2 alone, so a tier 3 result has no entry and the merge test
// can expect no particles for it.
const Json TUNING = Json::parse(R"({
  "flights": {"_itemDropspeed": 0.4, "distance": 0.5},
  "particles": {"spawnFromSource": {"count": 4}, "itemMergePSDatas": [{"level": 2, "ps": {"count": 4}}],
                "WrappedItemUnlockEffect": {"count": 4}}})");

// Looks at direct children, so a particle system on the cell itself or deeper down is not counted.
int Effects(Cell& cell) {
    int n = 0;
    for (const auto& child : cell.gameObject().children())
        if (child->GetComponent<engine::world2d::ParticleSystem>()) ++n;
    return n;
}

// z is left out of the comparison. A NaN coordinate makes the result false, so a division by zero
// in the tested maths cannot pass.
bool Near(engine::Vec3 a, engine::Vec3 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; }

class ItemAnimations : public ::testing::Test {
public:
    ItemAnimations() : board({.animations = true, .animationTuning = TUNING}) {
        board->SetStartLayout({});
        board->LoadBoard();
    }
    ItemAnimationHandler& handler() { return *ItemAnimationHandler::Instance(); }
    ItemInAnimation& flights() { return *handler().itemInAnimation.Get(); }
    // A new plain item made at the far corner and already put into (0, 0), as producers do.
    BaseItem& Spawned() {
        BaseItem* item = board->factory().GenerateItemAtSpecificPosition({16, 2}, board->At(2, 2).transform());
        board->At(0, 0).SetItemData(*item);
        return *item;
    }
    KindsBoard board;
};

}  // namespace

// Each animation with a completion action runs it once when it ends, and never when its item goes back
// to its pool before that.
TEST_F(ItemAnimations, CompletionActionsRunOnceAndNeverAfterTheItemIsPooled) {
    struct Row {
        const char* name;
        std::function<void(ItemAnimations&, BaseItem&, std::function<void()>)> play;
    };
    const std::vector<Row> rows = {
        {"spawn flight", [](ItemAnimations& t, BaseItem& item, auto done) { t.flights().PlayItemAnimationWithAction(item, done); }},
        {"serve flight", [](ItemAnimations& t, BaseItem& item, auto done) {
             t.flights().PlayServeItemAnimationWithAction(item, t.board->At(1, 1).transform(), done);
         }},
        {"wrong drop", [](ItemAnimations& t, BaseItem& item, auto done) { t.flights().PlayWrongDropAnimation(item, done); }},
        {"swap slide", [](ItemAnimations& t, BaseItem& item, auto done) {
             t.handler().ItemSlideAnimation.Get()->PlaySlideAnimation(item.transform(), item.transform(),
                                                                      t.board->At(0, 1).transform(), done);
         }},
    };
    // Four rows with two endings give eight runs on one board. Both endings hand the item back
    // with SelfDestroy, so the next run can put another one into (0, 0).
    for (const auto& row : rows)
        for (bool pooledMidway : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (pooledMidway ? ", pooled midway" : ""));
            BaseItem& item = Spawned();
            int calls = 0;
            // The callback refers to a local of this round, so the animation has to end or be
            // cancelled before the round does.
            row.play(*this, item, [&calls] { ++calls; });
            // Long enough to be under way but too short to finish: an animation already over here
            // would have counted a call and failed the pooled case.
            board.StepSeconds(0.05);
            if (pooledMidway) item.SelfDestroy();
            // With the 0.05 s before, 1.55 s have to outlast the slowest row. In the pooled case
            // the same wait gives a late callback time to show up.
            board.StepSeconds(1.5);
            EXPECT_EQ(calls, pooledMidway ? 0 : 1);
            if (!pooledMidway) {
                // Landed items rest under the factory again.
                EXPECT_EQ(item.gameObject().parent(), &board->factory().gameObject());
                item.SelfDestroy();
            }
        }
}

TEST_F(ItemAnimations, ASpawnedItemFliesIntoItsSavedCellAndSparks) {
    BaseItem& item = Spawned();
    // Read before the flight starts, so a non-empty record shows that the save comes from putting
    // the item into the cell and not from its landing.
    const std::string saved = board->SavedCells()[0];
    handler().OnItemSpawnFromSource(item);
    board.StepSeconds(0.1);
    // It is in its cell and saved there while it flies.
    EXPECT_FALSE(Near(item.transform().position(), board->At(0, 0).transform().position()));
    EXPECT_EQ(board->At(0, 0).baseItem(), &item);
    EXPECT_NE(saved, "");
    board.StepSeconds(1);
    EXPECT_TRUE(Near(item.transform().position(), board->At(0, 0).transform().position()));
    EXPECT_EQ(Effects(board->At(0, 0)), 1);
}

// Both merges take the same path and differ in tier alone: 2 has a particle entry in TUNING and 3
// has none. The pulse does not depend on that entry.
TEST_F(ItemAnimations, MergeEffectsFollowTheResultsTier) {
    BaseItem* tierTwo = board->board().SpawnItemOnMerge({16, 2}, board->At(0, 0));
    BaseItem* tierThree = board->board().SpawnItemOnMerge({16, 3}, board->At(0, 1));
    ASSERT_TRUE(tierTwo && tierThree);
    EXPECT_EQ(Effects(board->At(0, 0)), 1);
    EXPECT_EQ(Effects(board->At(0, 1)), 0);
    // Both pulse all the same.
    EXPECT_TRUE(handler().wobbleAnimation.Get()->IsWobbling(tierThree->transform()));
}

TEST_F(ItemAnimations, ATransformPulsesOnceAtATimeAndAgainAfterItsPoolReturn) {
    BaseItem& item = board->Place({16, 1}, 0, 0);
    WobbleAnimation& wobble = *handler().wobbleAnimation.Get();
    wobble.PlayAfterMoveWobbleAnimation(item.transform());
    int pressActions = 0;
    // The pulse from the move is still running, so this request is dropped together with its
    // action.
    wobble.PlayWobbleAnimation(item.transform(), [&] { ++pressActions; });
    EXPECT_EQ(pressActions, 0);
    // Back in its pool mid-pulse, the item is no longer listed as pulsing.
    item.SelfDestroy();
    board.StepSeconds(0.05);
    EXPECT_FALSE(wobble.IsWobbling(item.transform()));
    BaseItem* taken = nullptr;
    // Does not rely on which object the pool hands out first: it places up to 20 items until the
    // same one comes back. The first coordinate cycles through 0 to 2 and the second is 1 or 2, so
    // i = 10 gives (1, 2).
    for (int i = 0; i < 20 && taken != &item; ++i) taken = &board->Place({16, 1}, i % 3, 1 + i / 10);
    ASSERT_EQ(taken, &item);
    BaseItem& again = *taken;
    wobble.PlayWobbleAnimation(again.transform(), [&] { ++pressActions; });
    // The action runs within the call that starts the pulse, before any time is stepped.
    EXPECT_EQ(pressActions, 1);
    board.StepSeconds(1);
    EXPECT_FALSE(wobble.IsWobbling(again.transform()));
    // The pulse scales relative to the resting size of 0.75, so it ends at that size times the
    // curve's last value.
    EXPECT_FLOAT_EQ(again.transform().localScale.x, 0.75f * wobble._wabbleCurve.Evaluate(1));
}

TEST_F(ItemAnimations, ServedItemsFlyTogetherAndTheServeCompletesOnceAfterTheDropTime) {
    BaseItem& first = board->Place({16, 1}, 0, 0);
    BaseItem& second = board->Place({16, 1}, 0, 1);
    // Both items leave the board's data before the serve starts. The flight then moves objects
    // that no cell holds.
    first.RemoveFromBoardData();
    second.RemoveFromBoardData();
    int completions = 0;
    auto& target = board->At(2, 2).transform();
    // Two items share one completion, so a callback fired per item would give 2 instead of 1.
    handler().OnItemServeAnimation({&first, &second}, {&target, &target}, [&] { ++completions; });
    board.StepSeconds(0.2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Near(first.transform().position(), board->At(0, 0).transform().position()));
    EXPECT_FALSE(Near(second.transform().position(), board->At(0, 1).transform().position()));
    board.StepSeconds(1);
    EXPECT_EQ(completions, 1);
    // Both went back to their pool on arrival.
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_FALSE(second.gameObject().activeSelf());
}

TEST_F(ItemAnimations, ABoxOpeningFadesCoverAndItemInTheCoversColour) {
    board->At(0, 0).SetItem(*board->factory().GenerateItem(
                                Record(16, 2, ItemType::BoxItem, {{"spriteIndex", 0}, {"spawnItemType", 1}})),
                            true);
    auto* box = dynamic_cast<items::BoxItem*>(board->At(0, 0).baseItem());
    ASSERT_NE(box, nullptr);
    // A cover colour other than white makes it visible that the picture takes over the cover's
    // tint: its red has to become 0.5.
    box->maskSpriteRenderer.Get()->color = engine::Color{0.5f, 0.4f, 0.3f, 1};
    box->OpenBox();
    // Midway through the fade, when alpha has dropped below 1 but both renderers are still there
    // to compare.
    board.StepSeconds(0.15);
    const engine::Color cover = box->maskSpriteRenderer.Get()->color;
    const engine::Color picture = box->spriteRenderer.Get()->color;
    EXPECT_LT(cover.a, 1.f);
    EXPECT_EQ(cover, picture);
    EXPECT_FLOAT_EQ(picture.r, 0.5f);
    board.StepSeconds(1.5);
    // The next box from the pool shows its colours again.
    board->At(0, 1).SetItem(*board->factory().GenerateItem(
                                Record(16, 2, ItemType::BoxItem, {{"spriteIndex", 0}, {"spawnItemType", 1}})),
                            true);
    // White with full alpha: a tint or a faded alpha left over from an earlier opening would fail
    // here.
    EXPECT_EQ(board->At(0, 1).baseItem()->spriteRenderer.Get()->color, engine::Color::White());
}

TEST(ItemInAnimationMath, TheOvershootPointLiesPastTheEndOnTheLineFromTheStart) {
    using V = engine::Vec3;
    // The line from (0, 0) to (3, 4) has length 5 and direction (0.6, 0.8). Going 5 further adds
    // (3, 4) to the end, which gives (6, 8).
    EXPECT_TRUE(Near(ItemInAnimation::CalculatePositionAtDistance(V{0, 0, 0}, V{3, 4, 0}, 5), V{6, 8, 0}));
    // Equal points give no direction, and the end itself is the expected result.
    EXPECT_TRUE(Near(ItemInAnimation::CalculatePositionAtDistance(V{1, 1, 0}, V{1, 1, 0}, 5), V{1, 1, 0}));
}

TEST_F(ItemAnimations, ABlinkLoopRepeatsUntilStoppedAndLeavesItsTransformAtRest) {
    BaseItem& item = board->Place({16, 1}, 0, 0);
    auto& blink = item.gameObject().AddComponent<ItemBlinkAnimation>();
    blink._itemAnimationData.rotationCurve = engine::motion::AnimationCurve::Constant(0, 1, 2);
    // A short pause between rounds lets the loop repeat within the 2.15 s stepped below.
    blink._itemAnimationData.delayLoopTime = 0.1f;
    blink.PlayItemBlinkAnimation(item.transform());
    blink.PlayItemBlinkAnimation(board->At(1, 1).transform());  // ignored while the loop runs
    board.StepSeconds(0.15);
    EXPECT_GT(item.transform().localScale.x, 0.75f);
    board.StepSeconds(2);
    EXPECT_TRUE(blink.IsBlinking());
    // Still at its own scale of 1, which shows that the second call neither took over the loop nor
    // started another.
    EXPECT_FLOAT_EQ(board->At(1, 1).transform().localScale.x, 1.f);
    // Stopping restores scale and rotation at once, since no time is stepped before the checks.
    blink.StopItemBlinkAnimation();
    EXPECT_FLOAT_EQ(item.transform().localScale.x, 0.75f);
    EXPECT_FLOAT_EQ(item.transform().localRotation, 0.f);
}

TEST_F(ItemAnimations, AnItemLandingFromTheRewardStackIsSelectedAndArmedOnlyIfStillOnTheBoard) {
    auto& selection = *input::ItemSelectionHandler::Instance();
    BaseItem& kept = Spawned();
    handler().OnItemSpawnFromRewardStack(kept);
    board.StepSeconds(1);
    EXPECT_EQ(selection.SelectedItem(), &kept);
    EXPECT_EQ(selection.LastSelectedItem(), &kept);

    // Clears the selection left by the first item. Without this the null checks at the end would
    // still find it.
    selection.ResetFrame(true);
    BaseItem& sold = board->Place({16, 1}, 1, 1);
    handler().OnItemSpawnFromRewardStack(sold);
    // Sold before any time is stepped, so the landing comes after the item has left the board.
    board->registry().SellItemFromBoard(sold, nullptr);
    board.StepSeconds(1);
    EXPECT_EQ(selection.SelectedItem(), nullptr);
    EXPECT_EQ(selection.LastSelectedItem(), nullptr);
}
