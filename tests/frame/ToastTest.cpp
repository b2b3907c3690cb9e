/*
 * Shows toasts on a booted board and steps the game to check their movement and the reuse of their
 * texts. Each style that has a template owns a pool of three texts in these tests; showing a toast
 * activates a free one, which rises, stands, shrinks and goes inactive, and is then free again.
 * Steps are frames at 60 a second, so all waiting times are counted in frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "frame/ui/ToastMessageView.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using frame::ui::StyleType;

namespace {

// Expects a Text at or below the toast, as the result is dereferenced unchecked.
std::string TextOf(const engine::GameObject* toast) {
    return toast->GetComponentInChildren<engine::ui::Text>(true)->text();
}

TEST(Toast, RisesHoldsAndShrinksBackIntoItsPool) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto& toasts = *frame::ui::MainUIManager::Instance()->GetView<frame::ui::ToastMessageView>();
    const auto& pool = toasts.Pool(StyleType::BrownBorder);
    ASSERT_EQ(pool.size(), 3u);

    toasts.ShowUIToast("Board Full!", StyleType::BrownBorder, {0.5f, -1, 7}, 0.5f);
    EXPECT_TRUE(toasts.IsActive());
    EXPECT_TRUE(frame::ui::BaseView::openView().empty());  // shown without entering the open views
    ASSERT_TRUE(pool[0]->activeSelf());
    EXPECT_EQ(TextOf(pool[0].Get()), "Board Full!");

    game.Step(24);  // the 0.4 s rise is over: 0.6 higher, full height
    const engine::Vec3 risen = pool[0]->transform().position();
    EXPECT_NEAR(risen.x, 0.5f, 1e-4);
    // The toast started at -1 and rose by 0.6, while x kept its value.
    EXPECT_NEAR(risen.y, -0.4f, 1e-3);
    EXPECT_NEAR(pool[0]->transform().localScale.y, 1.f, 1e-3);

    // Makes 79 frames in all, just short of the 84 at which the rise of 0.4 s and the hold of 1 s
    // are over.
    game.Step(55);  // standing to be read: a whole second at full size
    EXPECT_TRUE(pool[0]->activeSelf());
    EXPECT_NEAR(pool[0]->transform().localScale.y, 1.f, 1e-3);
    // Now at 109 frames, past the 102 that rise, hold and shrinking take together.
    game.Step(30);  // the hold ended, shrunk in 0.3 s
    EXPECT_FALSE(pool[0]->activeSelf());
}

TEST(Toast, ToastsAtOnceTakeDifferentTextsAndAFreedOneIsTakenFirst) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    auto& toasts = *frame::ui::MainUIManager::Instance()->GetView<frame::ui::ToastMessageView>();
    const auto& pool = toasts.Pool(StyleType::Default);
    ASSERT_EQ(pool.size(), 3u);

    toasts.ShowUIToast("one", StyleType::Default, {}, 0.5f);
    // The head start of ten frames makes "one" finish first, so there is a moment with exactly one
    // free text.
    game.Step(10);
    toasts.ShowUIToast("two", StyleType::Default, {}, 0.5f);
    toasts.ShowUIToast("three", StyleType::Default, {}, 0.5f);
    toasts.ShowUIToast("four", StyleType::Default, {}, 0.5f);  // every text is busy: dropped
    EXPECT_EQ(TextOf(pool[0].Get()), "one");
    EXPECT_EQ(TextOf(pool[1].Get()), "two");
    EXPECT_EQ(TextOf(pool[2].Get()), "three");

    ASSERT_TRUE(game.StepUntil([&] { return !pool[0]->activeSelf(); }));
    EXPECT_TRUE(pool[1]->activeSelf());
    toasts.ShowUIToast("five", StyleType::Default, {}, 0.5f);
    // The text that was freed is used again, although the pool's other two are still showing their
    // toasts.
    EXPECT_EQ(TextOf(pool[0].Get()), "five");
    EXPECT_EQ(toasts.GetFromPool(StyleType::None), nullptr);  // a style without a template has no texts
}

}  // namespace
