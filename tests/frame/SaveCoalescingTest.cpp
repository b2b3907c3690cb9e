#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "board/BoardManager.hpp"
#include "board/Cell.hpp"
#include "board/ItemFactory.hpp"
#include "economy/currency/CurrencyAssets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/DataManager.hpp"
#include "frame/FrameTestWorld.hpp"
#include "frame/GameplayLoader.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/util/Constants.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/Platform.hpp"
#include "support/CallCounter.hpp"
#include "support/ForwardingKeyValueStore.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using frame::DataManager;
using frame::PlayerPrefsHelper;
using support::CallCounter;
using frame::PrefsConstant;

namespace {

// Counts the texts written to each key of the store it passes them to.
class CountingStore : public support::ForwardingKeyValueStore {
public:
    using ForwardingKeyValueStore::ForwardingKeyValueStore;
    std::map<std::string, int, std::less<>> stringWrites;

    bool SetString(std::string_view key, std::string_view value) override {
        ++stringWrites[std::string(key)];
        return ForwardingKeyValueStore::SetString(key, value);
    }
};

struct SavingWorld {
    SavingWorld() : counting(std::make_shared<CountingStore>(memory)), w(counting) {
        data = &w.AddManager<DataManager>("DataManager", frame::LoadingType::Manual, economy::CurrencyAssets::Defaults());
        listener = &w.world->PersistentScene().CreateGameObject("listener")->AddComponent<CallCounter>();
        PlayerPrefsHelper::RegisterEvent(PrefsConstant::PlayerData, listener, &CallCounter::Changed);
    }
    int Writes() const { return counting->stringWrites[PrefsConstant::PlayerData]; }
    std::string SavedName() const {
        return frame::PlayerData::FromJson(memory.GetString(PrefsConstant::PlayerData)).value().userName;
    }

    platform::MemoryKeyValueStore memory;
    std::shared_ptr<CountingStore> counting;
    support::FrameTestWorld w;
    DataManager* data = nullptr;
    CallCounter* listener = nullptr;
};

TEST(SaveCoalescing, SavesOfOneFrameAreWrittenOnceAtItsEndWithTheLastState) {
    SavingWorld s;
    for (const char* name : {"Ada", "Bo", "Cy"}) {
        DataManager::PlayerData().userName = name;
        s.data->SavePlayerData();
    }
    EXPECT_EQ(s.listener->calls, 3);  // after every save, as after every set of the key
    EXPECT_EQ(s.Writes(), 0);
    s.w.world->Step(0.25);
    EXPECT_EQ(s.Writes(), 1);
    EXPECT_EQ(s.SavedName(), "Cy");

    s.w.world->Step(0.25);  // a frame that saves nothing writes nothing
    EXPECT_EQ(s.Writes(), 1);
    s.data->SavePlayerData();  // nor does a save of a record that did not change
    s.w.world->Step(0.25);
    EXPECT_EQ(s.Writes(), 1);
    EXPECT_EQ(s.listener->calls, 4);

    // Read within the frame, the key gives the save at once, and the frame's end has nothing left to write.
    DataManager::PlayerData().userName = "Di";
    s.data->SavePlayerData();
    EXPECT_EQ(frame::PlayerData::FromJson(PlayerPrefsHelper::GetString(PrefsConstant::PlayerData))->userName, "Di");
    s.w.world->Step(0.25);
    EXPECT_EQ(s.Writes(), 2);

    // The game quits before the frame ends: the manager's end writes the save.
    DataManager::PlayerData().userName = "Eve";
    s.data->SavePlayerData();
    s.w.world.reset();
    EXPECT_EQ(s.Writes(), 3);
    EXPECT_EQ(s.SavedName(), "Eve");
}

// A save is written under the gate as it was when the game saved, whatever the gate says at the frame's end.
TEST(SaveCoalescing, ASaveKeepsTheGateItWasMadeUnder) {
    const struct {
        bool openAtSave;
        bool reachesTheStore;
    } rows[] = {{true, true}, {false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.openAtSave ? "saved with the gate open" : "saved with the gate closed");
        SavingWorld s;
        DataManager::PlayerData().userName = "Tutorial";
        PlayerPrefsHelper::SetSaveData(row.openAtSave);
        s.data->SavePlayerData();
        PlayerPrefsHelper::SetSaveData(!row.openAtSave);
        s.w.world->Step(0.25);
        EXPECT_EQ(s.memory.GetString(PrefsConstant::PlayerData).find("Tutorial") != std::string::npos,
                  row.reachesTheStore);
        // The game reads its own save either way.
        EXPECT_NE(PlayerPrefsHelper::GetString(PrefsConstant::PlayerData).find("Tutorial"), std::string::npos);
    }
}

// A returning player's board loads every cell, and each cell saves: the record is still written once.
TEST(SaveCoalescing, AReturningPlayerWithAFullBoardStartsWithOneSaveOfTheRecord) {
    support::TempDir dir;
    size_t itemsOnTheBoard = 0;
    {
        support::GameHarness first({.dataDir = dir.Path()});
        ASSERT_TRUE(first.BootToBoard());
        auto& board = *board::BoardManager::Instance();
        // Any item the board loaded, the factory makes again.
        board::Cell* model = nullptr;
        for (board::Cell* cell : board.Cells())
            if (!model && cell->baseItem()) model = cell;
        ASSERT_NE(model, nullptr);
        for (board::Cell* cell : board.GetEmptyCells()) {
            board::BaseItem* item = board::ItemFactory::Instance()->GenerateItem(model->baseItem()->itemId());
            ASSERT_NE(item, nullptr);
            cell->SetItem(*item, true);
        }
        first.Step(2);
        ASSERT_TRUE(board.GetEmptyCells().empty());
        itemsOnTheBoard = board.Cells().size();
    }

    support::GameHarness again({.dataDir = dir.Path()});
    auto counting = std::make_shared<CountingStore>(again.store());
    platform::Platform::SetKeyValues(counting);
    ASSERT_TRUE(again.BootToBoard());
    again.Step(30);
    ASSERT_EQ(board::BoardManager::Instance()->Cells().size(), itemsOnTheBoard);
    EXPECT_TRUE(board::BoardManager::Instance()->GetEmptyCells().empty());
    EXPECT_LE(counting->stringWrites[PrefsConstant::PlayerData], 1);
}

}  // namespace
