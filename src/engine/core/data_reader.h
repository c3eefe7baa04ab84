#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/data_value.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace engine {

class DataReader;

// Whether a field may be left out of a file.
enum class Presence { Optional, Required };

// One value of an enum and the name it has in data files.
template <class E>
using EnumName = std::pair<std::string_view, E>;

// A function that fills a T from the object under a reader, returning false when it found a problem.
template <class F, class T>
concept DataReadFunction = std::invocable<F&, DataReader&, T&>;

// A collection of names that references may point to (a set, a vector, the keys of a map, ...).
template <class R>
concept DataNameRange = std::ranges::input_range<const R&> &&
    std::convertible_to<std::ranges::range_reference_t<const R&>, std::string_view>;

// The number type a range check of a T compares with: T itself, or the element type of a vector.
template <class T>
struct DataBound {
  using type = T;
};
template <class T>
struct DataBound<std::vector<T>> : DataBound<T> {};
template <class T>
using DataBoundOf = typename DataBound<T>::type;

// A field type that a range check applies to: a number, or a vector of numbers.
template <class T>
concept DataRangedField = std::is_arithmetic_v<DataBoundOf<T>> && !std::is_same_v<DataBoundOf<T>, bool>;

// A whole number type a field may have; 64-bit unsigned values would not fit the file's integers.
template <class T>
concept DataIntegerField =
    std::integral<T> && !std::is_same_v<T, bool> && (sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>);

// A cursor over one object of a data file. It fills definition structs field by field, keeps their
// defaults for absent optional fields and adds every problem to a shared list as
// "file: field path: message", so one load reports all problems at once. Keys that were never read
// are reported as unknown by Finish. Reads return true when the key was present and its value stored;
// a bad value leaves the target as it was.
class DataReader {
 public:
  // Reads value, expected to be an object, found at path inside file; errors must outlive the reader.
  DataReader(const DataValue& value, std::string file, std::vector<std::string>& errors,
             std::string path = {});
  DataReader(const DataReader&) = delete;
  DataReader& operator=(const DataReader&) = delete;

  // False when the value is not an object; every read then does nothing.
  bool valid() const { return valid_; }
  const std::string& file() const { return file_; }
  // Where the object sits in its file, e.g. heroes[2].upgrades; empty for the root.
  const std::string& path() const { return path_; }
  // Whether the object holds key; asking does not count as reading it.
  bool Has(std::string_view key) const;
  // The object's keys in file order, for objects whose keys are free names; none are marked as read.
  std::vector<std::string_view> Keys() const;

  // Reads a bool, an integer type, float, double, std::string, Vector2, Vector3 ([x, y] and [x, y, z]),
  // Color ([r, g, b], [r, g, b, a], "#rrggbb" or "#rrggbbaa"), or a std::vector of these.
  template <class T>
  bool Required(std::string_view key, T& out) {
    return Field(key, out, Presence::Required);
  }
  template <class T>
  bool Optional(std::string_view key, T& out) {
    return Field(key, out, Presence::Optional);
  }
  // Reads a number, or a vector of numbers, that must lie in [min, max].
  template <DataRangedField T>
  bool Required(std::string_view key, T& out, DataBoundOf<T> min, DataBoundOf<T> max) {
    return Field(key, out, Presence::Required, min, max);
  }
  template <DataRangedField T>
  bool Optional(std::string_view key, T& out, DataBoundOf<T> min, DataBoundOf<T> max) {
    return Field(key, out, Presence::Optional, min, max);
  }

  // Reads text that holds more than blanks: a name, an id, a line shown to the player.
  bool Text(std::string_view key, std::string& out, Presence presence = Presence::Required);
  // Reads an array of such texts.
  bool Text(std::string_view key, std::vector<std::string>& out, Presence presence = Presence::Required);

  // Reads an enum written as one of the given names.
  template <class E>
  bool Enum(std::string_view key, E& out, std::type_identity_t<std::span<const EnumName<E>>> names,
            Presence presence = Presence::Optional);
  template <class E>
  bool Enum(std::string_view key, E& out, std::initializer_list<EnumName<E>> names,
            Presence presence = Presence::Optional) {
    return Enum(key, out, std::span<const EnumName<E>>(names.begin(), names.size()), presence);
  }

  // Reads a nested object with read, which gets a reader of its own.
  template <class T, DataReadFunction<T> F>
  bool Object(std::string_view key, T& out, F&& read, Presence presence = Presence::Optional);
  // Reads an array of objects, each element starting from T's defaults.
  template <class T, DataReadFunction<T> F>
  bool Array(std::string_view key, std::vector<T>& out, F&& read, Presence presence = Presence::Optional);
  // Reads an array of objects as Array does, but keeps the elements read without a problem and leaves
  // out the others, whose problems are reported all the same. True when none was left out.
  template <class T, DataReadFunction<T> F>
  bool ArrayKeepingGood(std::string_view key, std::vector<T>& out, F&& read,
                        Presence presence = Presence::Optional);
  // Reads an object whose keys are free names and whose values are objects read with read.
  template <class T, DataReadFunction<T> F>
  bool Map(std::string_view key, std::map<std::string, T>& out, F&& read,
           Presence presence = Presence::Optional);
  // Reads an object whose keys are free names and whose values are of a type Optional can read.
  template <class T>
  bool Map(std::string_view key, std::map<std::string, T>& out, Presence presence = Presence::Optional);

