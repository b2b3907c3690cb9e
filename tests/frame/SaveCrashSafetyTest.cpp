#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Json.hpp"

#include "board/BaseItemPlayerData.hpp"
#include "board/BoardItemHandler.hpp"
#include "board/BoardManager.hpp"
#include "board/BoardProbe.hpp"
#include "board/Cell.hpp"
#include "economy/currency/CurrencyAssets.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "frame/DataManager.hpp"
#include "frame/FrameTestWorld.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "frame/TimeManager.hpp"
#include "platform/FrameCommit.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/Platform.hpp"
#include "platform/SqliteKeyValueStore.hpp"
#include "support/ForwardingKeyValueStore.hpp"
#include "support/GameHarness.hpp"
#include "support/TempDir.hpp"

using namespace dunmere;
using frame::DataManager;
using frame::LoadingType;
using frame::TimeManager;

namespace {

const platform::DateTime kStart(2026, 6, 1, 12, 0, 0);
constexpr int kStartCoins = 100;

economy::CurrencyAssets CrashAssets() {
    economy::CurrencyAssets a = economy::CurrencyAssets::Defaults();
    a.energy = std::make_unique<economy::CurrencyTimeBaseEnergy>("Energy", 30, 20);  // refills often
    return a;
}

// The game as the crash test drives it: each round earns a coin, spends energy (buys some when it runs out),
// lets 7 seconds pass and saves the player data named after the round.
class Driver {
public:
    explicit Driver(std::shared_ptr<platform::KeyValueStore> store) : w(std::move(store)) {
        w.AddManager<TimeManager>("TimeManager", LoadingType::Auto);
        TimeManager::StartTimer(kStart);
        w.AddManager<DataManager>("DataManager", LoadingType::Manual, CrashAssets());
    }
    void Round(int i) {
        DataManager::Coin()->Add(1);
        auto* energy = DataManager::Energy();
        if (energy->Value() > 0)
            energy->Remove(1);
        else
            energy->Add(5);
        w.clock->AdvanceSeconds(7);
        w.StepSeconds(7);
        auto& p = DataManager::PlayerData();
        p.userName = "round-" + std::to_string(i);
        p.discoveries.Change([&](auto& discoveries) { discoveries[i % 40][i % 9] = true; });
        DataManager::Instance()->SavePlayerData();
    }
    support::FrameTestWorld w;
};

// Remembers every (energy, refill time) pair the store held after each write the game made, joint writes
// counted as one.
class PairRecordingStore : public platform::MemoryKeyValueStore {
public:
    std::set<std::pair<int, std::string>> pairs;
    bool SetInt(std::string_view key, int value) override {
        bool ok = MemoryKeyValueStore::SetInt(key, value);
        Record();
        return ok;
    }
    bool SetString(std::string_view key, std::string_view value) override {
        bool ok = MemoryKeyValueStore::SetString(key, value);
        Record();
        return ok;
    }
    bool WriteTogether(const std::function<bool()>& writes) override {
        ++inBatch_;
        bool ok = writes();
        --inBatch_;
        Record();
        return ok;
    }

private:
    void Record() {
        if (inBatch_ == 0 && HasKey("Energy")) pairs.emplace(GetInt("Energy"), GetString("Energy_Time"));
    }
    int inBatch_ = 0;
};

int RoundOf(const std::string& userName) {
    const std::string prefix = "round-";
    if (userName.rfind(prefix, 0) != 0) return 0;  // killed before the first save
    return std::stoi(userName.substr(prefix.size()));
}

TEST(SaveCrashSafety, KilledAtARandomMomentTheStoreHoldsOnlyWholeConsistentSaves) {
    std::mt19937 rng{std::random_device{}()};
    for (int attempt = 0; attempt < 4; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        support::TempDir dir;
        const auto file = dir / "prefs.db";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                Driver game(std::make_shared<platform::SqliteKeyValueStore>(file));
                for (int i = 1; i < 1'000'000; ++i) game.Round(i);
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(40, 400)(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        platform::SqliteKeyValueStore store(file);
        ASSERT_TRUE(store.KeptAsideAs().empty());
        std::string error;
        const std::string saved = store.GetString("DunmerePlayerData");
        auto record = frame::PlayerData::FromJson(saved, &error);
        ASSERT_TRUE(record) << error;
        const int round = RoundOf(record->userName);
        // The coin of the next round may have been written before its save.
        const int coins = store.GetInt("Coins", kStartCoins);
        EXPECT_TRUE(coins == kStartCoins + round || coins == kStartCoins + round + 1) << coins << " coins after round " << round;

        if (store.HasKey("Energy")) {
            const std::string timeText = store.GetString("Energy_Time");
            ASSERT_TRUE(store.HasKey("Energy_Time"));
            auto json = nlohmann::json::parse(timeText, nullptr, false);
            ASSERT_TRUE(json.is_string()) << timeText;
            ASSERT_TRUE(platform::DateTime::ParseIso(json.get<std::string>())) << timeText;
            // The pair on disk is one the game wrote together: replaying the same rounds must have produced it.
            auto replayStore = std::make_shared<PairRecordingStore>();
            {
                Driver replay(replayStore);
                for (int i = 1; i <= round + 1; ++i) replay.Round(i);
            }
            EXPECT_TRUE(replayStore->pairs.count({store.GetInt("Energy"), timeText}))
                << store.GetInt("Energy") << " with " << timeText << " after round " << round;
        }

        // Starting again gives back everything the last returned save wrote.
        Driver restarted(std::make_shared<platform::SqliteKeyValueStore>(file));
        EXPECT_EQ(DataManager::PlayerData(), *record);
        EXPECT_EQ(DataManager::Coin()->Value(), coins);
        EXPECT_LE(DataManager::Energy()->Value(), DataManager::Energy()->DefaultValue());
        EXPECT_GE(DataManager::Energy()->Value(), 0);
    }
}

// --- The board, played and killed ---------------------------------------------------------------------

// What a frame leaves in the store, as one number: the player record, the coins and the energy.
uint64_t StoredDigest(const platform::KeyValueStore& store) {
    return std::hash<std::string>{}(store.GetString(frame::PrefsConstant::PlayerData) + "|" +
                                    std::to_string(store.GetInt("Coins", -1)) + "|" +
                                    std::to_string(store.GetInt("Energy", -1)));
}

// The game as a player plays its board: taps the sources, drags equal items onto each other, sells items and
// now and then takes a sale back or lets it go for good. Each frame's end reports what the frame is about to
// commit, so that the test can tell which states a kill may leave behind.
class BoardPlayer {
public:
    BoardPlayer(support::GameHarness& game, unsigned seed) : game_(game), rng_(seed) {}

    void Act() {
        switch (rng_() % 6) {
            case 0:
            case 1: TapASource(); break;
            case 2:
            case 3: MergeAPair(); break;
            case 4: Sell(); break;
            default: game_.Step(1 + int(rng_() % 4)); break;
        }
    }

private:
    static board::BoardManager& Board() { return *board::BoardManager::Instance(); }

    std::vector<board::Cell*> CellsHolding(bool sources) {
        std::vector<board::Cell*> out;
        for (board::Cell* cell : Board().Cells()) {
            board::BaseItem* item = cell->baseItem();
            if (!item || !item->gameObject().activeSelf()) continue;
            const bool isSource = item->itemType() == board::ItemType::SimpleSource;
            const bool plain = item->itemType() == board::ItemType::SimpleItem ||
                               item->itemType() == board::ItemType::ServableItem;
            if (sources ? isSource : plain) out.push_back(cell);
        }
        return out;
    }

    void TapASource() {
        const auto sources = CellsHolding(true);
        if (sources.empty()) return game_.Step();
        game_.TapAt(board::probe::ScreenPointOf(*sources[rng_() % sources.size()]));
        game_.Step(2);
    }

    void MergeAPair() {
        const auto items = CellsHolding(false);
        for (size_t a = 0; a < items.size(); ++a)
            for (size_t b = a + 1; b < items.size(); ++b)
                if (items[a]->baseItem()->itemId() == items[b]->baseItem()->itemId())
                    return Drag(board::probe::ScreenPointOf(*items[a]), board::probe::ScreenPointOf(*items[b]));
        TapASource();
    }

    void Drag(engine::Vec2 from, engine::Vec2 to) {
        engine::Input::FeedPointerDown(0, from);
        game_.Step();
        for (float t : {0.25f, 0.5f, 0.75f, 1.f}) {
            engine::Input::FeedPointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            game_.Step();
        }
        engine::Input::FeedPointerUp(0, to);
        game_.Step(2);
    }

    void Sell() {
        auto& handler = *board::BoardItemHandler::Instance();
        const auto items = CellsHolding(false);
        if (items.size() < 6) return TapASource();  // leaves something to merge
        handler.SellItemFromBoard(*items[rng_() % items.size()]->baseItem(), nullptr);
        if (rng_() % 3 == 0) game_.Step();  // the sale may end in a frame of its own
        switch (rng_() % 3) {
            case 0: handler.UndoSellItem(); break;
            case 1: handler.ClearDeletedItem(); break;
            default: break;  // pending until the next press
        }
        game_.Step();
    }

    support::GameHarness& game_;
    std::mt19937 rng_;
};

struct FrameReport {
    uint64_t digest;
    int64_t frame;
};

// Kills its own process with SIGKILL right after a chosen write returns: in the middle of a frame, between
// two writes of one action, where a store that commits per write would leave half of the action.
class KillingStore : public support::ForwardingKeyValueStore {
public:
    KillingStore(platform::KeyValueStore& inner, int writesLeft) : ForwardingKeyValueStore(inner), left_(writesLeft) {}
    bool SetInt(std::string_view key, int value) override { return Counted(ForwardingKeyValueStore::SetInt(key, value)); }
    bool SetString(std::string_view key, std::string_view value) override {
        return Counted(ForwardingKeyValueStore::SetString(key, value));
    }

private:
    bool Counted(bool ok) {
        if (--left_ == 0) raise(SIGKILL);
        return ok;
    }
    int left_;
};

// With killAfterWrites 0 the test kills the game from outside at a moment of its choosing.
[[noreturn]] void PlayTheBoardUntilKilled(const std::filesystem::path& dataDir, int reports, unsigned seed,
                                          int killAfterWrites) {
    support::GameHarness game({.dataDir = dataDir});
    if (!game.BootToBoard()) _exit(2);
    if (killAfterWrites > 0)
        platform::Platform::SetKeyValues(std::make_shared<KillingStore>(game.store(), killAfterWrites));
    int64_t frame = 0;
    // Runs after the frame's own writers, before the commit: what the store is about to take.
    platform::FrameCommit::SetWriter("crash-test-report", [&] {
        frame::PlayerPrefsHelper::WritePending();
        const FrameReport report{StoredDigest(platform::Platform::KeyValues()), ++frame};
        if (write(reports, &report, sizeof report) != sizeof report) _exit(3);
    });
    BoardPlayer player(game, seed);
    for (int n = 0; n < 5'000; ++n) player.Act();
    // A board that ran out of moves writes no more: the kill that was due comes after its last write.
    if (killAfterWrites > 0) kill(getpid(), SIGKILL);
    _exit(4);  // never killed: the test is gone
}

TEST(SaveCrashSafety, ABoardKilledWhilePlayedKeepsTheLastCommittedFrameWhole) {
    std::mt19937 rng{std::random_device{}()};
    std::unique_ptr<support::TempDir> dir;
    for (int round = 0; round < 4; ++round) {
        // A new player kills itself right after a write (while its board is fresh, every few actions write);
        // then the same player, started again from what that kill left, is killed from outside. (Two rounds
        // each: a board played for long runs out of moves and stops writing.)
        const bool fromOutside = round % 2 == 1;
        if (!fromOutside) dir = std::make_unique<support::TempDir>();
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const unsigned seed = rng();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const int killAfterWrites = fromOutside ? 0 : std::uniform_int_distribution<int>(10, 120)(rng);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayTheBoardUntilKilled(dir->Path(), fds[1], seed, killAfterWrites);
        }
        close(fds[1]);
        const size_t killAfter = fromOutside ? std::uniform_int_distribution<size_t>(30, 400)(rng) : SIZE_MAX;
        std::vector<FrameReport> reports;
        FrameReport report{};
        while (reports.size() < killAfter && read(fds[0], &report, sizeof report) == sizeof report)
            reports.push_back(report);
        if (fromOutside) {
            // Anywhere in the frames that follow, not just at the end of the one reported.
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20'000)(rng)));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game ended on its own with status " << WEXITSTATUS(status);
        // Reports written before the kill landed are valid too.
        while (read(fds[0], &report, sizeof report) == sizeof report) reports.push_back(report);
        close(fds[0]);
        ASSERT_GE(reports.size(), 2u);

        platform::SqliteKeyValueStore store(platform::SqliteKeyValueStore::FileIn(dir->Path()));
        ASSERT_TRUE(store.KeptAsideAs().empty());
        std::string error;
        const std::string text = store.GetString(frame::PrefsConstant::PlayerData);
        auto record = frame::PlayerData::FromJson(text, &error);
        ASSERT_TRUE(record && error.empty()) << error;
        ASSERT_TRUE(record->gameplayData.boardPlayerData);
        for (const auto& cell : record->gameplayData.boardPlayerData->gridData) {
            if (cell.data.itemData.empty()) continue;
            EXPECT_TRUE(board::BaseItemPlayerData::ReadBase(cell.data.itemData)) << cell.data.itemData;
        }
        // The frame in progress when the kill came committed or not; any other state would be half of one.
        const uint64_t stored = StoredDigest(store);
        EXPECT_TRUE(stored == reports.back().digest || stored == reports[reports.size() - 2].digest)
            << "the store holds no frame's end; killed after frame " << reports.back().frame;
    }
}

}  // namespace
