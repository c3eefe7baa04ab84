// Parses the input as a data file and reads every member of every object with a field kind picked
// from its key, so the files of data/ reach each read of DataReader with the values they really hold.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "fuzz_check.h"

namespace {

using engine::Color;
using engine::DataReader;
using engine::DataValue;
using engine::EnumName;
using engine::Presence;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kFileName = "fuzz.json";

enum class Shape { Box, Cylinder, Sphere };
constexpr EnumName<Shape> kShapes[] = {
    {"Box", Shape::Box}, {"Cylinder", Shape::Cylinder}, {"Sphere", Shape::Sphere}};
const std::vector<std::string> kKnownNames = {"Knife", "Pan", "Bat", "Random", "None", "English"};

// The target of a nested read; what the nested reader reads is taken from the parsed tree.
struct Nested {};

void ReadMembers(DataReader& r, const DataValue& object);

// The objects a nested read is called for, in order: the elements of an array that are objects, or
// the values that are objects under the first of each key of an object.
std::vector<DataValue> Objects(const DataValue& container) {
  std::vector<DataValue> objects;
  for (const DataValue& item : container.items())
    if (item.IsObject()) objects.push_back(item);
  std::vector<std::string_view> seen;
  for (const DataValue::Member& member : container.members()) {
    bool first = true;
    for (std::string_view key : seen) first = first && key != member.key;
    seen.push_back(member.key);
    if (first && member.value.IsObject()) objects.push_back(member.value);
  }
  return objects;
}

// A read function that reads each nested reader it is called with as the next of those objects.
auto ReadEach(const DataValue& container) {
  return [objects = Objects(container), next = std::size_t{0}](DataReader& nested, Nested&) mutable {
    if (next < objects.size()) ReadMembers(nested, objects[next++]);
    return true;
  };
}

// Reads key into a target that starts as start; a read that stores nothing leaves it as it was.
template <class T, class Read>
void Keeps(const T& start, Read read) {
  T target = start;
  if (!read(target)) Require(target == start, "a read that stores nothing leaves its target as it was");
}

template <class T>
void Plain(DataReader& r, std::string_view key, Presence presence, const T& start) {
  Keeps(start, [&](T& target) {
    return presence == Presence::Required ? r.Required(key, target) : r.Optional(key, target);
  });
}

template <class T>
void Ranged(DataReader& r, std::string_view key, Presence presence, T start, T min, T max) {
  T target = start;
  bool stored =
      presence == Presence::Required ? r.Required(key, target, min, max) : r.Optional(key, target, min, max);
  if (stored) Require(target >= min && target <= max, "a ranged read stores only values inside the range");
  if (!stored) Require(target == start, "a read that stores nothing leaves its target as it was");
}

void RangedList(DataReader& r, std::string_view key, Presence presence) {
  const std::vector<float> start = {-1.5f};
  std::vector<float> target = start;
  bool stored = presence == Presence::Required ? r.Required(key, target, -100.0f, 100.0f)
                                               : r.Optional(key, target, -100.0f, 100.0f);
  for (float value : target)
    if (stored)
      Require(value >= -100.0f && value <= 100.0f, "a ranged list stores only values inside the range");
  if (!stored) Require(target == start, "a read that stores nothing leaves its target as it was");
}

void Named(DataReader& r, std::string_view key, Presence presence, bool list) {
  if (list) {
    Keeps(std::vector<std::string>{"None"},
          [&](std::vector<std::string>& target) { return r.Reference(key, target, kKnownNames, presence); });
  } else {
    Keeps(std::string("None"),
          [&](std::string& target) { return r.Reference(key, target, kKnownNames, presence); });
  }
}

void Structured(DataReader& r, std::string_view key, Presence presence, int kind, const DataValue& value) {
  Nested sink;
  std::vector<Nested> items(2);
  std::map<std::string, Nested> entries{{"kept", {}}};
  std::map<std::string, float> numbers{{"kept", 1.0f}};
  switch (kind) {
    case 0:
      r.Object(key, sink, ReadEach(DataValue::FromArray({value})), presence);
      break;
    case 1:
      if (!r.Array(key, items, ReadEach(value), presence))
        Require(items.size() == 2, "a failed array read leaves the vector as it was");
      break;
    case 2:
      if (!r.Map(key, entries, ReadEach(value), presence))
        Require(entries.size() == 1 && entries.contains("kept"),
                "a failed map read leaves the map as it was");
      break;
    default:
      if (!r.Map(key, numbers, presence))
        Require(numbers == std::map<std::string, float>{{"kept", 1.0f}},
                "a failed map read leaves the map as it was");
      break;
  }
}

std::size_t Hash(std::string_view key) {
  std::size_t hash = 0;
  for (unsigned char c : key) hash = hash * 31 + c;
  return hash;
}

// Reads one member with the kind its key hashes to; a few kinds leave it unread, to be reported.
void ReadMember(DataReader& r, std::string_view key, const DataValue& value) {
  const std::size_t hash = Hash(key);
  const Presence presence = (hash / 32) % 2 ? Presence::Required : Presence::Optional;
  switch (hash % 32) {
    case 0:
      return Plain(r, key, presence, false);
    case 1:
      return Plain(r, key, presence, 7);
    case 2:
      return Ranged<int>(r, key, presence, 5, -10, 1000);
    case 3:
      return Plain<std::int64_t>(r, key, presence, -3);
    case 4:
      return Ranged<std::int8_t>(r, key, presence, 1, -100, 100);
    case 5:
      return Plain<unsigned>(r, key, presence, 9u);
    case 6:
      return Ranged<std::uint16_t>(r, key, presence, 2, 1, 60000);
    case 7:
      return Plain(r, key, presence, 2.5f);
    case 8:
      return Ranged(r, key, presence, 0.5f, 0.0f, 1.0f);
    case 9:
      return Plain(r, key, presence, 81.5);
    case 10:
      return Ranged(r, key, presence, 1.0, -1e6, 1e6);
    case 11:
      return Plain(r, key, presence, std::string("start"));
    case 12:
      return Plain(r, key, presence, Vector2(1, 2));
    case 13:
      return Plain(r, key, presence, Vector3(1, 2, 3));
    case 14:
      return Plain(r, key, presence, Color(0.1f, 0.2f, 0.3f, 0.4f));
    case 15:
      return Plain(r, key, presence, std::vector<int>{4});
    case 16:
      return Plain(r, key, presence, std::vector<Vector3>{Vector3(1, 1, 1)});
    case 17:
      return Plain(r, key, presence, std::vector<std::string>{"a"});
    case 18:
      return Plain(r, key, presence, std::vector<Color>{Color::white()});
    case 19:
      return Plain(r, key, presence, std::vector<double>{0.25});
    case 20:
      return RangedList(r, key, presence);
    case 21:
      return Keeps(Shape::Sphere, [&](Shape& target) { return r.Enum(key, target, kShapes, presence); });
    case 22:
      return Named(r, key, presence, false);
    case 23:
      return Named(r, key, presence, true);
    case 24:
    case 25:
    case 26:
    case 27:
      return Structured(r, key, presence, static_cast<int>(hash % 32 - 24), value);
    case 28:
      return r.Error(key, "rejected by the fuzz reader");
    default:
      return;
  }
}

void ReadMembers(DataReader& r, const DataValue& object) {
  for (const DataValue::Member& member : object.members()) {
    Require(r.Has(member.key), "a reader has every key of its object");
    ReadMember(r, member.key, member.value);
  }
  // Usually absent: they give the unknown keys something to be a typo of.
  float speed = 1;
  std::string name;
  r.Optional("speed", speed);
  r.Optional("name", name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  std::vector<std::string> errors;
  const DataValue::ParseResult parsed = DataValue::Parse(text);
  const DataValue root = parsed.ok() ? *parsed.value : DataValue();
  const bool ok = engine::ReadDataText(
      text, kFileName,
      [&](DataReader& r) {
        ReadMembers(r, root);
        return true;
      },
      errors);
  Require(ok == errors.empty(), "a read fails exactly when it reports a problem");
  for (const std::string& error : errors)
    Require(error.starts_with(std::string(kFileName) + ": "), "every problem starts with the file's name");
  return 0;
}
