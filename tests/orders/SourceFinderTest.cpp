#include <gtest/gtest.h>

#include "board/BoardManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "orders/ItemSourceFinderManager.hpp"
#include "orders/OrderBoard.hpp"
#include "orders/OrdersWorld.hpp"
#include "orders/ui/FindItemEffect.hpp"
#include "orders/ui/SourceFinderButton.hpp"

using namespace dunmere;
using namespace dunmere::orders;

// On the sample board: the flour's finder points at the Farm Crate, a second press while the trail flies
// starts nothing, and a chain that no source makes has no source.
namespace {
// The sample board's card that wants flour: its find button, and the source the finder names.
struct FlourFinder {
    ui::SourceFinderButton* finder = nullptr;
    engine::Transform* source = nullptr;
};
FlourFinder BootToFlourFinder(support::GameHarness& game) {
    if (!board::probe::BootToSampleBoard(game, probe::FROM)) return {};
    ui::BaseOrderView* card = probe::CardWanting({probe::FLOUR});
    if (!card) return {};
    return {card->sourceFinderButton.Get(), ItemSourceFinderManager::Instance()->TryToFindSourceTransform(probe::FLOUR)};
}
}  // namespace

TEST(SourceFinder, TheFindButtonFliesToTheSourceOfTheMissingItemOnce) {
    support::GameHarness game;
    const FlourFinder found = BootToFlourFinder(game);
    ASSERT_TRUE(found.finder && found.source);
    ui::SourceFinderButton& finder = *found.finder;
    engine::Transform* source = found.source;
    EXPECT_EQ(finder.ItemId(), probe::FLOUR);
    EXPECT_EQ(source->GetComponent<board::BaseItem>()->itemId().categoryId, 51);
    EXPECT_EQ(ItemSourceFinderManager::Instance()->TryToFindSourceTransform({23, 1}), nullptr);

    game.Tap(finder.gameObject());
    game.Step(2);
    ASSERT_TRUE(finder.IsEffectTrailPresent());
    engine::GameObject& trail = *finder.findItemEffect.Get()->trail.Get();
    EXPECT_TRUE(trail.activeSelf());
    game.Step(10);
    const engine::Vec3 midFlight = trail.transform().position();
    game.Tap(finder.gameObject());
    game.Step(1);
    // Not started again from the button: the trail went on towards the source.
    EXPECT_GT(engine::Vec3::Distance(trail.transform().position(), finder.transform().position()),
              engine::Vec3::Distance(midFlight, finder.transform().position()) * 0.9f);
    game.Step(90);
    EXPECT_FALSE(finder.IsEffectTrailPresent());
    EXPECT_EQ(trail.transform().position(), source->position());
}

// Once the trail has arrived, the source stays pointed at long enough to be seen on a full board: a
// pointer stands on it for one to two seconds, then goes.
TEST(SourceFinder, TheFoundSourceIsPointedAtForOneToTwoSeconds) {
    support::GameHarness game;
    const FlourFinder found = BootToFlourFinder(game);
    ASSERT_TRUE(found.finder && found.source);
    ui::SourceFinderButton& finder = *found.finder;
    engine::Transform* source = found.source;
    ui::FindItemEffect& effect = *finder.findItemEffect.Get();
    ASSERT_NE(effect.pointer.Get(), nullptr);

    game.Tap(finder.gameObject());
    ASSERT_TRUE(game.StepUntil([&] { return effect.pointer->activeInHierarchy(); }, 120));
    int pointedFrames = 0;
    while (effect.pointer->activeInHierarchy() && pointedFrames < 600) {
        EXPECT_EQ(effect.pointer->transform().position(), source->position()) << "frame " << pointedFrames;
        game.Step();
        ++pointedFrames;
    }
    EXPECT_GE(pointedFrames, 60) << "pointed at for at least a second";
    EXPECT_LE(pointedFrames, 120) << "and gone within two";
}

TEST(SourceFinder, TheButtonLooksForTheLastItemNotYetOnTheBoard) {
    fakes::OrdersWorld w;
    auto data = std::make_shared<PoolOrderData>();
    data->orderItems = {{16, 2}, {17, 2}, {18, 2}};
    auto order = std::make_shared<PoolOrder>(std::move(data), nullptr);
    order->IsItemAvailable({16, 2}, 1);
    auto& finder = w.manager->gameObject().AddComponent<ui::SourceFinderButton>();
    finder.Init(*order);
    EXPECT_EQ(finder.ItemId(), (board::ItemId{18, 2}));
    order->IsItemAvailable({18, 2}, 1);
    order->IsItemAvailable({17, 2}, 1);
    finder.Init(*order);
    EXPECT_EQ(finder.ItemId(), (board::ItemId{18, 2}));
}
