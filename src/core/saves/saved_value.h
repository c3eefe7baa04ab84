#pragma once

#include <string>
#include <string_view>

#include "core/saves/level_type.h"

// Whether a write asks the store to save at once.
enum class SaveMode { AtOnce, Later };

// Where a saved value's key comes from: a fixed text, or a function called at each use.
class SavedKey {
 public:
  constexpr SavedKey(const char* fixed) : fixed_(fixed) {}
  constexpr SavedKey(std::string (*build)()) : build_(build) {}
  std::string Get() const { return build_ ? build_() : std::string(fixed_); }

 private:
  const char* fixed_ = nullptr;
  std::string (*build_)() = nullptr;
};

// One saved integer of the game, read with its default and written through the settings store.
class SavedInt {
 public:
  constexpr SavedInt(SavedKey key, int defaultValue, SaveMode mode = SaveMode::AtOnce)
      : key_(key), default_(defaultValue), mode_(mode) {}
  int Get() const;
  void Set(int value) const;
  operator int() const { return Get(); }
  const SavedInt& operator=(int value) const {
    Set(value);
    return *this;
  }
  // Sums stop at the int range instead of wrapping round.
  const SavedInt& operator+=(int delta) const {
    Set(SaturatingAdd(Get(), delta));
    return *this;
  }
  const SavedInt& operator-=(int delta) const {
    Set(SaturatingAdd(Get(), -static_cast<long long>(delta)));
    return *this;
  }
  // a + b, held to the int range.
  static int SaturatingAdd(int a, long long b);
  std::string key() const { return key_.Get(); }

 private:
  SavedKey key_;
  int default_;
  SaveMode mode_;
};

// One saved float.
class SavedFloat {
 public:
  constexpr SavedFloat(SavedKey key, float defaultValue, SaveMode mode = SaveMode::AtOnce)
      : key_(key), default_(defaultValue), mode_(mode) {}
  float Get() const;
  void Set(float value) const;
  operator float() const { return Get(); }
  const SavedFloat& operator=(float value) const {
    Set(value);
    return *this;
  }

 private:
  SavedKey key_;
  float default_;
  SaveMode mode_;
};

// One saved text.
class SavedString {
 public:
  constexpr SavedString(SavedKey key, const char* defaultValue, SaveMode mode = SaveMode::AtOnce)
      : key_(key), default_(defaultValue), mode_(mode) {}
  std::string Get() const;
  void Set(std::string_view value) const;
  operator std::string() const { return Get(); }
  const SavedString& operator=(std::string_view value) const {
    Set(value);
    return *this;
  }
  bool operator==(std::string_view other) const { return Get() == other; }
  std::string key() const { return key_.Get(); }

 private:
  SavedKey key_;
  const char* default_;
  SaveMode mode_;
};

// One saved boolean, stored as 1 or 0 and read true only for a stored 1. Some flags store a fixed
// value whatever they are given (the game only ever clears or only ever sets them).
class SavedBool {
 public:
  enum class Writes { AsGiven, AlwaysFalse, AlwaysTrue };
  constexpr SavedBool(SavedKey key, bool defaultValue, SaveMode mode = SaveMode::AtOnce,
                      Writes writes = Writes::AsGiven)
      : key_(key), default_(defaultValue), mode_(mode), writes_(writes) {}
  bool Get() const;
  void Set(bool value) const;
  // The key the flag is saved under, for writes that must land together with others.
  std::string key() const { return key_.Get(); }
  operator bool() const { return Get(); }
  const SavedBool& operator=(bool value) const {
    Set(value);
    return *this;
  }

 private:
  SavedKey key_;
  bool default_;
  SaveMode mode_;
  Writes writes_;
};

// The saved difficulty; a stored value outside 0..3 reads as EASY.
class SavedLevelType {
 public:
  constexpr SavedLevelType(SavedKey key) : key_(key) {}
  ELevelType Get() const;
  void Set(ELevelType value) const;
  operator ELevelType() const { return Get(); }
  const SavedLevelType& operator=(ELevelType value) const {
    Set(value);
    return *this;
  }

 private:
  SavedKey key_;
};

// Boolean read rule shared by every saved flag: only a stored 1 is true.
bool ReadSavedBool(std::string_view key, bool defaultValue);
// Stores a flag as 1 or 0, saving at once when asked.
void WriteSavedBool(std::string_view key, bool value, SaveMode mode);