  // Reads a name, or an array of names, each of which must be among known.
  template <DataNameRange Names>
  bool Reference(std::string_view key, std::string& out, const Names& known,
                 Presence presence = Presence::Optional);
  template <DataNameRange Names>
  bool Reference(std::string_view key, std::vector<std::string>& out, const Names& known,
                 Presence presence = Presence::Optional);

  // Marks key as read without reading it: for a field that cannot be judged because another was bad.
  void Skip(std::string_view key);
  // Adds a problem found by the loader itself, at the field key (or at the object when key is empty).
  void Error(std::string_view key, std::string_view message);
  // Adds a problem found by the loader itself at element index of the array under key.
  void Error(std::string_view key, std::size_t index, std::string_view message);
  // Reports every key that was never read; true when this reader and the readers nested in it found
  // no problem. Calling it again reports nothing new.
  bool Finish();

  // The path of key inside the object at path, as messages write it: a.b, or a["menu/play"].
  static std::string EntryPath(const std::string& path, std::string_view key);

 private:
  template <class T, class... Bounds>
  bool Field(std::string_view key, T& out, Presence presence, const Bounds&... bounds);
  template <class T, class F>
  bool Nested(const DataValue& value, std::string path, T& out, F& read);
  template <class T, class F>
  bool Elements(std::string_view key, std::vector<T>& out, F& read, Presence presence, bool keepGood);
  template <class T, class F>
  bool Entries(std::string_view key, std::map<std::string, T>& out, Presence presence, F&& readEntry);

  // The value under key, marked as read; nullptr when absent (an error if required).
  const DataValue* Take(std::string_view key, Presence presence);
  std::string FieldPath(std::string_view key) const;
  static std::string IndexPath(const std::string& path, std::size_t index);
  void AddError(const std::string& path, std::string_view message);
  void TypeError(const std::string& path, std::string_view expected, const DataValue& found);
  bool ExpectArray(const DataValue& value, const std::string& path);
  // False when value is not an object; also reports keys that appear twice.
  bool ExpectObject(const DataValue& value, const std::string& path);
  template <class Names>
  static std::vector<std::string_view> NameList(const Names& known) {
    std::vector<std::string_view> names;
    for (std::string_view name : known) names.push_back(name);
    return names;
  }
  static bool IsBlank(const std::string& text);
  // Logs an empty or blank text at path; always false.
  bool BlankError(const std::string& path, const std::string& text);
  bool CheckName(const std::string& path, const std::string& name,
                 const std::vector<std::string_view>& known);
  bool EnumError(const std::string& path, const DataValue& found, const std::vector<std::string_view>& names);

  bool Convert(const DataValue& value, const std::string& path, bool& out);
  bool Convert(const DataValue& value, const std::string& path, std::string& out);
  bool Convert(const DataValue& value, const std::string& path, Vector2& out);
  bool Convert(const DataValue& value, const std::string& path, Vector3& out);
  bool Convert(const DataValue& value, const std::string& path, Color& out);
  template <DataIntegerField T>
  bool Convert(const DataValue& value, const std::string& path, T& out,
               T min = std::numeric_limits<T>::lowest(), T max = std::numeric_limits<T>::max()) {
    std::int64_t number = 0;
    if (!ConvertInteger(value, path, min, max, number)) return false;
    out = static_cast<T>(number);
    return true;
  }
  template <std::floating_point T>
  bool Convert(const DataValue& value, const std::string& path, T& out,
               T min = std::numeric_limits<T>::lowest(), T max = std::numeric_limits<T>::max()) {
    double number = 0;
    if (!ConvertReal(value, path, min, max, number)) return false;
    out = static_cast<T>(number);
    return true;
  }
  template <class T, class... Bounds>
  bool Convert(const DataValue& value, const std::string& path, std::vector<T>& out, const Bounds&... bounds);
  bool ConvertInteger(const DataValue& value, const std::string& path, std::int64_t min, std::int64_t max,
                      std::int64_t& out);
  bool ConvertReal(const DataValue& value, const std::string& path, double min, double max, double& out);
  bool ConvertVector(const DataValue& value, const std::string& path, std::span<float> out);

  DataValue value_;
  std::string file_;
  std::string path_;
  std::vector<std::string>* errors_;
  std::size_t firstError_;
  bool valid_ = false;
  bool finished_ = false;
  std::vector<bool> read_;
  std::vector<std::string> absentKeys_;
};

