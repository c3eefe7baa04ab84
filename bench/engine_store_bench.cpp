/*
 * Times the settings store on a real database file: writes that reach the file, and reads of keys
 * already set. BenchStore gives each benchmark its own folder and cleans up after it, and both go
 * round the same 64 keys.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/sqlite_settings_store.h"

namespace engine {
namespace {

// A store on a fresh database in its own temp folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brawler-bench-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the real folder name.
    if (mkdtemp(pattern.data())) folder_ = pattern;
    store_ = SqliteSettingsStore::Open(folder_ / "settings.db");
  }
  ~BenchStore() {
    // The store goes first so that the database is closed before its folder is deleted.
    store_.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  SqliteSettingsStore& store() { return *store_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<SqliteSettingsStore> store_;
};

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 64; ++i) keys.push_back("hero " + std::to_string(i) + " level");
  return keys;
}

// One SetInt: a committed transaction on the file.
void DurableWrite(benchmark::State& state) {
  BenchStore bench;
  // A store held in memory would give a figure that says nothing about the file; after this call
  // the loop below does not run.
  if (!bench.store().persistent()) state.SkipWithError("the store fell back to memory");
  const std::vector<std::string> keys = Keys();
  int value = 0;
  for (auto _ : state) {
    // value keeps growing, so a key never gets the number it already holds: key 0 gets 0, then 64,
    // then 128.
    bench.store().SetInt(keys[static_cast<std::size_t>(value) % keys.size()], value);
    ++value;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DurableWrite);

// One GetInt of a key already written: served from memory.
void CachedRead(benchmark::State& state) {
  BenchStore bench;
  const std::vector<std::string> keys = Keys();
  for (std::size_t i = 0; i < keys.size(); ++i) bench.store().SetInt(keys[i], static_cast<int>(i));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench.store().GetInt(keys[next]));
    next = (next + 1) % keys.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CachedRead);

}  // namespace
}  // namespace engine
