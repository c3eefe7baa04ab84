/*
 * Turns JSON text into immutable DataValue trees and reads values back out. LoadFile hands a
 * file's text to Parse, which drives the JSON library's event parser into a TreeBuilder; the
 * builder keeps a stack of open containers and leaves the finished value in its root. Failures
 * come back as text in ParseResult, shortened by CleanMessage and located by Where. The typed
 * accessors give a neutral value when the kind does not match, so callers that care must check the
 * kind first.
 */
#include "engine/core/data_value.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

using Json = nlohmann::json;

// Deeper trees would only come from broken or hostile files, and would recurse deeply on destruction.
constexpr std::size_t kMaxDepth = 256;
constexpr std::size_t kMaxDescribedText = 40;

// Builds a DataValue tree from parser events, keeping members in file order and duplicates.
class TreeBuilder final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Add(DataValue()); }
  bool boolean(bool value) override { return Add(DataValue::FromBool(value)); }
  bool number_integer(number_integer_t value) override { return Add(DataValue::FromInteger(value)); }
  bool number_unsigned(number_unsigned_t value) override {
    // Non-negative integers arrive here. One above 9223372036854775807 does not fit the signed
    // type, so it is kept as a double and its kind becomes Number, possibly with rounded low
    // digits.
    if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
      return Add(DataValue::FromNumber(static_cast<double>(value)));
    return Add(DataValue::FromInteger(static_cast<std::int64_t>(value)));
  }
  bool number_float(number_float_t value, const string_t&) override {
    return Add(DataValue::FromNumber(value));
  }
  bool string(string_t& value) override { return Add(DataValue::FromString(std::move(value))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(true); }
  // The key waits in the open object's frame until its value is complete. A nested object has a
  // frame of its own, so its keys do not overwrite this one.
  bool key(string_t& value) override {
    stack_.back().key = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    errorPosition_ = position;
    error_ = ex.what();
    return false;
  }

  std::optional<DataValue>& root() { return root_; }
  const std::string& error() const { return error_; }
  // Bytes read when the parser failed, or nullopt when the builder itself stopped.
  std::optional<std::size_t> errorPosition() const { return errorPosition_; }

 private:
  struct Frame {
    bool isObject = false;
    std::string key;
    std::vector<DataValue> items;
    std::vector<DataValue::Member> members;
  };

  bool Add(DataValue value) {
    if (stack_.empty()) {
      root_ = std::move(value);
    } else if (stack_.back().isObject) {
      stack_.back().members.push_back({std::move(stack_.back().key), std::move(value)});
    } else {
      stack_.back().items.push_back(std::move(value));
    }
    return true;
  }
  bool Open(bool isObject) {
    // The outermost container is level 1, so 256 nested ones are accepted and the 257th stops the
    // parser. No position is recorded, so this error carries no line and column.
    if (stack_.size() >= kMaxDepth) {
      error_ = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    stack_.push_back({});
    stack_.back().isObject = isObject;
    return true;
  }
  bool Close() {
    // The frame leaves the stack before Add runs, so the finished container lands in its parent,
    // or in root_ if it was the outermost.
    Frame frame = std::move(stack_.back());
    stack_.pop_back();
    return Add(frame.isObject ? DataValue::FromObject(std::move(frame.members))
                              : DataValue::FromArray(std::move(frame.items)));
  }

  std::vector<Frame> stack_;
  std::optional<DataValue> root_;
  std::string error_;
  std::optional<std::size_t> errorPosition_;
};

// Line and column (in characters, both from 1) of the last of the first `position` bytes.
std::string Where(std::string_view text, std::size_t position) {
  std::size_t end = std::min(position, text.size());
  int line = 1;
  int column = 0;
  for (std::size_t i = 0; i < end; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++line;
      column = 0;
    } else if ((byte & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(std::max(column, 1));
}

// The parser's message without its exception tag, its own position and its echo of the input.
std::string CleanMessage(std::string message) {
  if (!message.empty() && message.front() == '[') {
    std::size_t tagEnd = message.find("] ");
    if (tagEnd != std::string::npos) message.erase(0, tagEnd + 2);
  }
  if (message.starts_with("parse error")) {
    std::size_t colon = message.find(": ");
    if (colon != std::string::npos) message.erase(0, colon + 2);
  }
  std::size_t echo = message.find("; last read: '");
  if (echo != std::string::npos) {
    // The 14 is the length of the searched text, so the search starts inside the echo. The erase
    // ends just after the closing quote and keeps a following "; expected ..."; without one, the
    // rest of the message goes.
    std::size_t next = message.find("'; ", echo + 14);
    message.erase(echo, next == std::string::npos ? std::string::npos : next + 1 - echo);
  }
  return message;
}

// Text as it appears in a message: quoted, control characters escaped, long texts cut.
std::string QuoteText(const std::string& text) {
  std::size_t length = text.size();
  bool cut = length > kMaxDescribedText;
  if (cut) {
    // If the first dropped byte is a continuation byte, the cut would split a character, so it
    // moves back to where that character starts.
    length = kMaxDescribedText;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  }
  std::string out = "\"";
  for (std::size_t i = 0; i < length; ++i) {
    char c = text[i];
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += '?';
    } else {
      out += c;
    }
  }
  return out + (cut ? "...\"" : "\"");
}

}  // namespace

DataValue DataValue::FromBool(bool value) {
  DataValue v;
  v.data_ = value;
  return v;
}

DataValue DataValue::FromInteger(std::int64_t value) {
  DataValue v;
  v.data_ = value;
  return v;
}

DataValue DataValue::FromNumber(double value) {
  DataValue v;
  v.data_ = value;
  return v;
}

DataValue DataValue::FromString(std::string value) {
  DataValue v;
  v.data_ = std::move(value);
  return v;
}

DataValue DataValue::FromArray(std::vector<DataValue> items) {
  DataValue v;
  // Later copies of the value share this one vector; it is const, so no copy can change what
  // another sees.
  v.data_ = std::make_shared<const std::vector<DataValue>>(std::move(items));
  return v;
}

DataValue DataValue::FromObject(std::vector<Member> members) {
  DataValue v;
  v.data_ = std::make_shared<const std::vector<Member>>(std::move(members));
  return v;
}

DataValue::ParseResult DataValue::Parse(std::string_view text) {
  TreeBuilder builder;
  bool parsed = false;
  try {
    parsed = Json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const std::exception& ex) {
    return {std::nullopt, ex.what()};
  }
  // A root alone does not prove success: for "1 2" it is set before the trailing text fails the
  // parse.
  if (parsed && builder.root()) return {std::move(builder.root()), {}};
  if (!builder.errorPosition()) return {std::nullopt, builder.error()};
  return {std::nullopt, Where(text, *builder.errorPosition()) + ": " + CleanMessage(builder.error())};
}

DataValue::ParseResult DataValue::LoadFile(const std::filesystem::path& path) {
  std::string name = path.generic_string();
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return {std::nullopt, name + ": file not found"};
  if (!std::filesystem::is_regular_file(status)) return {std::nullopt, name + ": not a regular file"};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) return {std::nullopt, name + ": cannot be read"};
  ParseResult result = Parse(text.str());
  if (!result.ok()) result.error = name + ": " + result.error;
  return result;
}

