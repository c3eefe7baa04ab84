/*
 * Checks how MemorySettingsStore imitates a process dying: SimulateCrash takes the contents back
 * to what the latest Save held, or to nothing if Save was never called. The tests write, crash and
 * read on one and the same store object.
 */
#include "engine/store/memory_settings_store.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MemorySettingsStoreTest, SimulateCrashKeepsSavedWritesAndDropsTheRest) {
  MemorySettingsStore store;
  store.SetInt("coins", 100);
  store.SetString("hero", "Rex");
  store.SetFloat("volume", 0.5f);
  store.Save();

  // These four unsaved changes differ in kind: an overwrite, a new key, a change of type from
  // float to int, and a removal. The crash has to undo them all.
  store.SetInt("coins", 40);
  store.SetString("hero bought", "Mia");
  store.DeleteKey("hero");
  store.SetInt("volume", 1);
  store.SimulateCrash();

  EXPECT_EQ(store.GetInt("coins"), 100);
  EXPECT_EQ(store.GetString("hero"), "Rex");
  EXPECT_EQ(store.GetFloat("volume"), 0.5f);
  EXPECT_FALSE(store.HasKey("hero bought"));
}

TEST(MemorySettingsStoreTest, SimulateCrashUndoesAnUnsavedDeleteAll) {
  MemorySettingsStore store;
  store.SetInt("coins", 100);
  store.Save();
  store.DeleteAll();
  store.SimulateCrash();
  EXPECT_EQ(store.GetInt("coins"), 100);
}

TEST(MemorySettingsStoreTest, SimulateCrashGoesBackToTheLatestSave) {
  MemorySettingsStore store;
  store.SimulateCrash();
  EXPECT_FALSE(store.HasKey("coins"));

  store.SetInt("coins", 1);
  store.Save();
  store.SetInt("coins", 2);
  store.Save();
  store.SetInt("coins", 3);
  store.SimulateCrash();
  EXPECT_EQ(store.GetInt("coins"), 2);

  // A crash leaves the store usable, so a later write reads back as usual.
  store.SetInt("coins", 4);
  EXPECT_EQ(store.GetInt("coins"), 4);
}

TEST(MemorySettingsStoreTest, EveryUnsavedWriteIsLostWithoutASave) {
  MemorySettingsStore store;
  store.SetInt("coins", 1);
  store.SetString("hero", "Rex");
  store.SimulateCrash();
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_FALSE(store.HasKey("hero"));
}

}  // namespace
}  // namespace engine
