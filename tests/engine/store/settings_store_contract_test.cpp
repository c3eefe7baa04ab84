/*
 * Runs one set of tests against both the in-memory and the SQLite store, through the SettingsStore
 * interface alone. The fixture builds a new store for each test, in a temporary folder when it is
 * the SQLite one, and the tests reach it through store(). They read back on the same open store,
 * so they cover how values, types and keys behave, not what survives a reopening.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/store/memory_settings_store.h"
#include "engine/store/sqlite_settings_store.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// What every SettingsStore promises, checked on each implementation.
template <class Store>
class SettingsStoreContractTest : public ::testing::Test {
 protected:
  SettingsStoreContractTest() {
    // The branch has to be chosen at compile time: the one not taken is never instantiated, so the
    // two stores may be created in different ways.
    if constexpr (std::is_same_v<Store, SqliteSettingsStore>)
      store_ = SqliteSettingsStore::Open(folder_.path() / "settings.db");
    else
      store_ = std::make_unique<Store>();
  }
  SettingsStore& store() { return *store_; }

 private:
  // Declared before store_ and therefore destroyed after it, so the database is closed while its
  // folder object still exists.
  testing_support::TempFolder folder_;
  std::unique_ptr<SettingsStore> store_;
};

using Stores = ::testing::Types<MemorySettingsStore, SqliteSettingsStore>;
// Instantiates every TYPED_TEST below once per type in Stores. A further implementation joins by
// being added to that list, with a branch in the fixture if it has no default constructor.
TYPED_TEST_SUITE(SettingsStoreContractTest, Stores);

const std::vector<int> kInts = {
    0, 1, -1, 1000000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
// Negative zero and the smallest denormal are here because a detour through text or a flush to
// zero could change them unnoticed.
const std::vector<float> kFloats = {0.1f,
                                    -0.0f,
                                    1.0f / 3.0f,
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::lowest(),
                                    std::numeric_limits<float>::infinity()};
// The length 10 counts three letters, the zero byte and six more letters. Without it the string
// would end at the zero byte and the case would test only "nul".
const std::vector<std::string> kTexts = {"", "plain", "héllo wörld ✓", std::string("nul\0inside", 10),
                                         std::string(20000, 'x')};

TYPED_TEST(SettingsStoreContractTest, ReadsBackEveryValueExactly) {
  auto& store = this->store();
  for (std::size_t i = 0; i < kInts.size(); ++i) store.SetInt("int " + std::to_string(i), kInts[i]);
  for (std::size_t i = 0; i < kFloats.size(); ++i) store.SetFloat("float " + std::to_string(i), kFloats[i]);
  for (std::size_t i = 0; i < kTexts.size(); ++i) store.SetString("text " + std::to_string(i), kTexts[i]);

  // The default 7 is not among the values written, so a key that was lost cannot pass for one that
  // was read.
  for (std::size_t i = 0; i < kInts.size(); ++i)
    EXPECT_EQ(store.GetInt("int " + std::to_string(i), 7), kInts[i]);
  // Floats are compared by their bits, since -0.0f == 0.0f holds and a lost sign would go unseen.
  for (std::size_t i = 0; i < kFloats.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("float " + std::to_string(i), 7.0f)),
              std::bit_cast<std::uint32_t>(kFloats[i]))
        << kFloats[i];
  for (std::size_t i = 0; i < kTexts.size(); ++i)
    EXPECT_EQ(store.GetString("text " + std::to_string(i)), kTexts[i]);
}

TYPED_TEST(SettingsStoreContractTest, MissingKeyReadsTheDefault) {
  auto& store = this->store();
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("coins"), 0);
  EXPECT_EQ(store.GetInt("coins", 42), 42);
  EXPECT_EQ(store.GetFloat("volume"), 0.0f);
  EXPECT_EQ(store.GetFloat("volume", 0.8f), 0.8f);
  EXPECT_EQ(store.GetString("name"), "");
  EXPECT_EQ(store.GetString("name", "Hero"), "Hero");
}

TYPED_TEST(SettingsStoreContractTest, KeyHoldingAnotherTypeReadsTheDefault) {
  auto& store = this->store();
  store.SetInt("int", 5);
  store.SetFloat("float", 2.5f);
  // The text looks like a number on purpose: a store that converts between types would answer
  // GetInt with 12 instead of the default -1.
  store.SetString("text", "12");

  for (const char* key : {"int", "float", "text"}) EXPECT_TRUE(store.HasKey(key)) << key;
  EXPECT_EQ(store.GetInt("int", -1), 5);
  EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("int", "none"), "none");
  EXPECT_EQ(store.GetInt("float", -1), -1);
  EXPECT_EQ(store.GetFloat("float", -1.0f), 2.5f);
  EXPECT_EQ(store.GetString("float", "none"), "none");
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetFloat("text", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("text", "none"), "12");
}

TYPED_TEST(SettingsStoreContractTest, WritingAnotherTypeReplacesTheValue) {
  auto& store = this->store();
  // A key holds one value, whatever its type. After SetString the int 3 must be gone, not kept
  // beside the text, so GetInt gives its default.
  store.SetInt("level", 3);
  store.SetString("level", "boss");
  EXPECT_EQ(store.GetInt("level", -1), -1);
  EXPECT_EQ(store.GetString("level"), "boss");
  store.SetFloat("level", 1.5f);
  EXPECT_EQ(store.GetString("level", "none"), "none");
  EXPECT_EQ(store.GetFloat("level"), 1.5f);
}

TYPED_TEST(SettingsStoreContractTest, KeysAreExactText) {
  auto& store = this->store();
  // Pairs that differ only in case or in a space at either end must stay separate, the empty key
  // is a valid one, and SQL inside a key is plain text.
  const std::vector<std::string> keys = {"",   "a",  "A",
                                         "a ", " a", "it's \"quoted\"; DROP TABLE settings; --"};
  // Values start at 1 because 0 is what a missing key reads. If "a" and "A" shared an entry, "a"
  // would read 3, the later write, instead of 2.
  for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 1);
  for (std::size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(store.GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
}

TYPED_TEST(SettingsStoreContractTest, DeleteKeyRemovesOnlyThatKey) {
  auto& store = this->store();
  store.SetInt("coins", 10);
  store.SetInt("gems", 3);
  store.DeleteKey("coins");
  // Deleting a key that does not exist is allowed and changes nothing.
  store.DeleteKey("never written");
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_EQ(store.GetInt("coins", -1), -1);
  EXPECT_EQ(store.GetInt("gems"), 3);
}

TYPED_TEST(SettingsStoreContractTest, DeleteAllRemovesEveryKeyAndTheStoreKeepsWorking) {
  auto& store = this->store();
  store.SetInt("coins", 10);
  store.SetFloat("volume", 0.5f);
  store.SetString("name", "Rex");
  store.DeleteAll();
  for (const char* key : {"coins", "volume", "name"}) EXPECT_FALSE(store.HasKey(key)) << key;
  // DeleteAll empties the store but does not close it: a deleted key can be written again straight
  // away.
  store.SetInt("coins", 1);
  EXPECT_EQ(store.GetInt("coins"), 1);
}

TYPED_TEST(SettingsStoreContractTest, WritesTogetherLandAndReplaceLikeSingleWrites) {
  auto& store = this->store();
  store.SetString("box time", "old");
  // One call mixes the three value types, and replaces an existing key while adding two new ones.
  store.SetTogether({{"box time", std::string("2026-01-01T14:00:00Z")}, {"box asked", 1}, {"ratio", 0.5f}});
  EXPECT_EQ(store.GetString("box time"), "2026-01-01T14:00:00Z");
  EXPECT_EQ(store.GetInt("box asked"), 1);
  EXPECT_EQ(store.GetFloat("ratio"), 0.5f);
}

}  // namespace
}  // namespace engine