bool DataValue::AsBool() const {
  const bool* value = std::get_if<bool>(&data_);
  return value && *value;
}

std::int64_t DataValue::AsInteger() const {
  const std::int64_t* value = std::get_if<std::int64_t>(&data_);
  return value ? *value : 0;
}

double DataValue::AsNumber() const {
  if (const double* value = std::get_if<double>(&data_)) return *value;
  // AsInteger gives 0 for the remaining kinds, which makes that the fallback here too. Integers
  // beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
  return static_cast<double>(AsInteger());
}

// The reference points into this value or to a static empty string, so it must not be kept longer
// than the value.
const std::string& DataValue::AsString() const {
  static const std::string empty;
  const std::string* value = std::get_if<std::string>(&data_);
  return value ? *value : empty;
}

// The span does not own the elements; it stays valid only while some DataValue still shares this
// array.
std::span<const DataValue> DataValue::items() const {
  const Items* value = std::get_if<Items>(&data_);
  if (!value) return {};
  return {(*value)->data(), (*value)->size()};
}

std::span<const DataValue::Member> DataValue::members() const {
  const Members* value = std::get_if<Members>(&data_);
  if (!value) return {};
  return {(*value)->data(), (*value)->size()};
}

// A linear scan, since members are an ordered list. With duplicate keys the later ones can be
// reached only through members().
const DataValue* DataValue::Find(std::string_view key) const {
  for (const Member& member : members())
    if (member.key == key) return &member.value;
  return nullptr;
}

std::string DataValue::Describe() const {
  // kind() is the index of the variant's active alternative, so the enum and the variant must list
  // their kinds in the same order.
  switch (kind()) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return AsBool() ? "true" : "false";
    case Kind::Integer:
      return "the integer " + std::to_string(AsInteger());
    case Kind::Number:
      return "the number " + FormatNumber(AsNumber());
    case Kind::String:
      return "text " + QuoteText(AsString());
    case Kind::Array:
      return items().size() == 1 ? "an array of 1 item"
                                 : "an array of " + std::to_string(items().size()) + " items";
    case Kind::Object:
      return "an object";
  }
  return "a value";
}

std::string DataValue::FormatNumber(double value) {
  char buffer[64];
  std::to_chars_result result{};
  auto narrow = static_cast<float>(value);
  // If narrowing to float loses nothing, the float's shorter text is used: 0.1f widened is
  // 0.10000000149011612 as a double but prints as 0.1. Infinities and NaN fail the finite test and
  // are formatted as double.
  if (std::isfinite(narrow) && static_cast<double>(narrow) == value) {
    result = std::to_chars(buffer, buffer + sizeof buffer, narrow);
  } else {
    result = std::to_chars(buffer, buffer + sizeof buffer, value);
  }
  return std::string(buffer, result.ptr);
}

}  // namespace engine
