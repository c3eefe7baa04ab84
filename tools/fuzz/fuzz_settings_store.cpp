// Opens the input as the settings file, reads a few of the game's keys, writes one and closes; then
// opens the file again, which must keep that write.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/store/sqlite_settings_store.h"
#include "fuzz_check.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that the comparison is byte for byte; a file that cannot be opened reads as
// empty.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files the store moved aside, without their SQLite companions.
int CheckMovedAside(const fs::path& folder, std::string_view original) {
  int moved = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // The companions hold SQLite's own bytes, so comparing them with the input would fail for no
    // reason.
    if (!name.starts_with("settings.db.damaged-") || name.ends_with("-wal") || name.ends_with("-shm") ||
        name.ends_with("-journal"))
      continue;
    Require(Contents(entry.path()) == original, "a damaged file is moved aside as it was found");
    ++moved;
  }
  return moved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  testing_support::TempFolder folder;
  const fs::path file = folder.path() / "settings.db";
  // The unnamed stream closes at the end of this statement, so the whole input is in the file
  // before the store opens it.
  std::ofstream(file, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));
  engine::LogCapture quiet;
  {
    // The block ends this store before the file is opened again, so the later check sees what
    // reached the file and not what this object holds.
    auto store = engine::SqliteSettingsStore::Open(file);
    Require(store->persistent(), "a settings file in a writable folder is used or moved aside");
    // The results are dropped because the input may hold anything under these keys; the reads only
    // have to finish.
    store->GetInt("Coins", 25);
    store->GetFloat("SFXVolume", 1.0f);
    store->GetString("selectedHero");
    store->HasKey("GameRated1");
    store->outbox().Pending();
    store->SetInt("Coins", 1234);
  }
  const int moved = CheckMovedAside(folder.path(), input);
  Require(moved <= 1, "a file is moved aside at most once");
  auto reopened = engine::SqliteSettingsStore::Open(file);
  Require(reopened->persistent() && reopened->GetInt("Coins") == 1234, "a write is kept in the file");
  // If the second opening moved the file aside, the count would rise by one. The scan also checks
  // again that the first file moved aside still holds the input.
  Require(CheckMovedAside(folder.path(), input) == moved, "a file the store wrote is never judged damaged");
  return 0;
}
