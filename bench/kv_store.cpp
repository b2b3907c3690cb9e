// Cost of one frame's committed write to the SQLite key-value store: the set and the commit at the end of
// the frame (goal for a 64 KB save record: under 1 ms median).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/SqliteKeyValueStore.hpp"

namespace {

using dunmere::platform::SqliteKeyValueStore;

// The benchmark library calls SetUp and TearDown around each run of a case, so repetitions don't
// share a database.
class StoreFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dunmere-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable local string; dir_
        // copies the resulting path before that string dies.
        dir_ = mkdtemp(pattern.data());
        store_ = std::make_unique<SqliteKeyValueStore>(SqliteKeyValueStore::FileIn(dir_));
    }
    void TearDown(const benchmark::State&) override {
        // The store goes first, so its directory isn't deleted while the store object still
        // exists.
        store_.reset();
        std::filesystem::remove_all(dir_);
    }

protected:
    std::filesystem::path dir_;
    std::unique_ptr<SqliteKeyValueStore> store_;
};

BENCHMARK_DEFINE_F(StoreFixture, WriteString64KB)(benchmark::State& state) {
    // Built before the loop, so filling the 64 KB is not timed.
    std::string record(64 * 1024, 'r');
    size_t n = 0;
    for (auto _ : state) {
        record[n % record.size()] = static_cast<char>('a' + n % 26);  // each write stores new bytes
        ++n;
        benchmark::DoNotOptimize(store_->SetString("DunmerePlayerData", record));
        store_->Commit();
    }
    // Counts record bytes only, without the key: 100 iterations report 6,553,600 bytes. The casts
    // keep the product in 64 bits.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(record.size()));
}
BENCHMARK_REGISTER_F(StoreFixture, WriteString64KB)->Unit(benchmark::kMicrosecond)->Repetitions(5);

BENCHMARK_DEFINE_F(StoreFixture, WriteInt)(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        // The pre-increment stores 1 first and a different number on every pass.
        benchmark::DoNotOptimize(store_->SetInt("Coins", ++n));
        store_->Commit();
    }
}
BENCHMARK_REGISTER_F(StoreFixture, WriteInt)->Unit(benchmark::kMicrosecond)->Repetitions(5);

BENCHMARK_DEFINE_F(StoreFixture, ReadString64KB)(benchmark::State& state) {
    // Written once, untimed and without a Commit call here, so the loop measures only reads of an
    // existing key.
    store_->SetString("DunmerePlayerData", std::string(64 * 1024, 'r'));
    for (auto _ : state) benchmark::DoNotOptimize(store_->GetString("DunmerePlayerData"));
}
BENCHMARK_REGISTER_F(StoreFixture, ReadString64KB)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
