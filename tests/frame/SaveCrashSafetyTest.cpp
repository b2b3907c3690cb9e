#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "economy/currency/CurrencyAssets.hpp"
#include "frame/DataManager.hpp"
#include "frame/FrameTestWorld.hpp"
#include "frame/TimeManager.hpp"
#include "platform/MemoryKeyValueStore.hpp"
#include "platform/SqliteKeyValueStore.hpp"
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
        p.discoveries[i % 40][i % 9] = true;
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

}  // namespace
