/*
 * Checks how views share BaseView's open, queue and block lists, and how hide listeners and the
 * typed registry treat them. The fixture makes popups that write their opening and closing to one
 * log, so order is asserted as a list of strings. They have no animation unless a test sets one,
 * which lets Show and Hide take full effect inside the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "frame/ui/BaseView.hpp"
#include "frame/ui/UIManager.hpp"
#include "support/GameHarness.hpp"

using namespace dunmere;
using frame::ui::BaseView;
using Log = std::vector<std::string>;

namespace {

class TestPopup : public BaseView {
public:
    // Must be set before the first Show, since the hooks write through it without a check; the
    // fixture's Popup does this.
    Log* log = nullptr;
    std::string tag;

protected:
    void OnShowStart() override { log->push_back(tag + " opens"); }
    void OnViewHideDone() override { log->push_back(tag + " closed"); }
};

// Holds its completion until the test finishes it, so a view can be caught while opening.
class HeldAnimation : public frame::ui::BaseUiAnimation {
public:
    // Completes whichever direction was played last, so the same call ends a show and later a
    // hide.
    void Finish() { showing_ ? CompleteShow() : CompleteHide(); }

protected:
    void PlayShow() override { showing_ = true; }
    void PlayHide() override { showing_ = false; }

private:
    bool showing_ = false;
};

class ViewQueue : public ::testing::Test {
protected:
    // The flags are set before Init. With managed on, Show waits in the queue while a counted view
    // is open; with counted off, the view stays out of the open list.
    TestPopup& Popup(const std::string& tag, bool managed = false, bool counted = true) {
        auto* g = game.world().PersistentScene().CreateGameObject(tag);
        g->SetActive(false);
        auto& v = g->AddComponent<TestPopup>();
        v.log = &log;
        v.tag = tag;
        v.manageQueue = managed;
        v.canAddInOpenView = counted;
        v.Init();
        return v;
    }
    support::GameHarness game{support::GameHarness::Options{{}, false}};
    Log log;
};

TEST_F(ViewQueue, QueuedViewOpensAfterTheOpenOneClosesWithItsCallbackFirst) {
    auto& a = Popup("A");
    auto& b = Popup("B", true);
    a.Show();
    b.Show([&] { log.push_back("B callback"); });
    EXPECT_TRUE(BaseView::IsViewInQueue());
    EXPECT_FALSE(b.IsActive());
    // This one call closes A and also opens B. The callback given to Show runs before B's own show
    // start.
    a.Hide();
    EXPECT_EQ(log, (Log{"A opens", "A closed", "B callback", "B opens"}));
    EXPECT_FALSE(BaseView::IsViewInQueue());
    EXPECT_EQ(BaseView::openView().size(), 1u);
}

// The queue keeps duplicates. Hiding A opens B for its first entry, B's first Hide opens it again
// for the second, and only the second Hide leaves it closed.
TEST_F(ViewQueue, ViewQueuedTwiceOpensTwiceInARow) {
    auto& a = Popup("A");
    auto& b = Popup("B", true);
    a.Show();
    b.Show();
    b.Show();
    EXPECT_EQ(BaseView::queueView().size(), 2u);
    a.Hide();
    b.Hide();
    b.Hide();
    EXPECT_EQ(log, (Log{"A opens", "A closed", "B opens", "B closed", "B opens", "B closed"}));
    EXPECT_TRUE(BaseView::openView().empty());
}

// The screen is open when B asks to show, yet B opens at once, because the open list is still
// empty.
TEST_F(ViewQueue, UncountedViewNeitherHoldsTheQueueNorEntersTheOpenList) {
    auto& screen = Popup("Screen", false, false);
    auto& b = Popup("B", true);
    screen.Show();
    b.Show();
    EXPECT_TRUE(b.IsActive());
    ASSERT_EQ(BaseView::openView().size(), 1u);
    EXPECT_TRUE(BaseView::openView()[0].IsSame(&b));
}

// The second Show arrives before Finish, while the view still accepts it. If it added another
// entry, the single Hide would leave one behind in the open and block lists.
TEST_F(ViewQueue, ShowingAnOpeningViewAgainKeepsOneEntryInEachList) {
    auto& a = Popup("A");
    a.blockRayCast = true;
    auto& anim = a.gameObject().AddComponent<HeldAnimation>();
    a.viewAnimation = &anim;
    a.Show();
    a.Show();  // still opening: canShow has not changed yet
    EXPECT_EQ(BaseView::openView().size(), 1u);
    EXPECT_EQ(BaseView::blockView().size(), 1u);
    anim.Finish();
    a.Hide();
    anim.Finish();
    EXPECT_TRUE(BaseView::openView().empty());
    EXPECT_TRUE(BaseView::blockView().empty());
    EXPECT_FALSE(a.IsActive());
}

TEST_F(ViewQueue, HideListenersAreTakenOnceAndMayLeaveWhileCalled) {
    auto& a = Popup("A");
    auto* owner = &a.gameObject();
    Log heard;
    BaseView::RegisterOnViewHide(owner, "first", [&](BaseView* v) {
        heard.push_back("first " + static_cast<TestPopup*>(v)->tag);
        // Removes itself while the listeners are being called; the one registered after it must
        // still be reached in the same hide.
        BaseView::DeregisterOnViewHide(owner, "first");
    });
    BaseView::RegisterOnViewHide(owner, "first", [&](BaseView*) { heard.push_back("duplicate"); });
    BaseView::RegisterOnViewHide(owner, "second", [&](BaseView*) { heard.push_back("second"); });
    a.Show();
    a.Hide();
    a.Show();
    a.Hide();
    EXPECT_EQ(heard, (Log{"first A", "second", "second"}));
    // This listener holds a reference to the local log, so it has to go before the test returns.
    BaseView::DeregisterOnViewHide(owner, "second");
}

TEST_F(ViewQueue, RegistryFindsViewsByTheirExactTypeAndHidesOnlyOpenOnes) {
    struct Registry : frame::ui::UIManager<Registry> {
        void Map(BaseView* v) { MapNewView(v); }
    };
    auto& registry = game.world().PersistentScene().CreateGameObject("Registry")->AddComponent<Registry>();
    auto& a = Popup("A");
    auto& again = Popup("A again");
    registry.Map(&a);
    registry.Map(&again);  // the type is taken: neither registered nor set up again
    EXPECT_EQ(registry.GetView<TestPopup>(), &a);
    // A is a BaseView as well, but lookup goes by the exact type it was registered under.
    EXPECT_EQ(registry.GetView<BaseView>(), nullptr);

    registry.HideView<TestPopup>();  // closed: nothing happens
    EXPECT_TRUE(log.empty());
    registry.ShowView<TestPopup>();
    registry.HideView<TestPopup>();
    EXPECT_EQ(log, (Log{"A opens", "A closed"}));
    registry.RemoveView(&again);  // removes the registration of its type, whichever view holds it
    EXPECT_EQ(registry.GetView<TestPopup>(), nullptr);
}

// A sits in the open and block lists and B in the queue, so the pair covers all three. The lists
// are read only after a frame has run on the destroyed objects.
TEST_F(ViewQueue, DestroyedViewLeavesEveryList) {
    auto& a = Popup("A");
    auto& b = Popup("B", true);
    a.blockRayCast = true;
    a.Show();
    b.Show();
    a.gameObject().Destroy();
    b.gameObject().Destroy();
    game.Step();
    EXPECT_TRUE(BaseView::openView().empty());
    EXPECT_TRUE(BaseView::blockView().empty());
    EXPECT_FALSE(BaseView::IsViewInQueue());
}

}  // namespace
