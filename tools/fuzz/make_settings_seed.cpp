// Writes the seed of the settings store's corpus: a settings file made by the store itself, with
// values of every kind the game saves and one analytics event.
#include <cstdio>
#include <filesystem>

#include "engine/store/sqlite_settings_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_settings_seed FILE\n");
    return 2;
  }
  std::filesystem::remove(argv[1]);
  auto store = engine::SqliteSettingsStore::Open(argv[1]);
  if (!store->persistent()) return 1;
  store->SetInt("Coins", 310);
  store->SetInt("gems", 20);
  store->SetFloat("SFXVolume", 0.75f);
  store->SetString("selectedHero", "Bruce");
  store->SetString("LastSavedSceneName", "Level_1_2");
  store->SetString("mysteryBoxAppearTime", "2026-12-26T10:15:00Z");
  store->outbox().RecordOnce("first_launch");
  store->Save();
  return 0;
}
