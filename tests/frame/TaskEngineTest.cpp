/*
 * Checks how the task engine hands a published task to its listeners: in the order of
 * registration, over a list that does not change during the walk, and with nested publishes
 * delivered on the spot. Listeners append their tag, the task number and the value to one shared
 * list, so "a:8=1" tells who was called, for what and in which order. The fixture owns that list,
 * so each test starts with an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/FrameTestWorld.hpp"
#include "orders/TaskEngine.hpp"

using namespace dunmere;
using orders::BaseTaskTriggerData;
using orders::TaskEngine;
using orders::TaskId;

namespace {

std::vector<std::string>* gCalls = nullptr;

class TaskListener : public engine::Component {
public:
    std::string tag;
    void OnTask(const BaseTaskTriggerData& d) {
        // The numbers in the expected texts are the enum values: 2 for CoinEarn, 8 for MergeItem
        // and 12 for ServeOrder.
        gCalls->push_back(tag + ":" + std::to_string(int(d.taskId)) + "=" + std::to_string(d.value));
    }
protected:
    // The listener acts only when the engine calls it, so it needs no frame updates.
    bool WantsUpdate() const override { return false; }
};

class TaskEngineWalk : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    TaskListener& Listener(const std::string& tag) {
        auto& l = w.world->PersistentScene().CreateGameObject(tag)->AddComponent<TaskListener>();
        l.tag = tag;
        return l;
    }
    // Must stay above the engine reference: members are initialised in the order of declaration,
    // and the next initialiser uses this one.
    support::FrameTestWorld w;
    TaskEngine& engine = w.AddManager<TaskEngine>("TaskEngine", frame::LoadingType::Auto);
    std::vector<std::string> calls;
};

TEST_F(TaskEngineWalk, DuplicatesRunTwiceAndOneDeregisterRemovesOne) {
    auto& a = Listener("a");
    engine.RegisterAction(TaskId::MergeItem, &a, &TaskListener::OnTask);
    // The same listener and method again: registrations are not merged, so each counts as a call
    // of its own.
    engine.RegisterAction(TaskId::MergeItem, &a, &TaskListener::OnTask);
    engine.InvokeAction(TaskId::MergeItem, BaseTaskTriggerData(TaskId::MergeItem, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:8=1", "a:8=1"}));

    calls.clear();
    engine.DeregisterAction(TaskId::MergeItem, &a, &TaskListener::OnTask);
    engine.InvokeAction(TaskId::MergeItem, BaseTaskTriggerData(TaskId::MergeItem, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:8=1"}));
}

TEST_F(TaskEngineWalk, ChangesDuringAPublishWaitForTheNextOne) {
    auto& a = Listener("a");
    auto& b = Listener("b");
    auto& c = Listener("c");
    // Registered first, so its changes are made before the walk reaches a and b. Having no owner
    // object, it is identified by its name, and the later deregistration passes the same null and
    // name.
    engine.RegisterAction(TaskId::ServeOrder, nullptr, "remover", [&](const BaseTaskTriggerData&) {
        engine.DeregisterAction(TaskId::ServeOrder, &b, &TaskListener::OnTask);
        engine.RegisterAction(TaskId::ServeOrder, &c, &TaskListener::OnTask);
    });
    engine.RegisterAction(TaskId::ServeOrder, &a, &TaskListener::OnTask);
    engine.RegisterAction(TaskId::ServeOrder, &b, &TaskListener::OnTask);

    engine.InvokeAction(TaskId::ServeOrder, BaseTaskTriggerData(TaskId::ServeOrder, 1));
    // The removed b is still called and the added c is not yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:12=1", "b:12=1"}));
    calls.clear();
    // Taken out so that the second publish shows the effect of the first one's changes and makes
    // none of its own.
    engine.DeregisterAction(TaskId::ServeOrder, nullptr, "remover");
    engine.InvokeAction(TaskId::ServeOrder, BaseTaskTriggerData(TaskId::ServeOrder, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:12=1", "c:12=1"}));
}

TEST_F(TaskEngineWalk, NestedPublishIsDeliveredBeforeTheOuterWalkGoesOn) {
    auto& a = Listener("a");
    auto& b = Listener("b");
    engine.RegisterAction(TaskId::MergeItem, &a, &TaskListener::OnTask);
    engine.RegisterAction(TaskId::MergeItem, nullptr, "reward", [&](const BaseTaskTriggerData&) {
        engine.HandleCurrencyEvent(TaskId::CoinEarn, 25);
    });
    engine.RegisterAction(TaskId::MergeItem, &b, &TaskListener::OnTask);
    engine.RegisterAction(TaskId::CoinEarn, &b, &TaskListener::OnTask);

    engine.InvokeAction(TaskId::MergeItem, BaseTaskTriggerData(TaskId::MergeItem, 1));
    // The merge reaches a, then "reward" publishes the coins, which b receives at once, and only
    // then does the walk go on to give b the merge.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:8=1", "b:2=25", "b:8=1"}));
}

TEST_F(TaskEngineWalk, ListenersReadTheMergedItemFromTheRecord) {
    board::ItemId made;
    engine.RegisterAction(TaskId::MergeItem, nullptr, "road", [&](const BaseTaskTriggerData& d) {
        // Listeners are handed the base type, so the item is reached by a checked cast; a record
        // of another kind gives null and leaves the id untouched.
        if (auto* merge = dynamic_cast<const orders::MergeTaskTriggerData*>(&d)) made = merge->itemId;
    });
    engine.InvokeAction(TaskId::MergeItem, orders::MergeTaskTriggerData(board::ItemId{16, 3}));
    EXPECT_EQ(made, (board::ItemId{16, 3}));
}

TEST_F(TaskEngineWalk, DeadListenersAndUnknownIdsAreSkipped) {
    auto& a = Listener("a");
    engine.RegisterAction(TaskId::EnergySpend, &a, &TaskListener::OnTask);
    // Destroyed without being deregistered, so the engine itself has to notice that the listener
    // is gone.
    a.gameObject().Destroy();
    engine.InvokeAction(TaskId::EnergySpend, BaseTaskTriggerData(TaskId::EnergySpend, 30));
    // Nothing was registered for this id, and publishing it must simply do nothing.
    engine.InvokeAction(TaskId::GemEarn, BaseTaskTriggerData(TaskId::GemEarn, 3));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(engine.GetTaskSprite(TaskId::WatchAd), "");
}

}  // namespace
