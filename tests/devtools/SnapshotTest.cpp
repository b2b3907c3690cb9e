// Save snapshots: a file of the snapshot folder brings the stored game back, on the next start; a file
// that does not check out whole, or a name that leads out of the folder, writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devtools/CheckPointView.hpp"
#include "devtools/SaveSnapshot.hpp"
#include "economy/currency/Currency.hpp"
#include "economy/currency/CurrencyCoin.hpp"
#include "economy/currency/XP.hpp"
#include "engine/ui/Dropdown.hpp"
#include "frame/DataManager.hpp"
#include "frame/PlayerData.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"
#include "frame/ui/GlobalUIManager.hpp"
#include "frame/util/Constants.hpp"
#include "platform/KeyValueStore.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

namespace dunmere::devtools {
namespace {

namespace fs = std::filesystem;

// Catches the restart that a loaded snapshot asks for and counts it, so the test process keeps
// running. The action holds a pointer to this object, so the object must not be copied or moved,
// and the destructor takes the action away again. Declare it before the game so that it outlives
// it.
struct RestartRecorder {
    RestartRecorder() {
        CheckPointView::restartAction = [this] { ++restarts; };
    }
    ~RestartRecorder() { CheckPointView::restartAction = nullptr; }
    int restarts = 0;
};

// Creates the folder first, as it may not exist before the first save. The text is on disk when
// the function returns, because the temporary stream closes with its statement.
void WriteSnapshot(const std::string& name, const std::string& text) {
    fs::create_directories(SaveSnapshot::Folder());
    std::ofstream(SaveSnapshot::Folder() / name) << text;
}

// Reads the record from the store and not from the running game, so a test can tell what was
// written from what is only in memory.
std::string Stored(support::GameHarness& game) { return game.store().GetString(frame::PrefsConstant::PlayerData); }

TEST(SaveSnapshots, RoundTripRestoresCoinsXpLevelAndBoardOnTheNextStart) {
    // The folder belongs to the test and not to a harness, so the second game starts on the files
    // the first one left.
    support::TempDir data;
    RestartRecorder restarts;
    std::string savedRecord;
    int gems = 0;
    {
        support::GameHarness game({.dataDir = data.Path()});
        ASSERT_TRUE(game.BootToBoard());
        frame::DataManager::Coin()->SetValue(321);
        frame::DataManager::XP()->SetValue(17);
        game.Step();
        auto path = SaveSnapshot::Save(frame::TimeManager::Now());
        ASSERT_TRUE(path);
        EXPECT_EQ(path->parent_path(), SaveSnapshot::Folder());
        EXPECT_EQ(path->filename().string().rfind(SaveSnapshot::PREFIX, 0), 0u);
        // Taken straight after the save, with no frame between, so it can stand for the record
        // inside the snapshot.
        savedRecord = frame::DataManager::PlayerData().ToJson();

        // The game goes on, then the tester restores through the popup.
        frame::DataManager::Coin()->SetValue(5);
        frame::DataManager::Gems()->SetValue(77);
        // Gems are not among the balances a snapshot holds, so the 77 set after the save must
        // survive the restore.
        gems = 77;
        game.Step();
        auto* view = frame::ui::GlobalUIManager::Instance()->GetView<CheckPointView>();
        ASSERT_NE(view, nullptr);
        view->Show();
        game.Step(30);
        // The first option is not a file, so the one snapshot is at index 1.
        ASSERT_EQ(view->filesDropDown->options.size(), 2u);
        EXPECT_EQ(view->filesDropDown->options[1].text, path->filename().string());
        view->filesDropDown->SetValue(1);
        view->LoadCheckPointData();
        EXPECT_EQ(restarts.restarts, 1);
        // Nothing of the running game is written over the snapshot until the restart.
        frame::DataManager::Coin()->SetValue(9);
        // Tries a save by hand as well as the ones that may come with the frames. The store must
        // keep 321 and not take the 9.
        frame::DataManager::Instance()->SavePlayerData();
        game.Step(120);
        EXPECT_EQ(game.store().GetInt("Coins"), 321);
        EXPECT_EQ(Stored(game), savedRecord);
    }
    // The first game has ended at the brace above, so its shutdown must not have written over the
    // restored values either.
    support::GameHarness again({.dataDir = data.Path()});
    ASSERT_TRUE(again.BootToBoard());
    EXPECT_EQ(frame::DataManager::Coin()->Value(), 321);
    EXPECT_EQ(frame::DataManager::XP()->Value(), 17);
    EXPECT_EQ(frame::DataManager::Gems()->Value(), gems);
}

// One file that Read must refuse, with the reason it stands for.
struct RefusedCase {
    const char* name;
    std::string file;
    std::string text;  // empty: no file is written under the name
};

TEST(SaveSnapshots, RefusesDamagedFilesAndNamesOutOfTheFolderWithNothingWritten) {
    RestartRecorder restarts;
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    game.Step();
    const std::string record = frame::DataManager::PlayerData().ToJson();
    // Turns the record into a JSON string with its quotes escaped, because a snapshot holds player
    // data as text. Most cases build on this good value, so just one thing is wrong in each.
    const std::string quoted = platform::Json(record).dump();
    // Puts the player data in as it is given, so the caller must pass finished JSON. Coins are
    // wrapped in quotes here, which is why the case with a bare number is written out by hand.
    auto snapshot = [&](const std::string& coins, const std::string& data) {
        return "{\"Coins\":\"" + coins + "\",\"XP\":\"1\",\"PlayerLevel\":\"0\",\"PlayerData\":" + data + "}";
    };
    // A good file outside the folder, for the names that try to reach it.
    std::ofstream(game.dataDir() / "outside.txt") << snapshot("999", quoted);
    fs::create_directories(SaveSnapshot::Folder());
    // The link has a proper name inside the folder, so a check of the name alone would let it
    // through.
    fs::create_symlink(game.dataDir() / "outside.txt", SaveSnapshot::Folder() / "link.txt");

    const RefusedCase cases[] = {
        {"not JSON", "a.txt", "{\"Coins\":"},
        {"an array", "b.txt", "[1,2]"},
        {"a member missing", "c.txt", "{\"Coins\":\"5\",\"XP\":\"1\",\"PlayerData\":" + quoted + "}"},
        {"a negative balance", "d.txt", snapshot("-1", quoted)},
        {"a balance with letters", "e.txt", snapshot("12abc", quoted)},
        {"a balance past the currencies' range", "f.txt", snapshot("99999999999", quoted)},
        {"a balance as a number", "g.txt", "{\"Coins\":5,\"XP\":\"1\",\"PlayerLevel\":\"0\",\"PlayerData\":" + quoted + "}"},
        {"player data that is not a record", "h.txt", snapshot("5", "\"[1]\"")},
        {"player data of the wrong shape", "i.txt", snapshot("5", platform::Json("{\"gameplayData\":5}").dump())},
        {"player data as an object, not text", "j.txt", snapshot("5", record)},
        {"a name leading up", "../outside.txt", ""},
        {"a name with a separator", "sub/x.txt", ""},
        {"a hidden name", ".x.txt", ""},
        {"a name of another kind", "k.json", snapshot("5", quoted)},
        {"a link out of the folder", "link.txt", ""},
    };
    // Read before any attempt, as the state the store must still have at the end.
    const std::string stored = Stored(game);
    const int coins = game.store().GetInt("Coins");
    for (const RefusedCase& c : cases) {
        if (!c.text.empty()) WriteSnapshot(c.file, c.text);
        std::string error;
        EXPECT_FALSE(SaveSnapshot::Read(c.file, &error)) << c.name;
        EXPECT_NE(error, "") << c.name;
    }
    // Through the popup: the refused file leaves the store as it was and the game running.
    auto* view = frame::ui::GlobalUIManager::Instance()->GetView<CheckPointView>();
    view->Show();
    game.Step(30);
    // Starts past the entry that is not a file and tries each file the popup offers.
    for (std::size_t i = 1; i < view->filesDropDown->options.size(); ++i) {
        view->filesDropDown->SetValue(int(i));
        view->LoadCheckPointData();
    }
    game.Step();
    EXPECT_EQ(restarts.restarts, 0);
    EXPECT_EQ(Stored(game), stored);
    EXPECT_EQ(game.store().GetInt("Coins"), coins);
    // A successful load stops saving until the restart. A refused one must leave saving on, or the
    // running game would lose its progress.
    EXPECT_TRUE(frame::PlayerPrefsHelper::SaveData());
}

TEST(SaveSnapshots, ListsOnlyTheFolderSnapshotsNewestFirst) {
    support::GameHarness game;
    ASSERT_TRUE(game.BootToBoard());
    // Read once, so the names expected below come from the same moment as the files.
    const platform::DateTime now = frame::TimeManager::Now();
    ASSERT_TRUE(SaveSnapshot::Save(now));
    ASSERT_TRUE(SaveSnapshot::Save(now));  // the same second: one file
    // File names go by the second, so this later time gives a second file where the repeated save
    // above did not.
    ASSERT_TRUE(SaveSnapshot::Save(now + platform::TimeSpan::FromSeconds(2)));
    std::ofstream(SaveSnapshot::Folder() / "notes.md") << "x";
    const auto names = SaveSnapshot::List();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], SaveSnapshot::FileName(now + platform::TimeSpan::FromSeconds(2)));
    EXPECT_EQ(names[1], SaveSnapshot::FileName(now));
    // The name is made from a time, but must not contain the colons of a written time or a path
    // separator.
    EXPECT_EQ(names[1].find_first_of(":/"), std::string::npos);
}

}  // namespace
}  // namespace dunmere::devtools
