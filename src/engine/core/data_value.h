#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// An immutable tree read from a JSON data file. Copies are cheap: arrays and objects are shared.
class DataValue {
 public:
  enum class Kind { Null, Bool, Integer, Number, String, Array, Object };
  struct Member;
  struct ParseResult;

  // The null value.
  DataValue() = default;
  static DataValue FromBool(bool value);
  static DataValue FromInteger(std::int64_t value);
  static DataValue FromNumber(double value);
  static DataValue FromString(std::string value);
  static DataValue FromArray(std::vector<DataValue> items);
  // Members keep the given order, duplicates included.
  static DataValue FromObject(std::vector<Member> members);

  // Parses JSON text; a malformed text gives an error starting with "line L, column C: ".
  static ParseResult Parse(std::string_view text);
  // Reads and parses a file; every error starts with the file's name.
  static ParseResult LoadFile(const std::filesystem::path& path);

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsInteger() const { return kind() == Kind::Integer; }
  // True for integers as well as numbers with a fraction or exponent.
  bool IsNumber() const { return kind() == Kind::Integer || kind() == Kind::Number; }
  bool IsString() const { return kind() == Kind::String; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsObject() const { return kind() == Kind::Object; }

  // The boolean; false for other kinds.
  bool AsBool() const;
  // The integer; 0 for other kinds.
  std::int64_t AsInteger() const;
  // The number, integers converted; 0 for other kinds.
  double AsNumber() const;
  // The text; empty for other kinds.
  const std::string& AsString() const;
  // Elements of an array; empty for other kinds.
  std::span<const DataValue> items() const;
  // Members of an object in file order; empty for other kinds.
  std::span<const Member> members() const;
  // The first member under key, or nullptr when absent or not an object.
  const DataValue* Find(std::string_view key) const;

  // How the value reads in a message: null, true, the integer 3, the number 2.5, text "abc",
  // an array of 2 items, an object.
  std::string Describe() const;
  // Shortest text that reads back as value; a value widened from a float prints as that float.
  static std::string FormatNumber(double value);

 private:
  using Items = std::shared_ptr<const std::vector<DataValue>>;
  using Members = std::shared_ptr<const std::vector<Member>>;
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> data_;
};

// One key and its value inside an object.
struct DataValue::Member {
  std::string key;
  DataValue value;
};

// A parsed tree, or the reason there is none.
struct DataValue::ParseResult {
  std::optional<DataValue> value;
  std::string error;
  bool ok() const { return value.has_value(); }
};

}  // namespace engine