template <class T, class... Bounds>
bool DataReader::Field(std::string_view key, T& out, Presence presence, const Bounds&... bounds) {
  const DataValue* value = Take(key, presence);
  if (!value) return false;
  T read{};
  if (!Convert(*value, FieldPath(key), read, static_cast<DataBoundOf<T>>(bounds)...)) return false;
  out = std::move(read);
  return true;
}

template <class T, class... Bounds>
bool DataReader::Convert(const DataValue& value, const std::string& path, std::vector<T>& out,
                         const Bounds&... bounds) {
  if (!ExpectArray(value, path)) return false;
  std::vector<T> items(value.items().size());
  bool ok = true;
  for (std::size_t i = 0; i < items.size(); ++i)
    ok = Convert(value.items()[i], IndexPath(path, i), items[i], bounds...) && ok;
  if (ok) out = std::move(items);
  return ok;
}

template <class T, class F>
bool DataReader::Nested(const DataValue& value, std::string path, T& out, F& read) {
  DataReader nested(value, file_, *errors_, std::move(path));
  if (!nested.valid()) return false;
  bool ok = std::invoke(read, nested, out);
  return nested.Finish() && ok;
}

template <class E>
bool DataReader::Enum(std::string_view key, E& out, std::type_identity_t<std::span<const EnumName<E>>> names,
                      Presence presence) {
  const DataValue* value = Take(key, presence);
  if (!value) return false;
  for (const auto& [name, item] : names) {
    if (value->IsString() && value->AsString() == name) {
      out = item;
      return true;
    }
  }
  std::vector<std::string_view> known;
  for (const auto& entry : names) known.push_back(entry.first);
  return EnumError(FieldPath(key), *value, known);
}

template <class T, DataReadFunction<T> F>
bool DataReader::Object(std::string_view key, T& out, F&& read, Presence presence) {
  const DataValue* value = Take(key, presence);
  if (!value) return false;
  return Nested(*value, FieldPath(key), out, read);
}

template <class T, class F>
bool DataReader::Elements(std::string_view key, std::vector<T>& out, F& read, Presence presence,
                          bool keepGood) {
  const DataValue* value = Take(key, presence);
  if (!value) return false;
  std::string path = FieldPath(key);
  if (!ExpectArray(*value, path)) return false;
  std::vector<T> items;
  bool ok = true;
  for (std::size_t i = 0; i < value->items().size(); ++i) {
    T item{};
    if (Nested(value->items()[i], IndexPath(path, i), item, read))
      items.push_back(std::move(item));
    else
      ok = false;
  }
  if (ok || keepGood) out = std::move(items);
  return ok;
}

template <class T, DataReadFunction<T> F>
bool DataReader::Array(std::string_view key, std::vector<T>& out, F&& read, Presence presence) {
  return Elements(key, out, read, presence, false);
}

template <class T, DataReadFunction<T> F>
bool DataReader::ArrayKeepingGood(std::string_view key, std::vector<T>& out, F&& read, Presence presence) {
  return Elements(key, out, read, presence, true);
}

template <class T, class F>
bool DataReader::Entries(std::string_view key, std::map<std::string, T>& out, Presence presence,
                         F&& readEntry) {
  const DataValue* value = Take(key, presence);
  if (!value) return false;
  std::string path = FieldPath(key);
  std::size_t before = errors_->size();
  if (!ExpectObject(*value, path)) return false;
  std::map<std::string, T> entries;
  bool ok = errors_->size() == before;
  for (const DataValue::Member& member : value->members()) {
    auto [slot, added] = entries.try_emplace(member.key);
    if (added) ok = readEntry(member.value, EntryPath(path, member.key), slot->second) && ok;
  }
  if (ok) out = std::move(entries);
  return ok;
}

template <class T, DataReadFunction<T> F>
bool DataReader::Map(std::string_view key, std::map<std::string, T>& out, F&& read, Presence presence) {
  return Entries(key, out, presence, [&](const DataValue& value, std::string path, T& entry) {
    return Nested(value, std::move(path), entry, read);
  });
}

template <class T>
bool DataReader::Map(std::string_view key, std::map<std::string, T>& out, Presence presence) {
  return Entries(key, out, presence, [&](const DataValue& value, const std::string& path, T& entry) {
    return Convert(value, path, entry);
  });
}

template <DataNameRange Names>
bool DataReader::Reference(std::string_view key, std::string& out, const Names& known, Presence presence) {
  std::string name;
  if (!Field(key, name, presence)) return false;
  if (!CheckName(FieldPath(key), name, NameList(known))) return false;
  out = std::move(name);
  return true;
}

template <DataNameRange Names>
bool DataReader::Reference(std::string_view key, std::vector<std::string>& out, const Names& known,
                           Presence presence) {
  std::vector<std::string> read;
  if (!Field(key, read, presence)) return false;
  std::vector<std::string_view> names = NameList(known);
  std::string path = FieldPath(key);
  bool ok = true;
  for (std::size_t i = 0; i < read.size(); ++i) ok = CheckName(IndexPath(path, i), read[i], names) && ok;
  if (ok) out = std::move(read);
  return ok;
}

}  // namespace engine
