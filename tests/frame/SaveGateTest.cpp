/*
 * Checks how reads and writes through PlayerPrefsHelper divide between its cache and the store
 * behind it. A write updates the cache and runs the key's listeners at once, but reaches the store
 * only while the save gate is open. The tests therefore read through the helper to see the cache
 * and through the world's store to see what was kept. The gate starts closed here, so a test that
 * expects an ordinary write in the store opens it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.hpp"
#include "frame/FrameTestWorld.hpp"
#include "engine/GameObject.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "support/CallCounter.hpp"

using namespace dunmere;
using frame::PlayerPrefsHelper;
using support::CallCounter;

namespace {

class SaveGate : public ::testing::Test {
protected:
    support::FrameTestWorld w;
    // Must stay declared after the world, since members are initialised in that order and the
    // world's scene owns the listener.
    CallCounter& listener = w.world->PersistentScene().CreateGameObject("l")->AddComponent<CallCounter>();
};

TEST_F(SaveGate, FirstReadCachesTheDefaultAndLaterDefaultsAreIgnored) {
    EXPECT_EQ(PlayerPrefsHelper::GetInt("k", 5), 5);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("k", 9), 5);
    // Later store changes behind the cache's back are not seen either.
    w.store->SetInt("k", 7);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("k", 9), 5);
}

TEST_F(SaveGate, ClosedGateKeepsWritesInTheCacheAndStillRunsListeners) {
    PlayerPrefsHelper::RegisterEvent("k", &listener, &CallCounter::Changed);
    PlayerPrefsHelper::RegisterEvent("k", &listener, &CallCounter::Changed);  // taken once
    ASSERT_FALSE(PlayerPrefsHelper::SaveData());

    PlayerPrefsHelper::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("k", 0), 3);
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("k"));
    EXPECT_EQ(listener.calls, 1);

    // Opening the gate replays nothing: the key reaches the store at its next write.
    PlayerPrefsHelper::SetSaveData(true);
    EXPECT_FALSE(PlayerPrefsHelper::HasKey("k"));
    PlayerPrefsHelper::SetInt("k", 4);
    EXPECT_EQ(w.store->GetInt("k", 0), 4);
    // One call for the write of 3 and one for 4. Opening the gate added none, and a doubled
    // registration would have given 4.
    EXPECT_EQ(listener.calls, 2);
}

TEST_F(SaveGate, OldValueStaysInTheStoreWhileTheGateIsClosed) {
    PlayerPrefsHelper::SetSaveData(true);
    PlayerPrefsHelper::SetString("s", "open");
    PlayerPrefsHelper::SetSaveData(false);
    PlayerPrefsHelper::SetString("s", "closed");
    EXPECT_EQ(PlayerPrefsHelper::GetString("s"), "closed");
    EXPECT_EQ(w.store->GetString("s"), "open");
}

TEST_F(SaveGate, TypesOfOneKeyAreCachedApart) {
    w.store->SetInt("k", 11);
    // The store holds an int under this key, so the string read falls back to its default without
    // disturbing the int read that follows.
    EXPECT_EQ(PlayerPrefsHelper::GetString("k", "none"), "none");
    EXPECT_EQ(PlayerPrefsHelper::GetInt("k", 0), 11);
    PlayerPrefsHelper::SetString("k", "text");
    EXPECT_EQ(PlayerPrefsHelper::GetInt("k", 0), 11);
}

TEST_F(SaveGate, ListenerRemovedDuringTheWalkDoesNotMakeTheNextOneSkipped) {
    std::vector<std::string> calls;
    PlayerPrefsHelper::RegisterEvent("k", nullptr, "a", [&] {
        calls.push_back("a");
        PlayerPrefsHelper::DeregisterEvent("k", nullptr, "a");
    });
    PlayerPrefsHelper::RegisterEvent("k", nullptr, "b", [&] { calls.push_back("b"); });
    PlayerPrefsHelper::SetInt("k", 1);
    PlayerPrefsHelper::SetInt("k", 2);
    // The first write runs a, which removes itself, and then b; the second runs b alone. Skipping
    // after the removal would leave only a, b.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(SaveGate, JointWriteKeepsBothKeysAndSaveAllIgnoresTheGate) {
    PlayerPrefsHelper::SetSaveData(true);
    PlayerPrefsHelper::WriteTogether("Energy", 5, "Energy_Time", "\"t\"");
    EXPECT_EQ(w.store->GetInt("Energy"), 5);
    EXPECT_EQ(w.store->GetString("Energy_Time"), "\"t\"");

    PlayerPrefsHelper::SetSaveData(false);
    PlayerPrefsHelper::SetInt("late", 8);
    PlayerPrefsHelper::SaveAllData();
    EXPECT_EQ(w.store->GetInt("late"), 8);

    PlayerPrefsHelper::DeleteKey("late");
    EXPECT_FALSE(w.store->HasKey("late"));
    // Getting -1 rather than 8 shows that the delete cleared the cached value as well, even with
    // the gate closed.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("late", -1), -1);
}

}  // namespace
