/*
 * Reads one object of a parsed data file field by field, checking types, ranges and names, and
 * collects problems as text instead of stopping at the first. A read goes through Take, which
 * finds the key and marks it as read, then through a Convert overload, which writes its target
 * only on success. Nested readers append to the same error list, so a reader judges itself by how
 * far that list has grown since its construction. Finish belongs after the last read, because it
 * reports whatever is still unmarked.
 */
#include "engine/core/data_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "engine/core/log.h"

namespace engine {

namespace {

// A name list longer than this is left out of a message; it would bury the message itself.
constexpr std::size_t kMaxListedNames = 12;
// Names this close (in edits, ignoring case) to an unknown one are offered as the likely intent.
constexpr std::size_t kMaxSuggestionDistance = 2;

// Counts the insertions, deletions and replacements that turn a into b, ignoring case, with two
// rows instead of a full table. Before pass i, previous[j] is the distance from the first i - 1
// characters of a to the first j of b. "Sped" against "speed" gives 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> previous(b.size() + 1);
  std::vector<std::size_t> current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                  std::tolower(static_cast<unsigned char>(b[j - 1]));
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
    }
    std::swap(previous, current);
  }
  // The last swap left the finished row in previous. With an empty a no pass runs, and the
  // starting row gives b.size().
  return previous[b.size()];
}

// The candidate closest to name, when close enough to be a likely typo of it.
template <class Names>
std::optional<std::string_view> Closest(std::string_view name, const Names& candidates) {
  std::optional<std::string_view> best;
  // One above the limit, so the strict comparison below accepts distances up to 2.
  std::size_t bestDistance = kMaxSuggestionDistance + 1;
  for (std::string_view candidate : candidates) {
    std::size_t distance = EditDistance(name, candidate);
    // The second test stops short names from matching anything: "ab" and "cd" are 2 edits apart,
    // which is the whole name. On a tie the earlier candidate stays.
    if (distance < bestDistance && distance < name.size()) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

std::string JoinNames(const std::vector<std::string_view>& names) {
  std::string out;
  for (std::string_view name : names) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

// Decides how EntryPath writes a key: identifiers follow a dot, other keys go in quoted brackets.
bool IsIdentifier(std::string_view key) {
  if (key.empty() || std::isdigit(static_cast<unsigned char>(key.front()))) return false;
  return std::all_of(key.begin(), key.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Accepts "#rrggbb" and "#rrggbbaa" in either case. "#ff8000" gives the bytes 255, 128, 0 and
// keeps the preset alpha of 255.
std::optional<Color> ParseHexColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 1; i < text.size(); ++i) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    int& byte = bytes[(i - 1) / 2];
    // Odd positions hold the high digit and overwrite the byte, which also clears the preset
    // alpha; even positions add the low digit. For "80" that is 8 * 16 = 128, then 128 + 0.
    byte = (i % 2 == 1) ? digit * 16 : byte + digit;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Control characters other than tab and line break have no place in shown text, names or ids.
bool IsForbiddenControl(char c) {
  // Without the cast, bytes of multi-byte UTF-8 characters would be negative where char is signed
  // and count as below 0x20.
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7F;
}

// A control character as a message writes it: U+0000.
std::string ControlName(char c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  return Str("U+00", kDigits[byte >> 4], kDigits[byte & 0xF]);
}

// True when number has no fraction and fits in an int64.
bool IsWholeInteger(double number) {
  // This is 2^63, which a double holds exactly while the largest int64 is not representable, hence
  // the exclusive upper bound. NaN fails the trunc comparison and infinities fail the limits.
  constexpr double kLimit = 9223372036854775808.0;
  return std::trunc(number) == number && number >= -kLimit && number < kLimit;
}

}  // namespace

DataReader::DataReader(const DataValue& value, std::string file, std::vector<std::string>& errors,
                       std::string path)
    : value_(value),
      file_(std::move(file)),
      path_(std::move(path)),
      errors_(&errors),
      firstError_(errors.size()) {
  // firstError_ was taken before this check, so a wrong type or a duplicate key found here also
  // makes Finish return false.
  valid_ = ExpectObject(value_, path_);
  // One flag per member, by position, so read_ must stay parallel to value_.members().
  read_.assign(value_.members().size(), false);
}

bool DataReader::Has(std::string_view key) const { return valid_ && value_.Find(key) != nullptr; }

std::vector<std::string_view> DataReader::Keys() const {
  std::vector<std::string_view> keys;
  if (valid_)
    for (const DataValue::Member& member : value_.members()) keys.push_back(member.key);
  return keys;
}

bool DataReader::Text(std::string_view key, std::string& out, Presence presence) {
  std::string text;
  if (!Field(key, text, presence)) return false;
  if (IsBlank(text)) return BlankError(FieldPath(key), text);  // the path is made only for an error
  out = std::move(text);
  return true;
}

bool DataReader::Text(std::string_view key, std::vector<std::string>& out, Presence presence) {
  std::vector<std::string> texts;
  if (!Field(key, texts, presence)) return false;
  const std::string path = FieldPath(key);
  bool ok = true;
  // Goes on after a blank element so that each one is reported; a single blank still keeps the
  // whole array from being stored.
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (IsBlank(texts[i])) ok = BlankError(IndexPath(path, i), texts[i]);
  if (ok) out = std::move(texts);
  return ok;
}

// Taken as optional, so an absent key adds no error.
void DataReader::Skip(std::string_view key) { Take(key, Presence::Optional); }

void DataReader::Error(std::string_view key, std::string_view message) {
  AddError(key.empty() ? path_ : FieldPath(key), message);
}

void DataReader::Error(std::string_view key, std::size_t index, std::string_view message) {
  AddError(IndexPath(FieldPath(key), index), message);
}

// Suggestions come from absentKeys_, the keys the loader asked for and did not find. If it asked
// for "speed" and the file holds "sped", the message offers "speed".
bool DataReader::Finish() {
  if (valid_ && !finished_) {
    std::span<const DataValue::Member> members = value_.members();
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (read_[i]) continue;
      std::string message = Str("unknown key \"", members[i].key, "\"");
      if (auto intended = Closest(members[i].key, absentKeys_))
        message += Str(" (did you mean \"", *intended, "\"?)");
      AddError(path_, message);
    }
  }
  finished_ = true;
  // Compares the length of the shared list, so errors from nested readers and from Error count
  // too.
  return errors_->size() == firstError_;
}

// The result points into value_, so it must not be used after the reader is gone.
const DataValue* DataReader::Take(std::string_view key, Presence presence) {
  if (!valid_) return nullptr;
  const DataValue* found = nullptr;
  std::span<const DataValue::Member> members = value_.members();
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].key != key) continue;
    // The loop does not stop at the first match: repeats of a key are marked too, or Finish would
    // call them unknown after ExpectObject already reported them. The first occurrence supplies
    // the value.
    read_[i] = true;
    if (!found) found = &members[i].value;
  }
  if (found) return found;
  // Recorded for optional keys as well, since a misspelt optional key would otherwise get no
  // suggestion from Finish.
  absentKeys_.emplace_back(key);
  if (presence == Presence::Required) AddError(path_, Str("missing required field \"", key, "\""));
  return nullptr;
}

std::string DataReader::FieldPath(std::string_view key) const { return EntryPath(path_, key); }

// From "heroes[2]", the key speed gives heroes[2].speed and menu/play gives
// heroes[2]["menu/play"]. At the root an identifier stands alone, without a leading dot.
std::string DataReader::EntryPath(const std::string& path, std::string_view key) {
  if (!IsIdentifier(key)) return Str(path, "[\"", key, "\"]");
  return path.empty() ? std::string(key) : Str(path, ".", key);
}

std::string DataReader::IndexPath(const std::string& path, std::size_t index) {
  return Str(path, "[", index, "]");
}

void DataReader::AddError(const std::string& path, std::string_view message) {
  errors_->push_back(path.empty() ? Str(file_, ": ", message) : Str(file_, ": ", path, ": ", message));
}

void DataReader::TypeError(const std::string& path, std::string_view expected, const DataValue& found) {
  AddError(path, Str("expected ", expected, ", found ", found.Describe()));
}

bool DataReader::ExpectArray(const DataValue& value, const std::string& path) {
  if (value.IsArray()) return true;
  TypeError(path, "an array", value);
  return false;
}

// Duplicate keys are reported but still return true, so the remaining fields can be read and
// checked. A caller that must refuse them has to compare the error count, as Entries and Finish
// do.
bool DataReader::ExpectObject(const DataValue& value, const std::string& path) {
  if (!value.IsObject()) {
    TypeError(path, "an object", value);
    return false;
  }
  const std::span<const DataValue::Member> members = value.members();
  if (members.size() < 2) return true;
  // Sorted keys tell cheaply whether any key repeats; only then are the repeats named, in file order.
  std::vector<std::string_view> keys;
  keys.reserve(members.size());
  for (const DataValue::Member& member : members) keys.push_back(member.key);
  std::sort(keys.begin(), keys.end());
  if (std::adjacent_find(keys.begin(), keys.end()) == keys.end()) return true;
  // Each occurrence after the first is reported, so a key written three times gives two messages.
  std::unordered_set<std::string_view> seen;
  for (const DataValue::Member& member : members)
    if (!seen.insert(member.key).second) AddError(path, Str("duplicate key \"", member.key, "\""));
  return true;
}

// Empty text counts as blank. A carriage return needs no mention here, because Convert has already
// refused it as a control character.
bool DataReader::IsBlank(const std::string& text) { return text.find_first_not_of(" \t\n") == std::string::npos; }

bool DataReader::BlankError(const std::string& path, const std::string& text) {
  AddError(path, text.empty() ? "must not be empty" : "holds nothing but blanks");
  return false;
}

// The match is case-sensitive but the suggestion is not: "Fire" is refused when only "fire" is
// known, and "fire" is then offered. Without a close name the message lists the known ones, up to
// kMaxListedNames.
bool DataReader::CheckName(const std::string& path, const std::string& name,
                           const std::vector<std::string_view>& known) {
  if (std::find(known.begin(), known.end(), name) != known.end()) return true;
  std::string message = Str("unknown name \"", name, "\"");
  if (auto intended = Closest(name, known)) {
    message += Str(" (did you mean \"", *intended, "\"?)");
  } else if (!known.empty() && known.size() <= kMaxListedNames) {
    message += ", expected one of " + JoinNames(known);
  }
  AddError(path, message);
  return false;
}

// Serves both a value that is not text and text that matches no name.
bool DataReader::EnumError(const std::string& path, const DataValue& found,
                           const std::vector<std::string_view>& names) {
  TypeError(path, "one of " + JoinNames(names), found);
  return false;
}

bool DataReader::Convert(const DataValue& value, const std::string& path, bool& out) {
  if (!value.IsBool()) {
    TypeError(path, "true or false", value);
    return false;
  }
  out = value.AsBool();
  return true;
}

bool DataReader::Convert(const DataValue& value, const std::string& path, std::string& out) {
  if (!value.IsString()) {
    TypeError(path, "text", value);
    return false;
  }
  const std::string& text = value.AsString();
  const auto control = std::find_if(text.begin(), text.end(), IsForbiddenControl);
  if (control != text.end()) {
    // The position is a byte offset counted from 0, not a character count.
    AddError(path,
             Str("holds the control character ", ControlName(*control), " at byte ", control - text.begin()));
    return false;
  }
  out = text;
  return true;
}

bool DataReader::Convert(const DataValue& value, const std::string& path, Vector2& out) {
  float parts[2] = {};
  if (!ConvertVector(value, path, parts)) return false;
  out = {parts[0], parts[1]};
  return true;
}

bool DataReader::Convert(const DataValue& value, const std::string& path, Vector3& out) {
  float parts[3] = {};
  if (!ConvertVector(value, path, parts)) return false;
  out = {parts[0], parts[1], parts[2]};
  return true;
}

// Array parts must lie in 0 to 1, and three of them leave alpha at 1. An array of any other length
// falls through to the type error at the end.
bool DataReader::Convert(const DataValue& value, const std::string& path, Color& out) {
  std::size_t count = value.items().size();
  if (value.IsArray() && (count == 3 || count == 4)) {
    float parts[4] = {1, 1, 1, 1};
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i)
      ok = Convert(value.items()[i], IndexPath(path, i), parts[i], 0.0f, 1.0f) && ok;
    if (ok) out = {parts[0], parts[1], parts[2], parts[3]};
    return ok;
  }
  if (std::optional<Color> color = ParseHexColor(value.AsString()); value.IsString() && color) {
    out = *color;
    return true;
  }
  TypeError(path, "a colour as [r, g, b], [r, g, b, a] or \"#rrggbb\"", value);
  return false;
}

// The length of out sets the exact number of elements required; a longer array is refused, not
// cut.
bool DataReader::ConvertVector(const DataValue& value, const std::string& path, std::span<float> out) {
  if (!value.IsArray() || value.items().size() != out.size()) {
    TypeError(path, Str("an array of ", out.size(), " numbers"), value);
    return false;
  }
  bool ok = true;
  for (std::size_t i = 0; i < out.size(); ++i)
    ok = Convert(value.items()[i], IndexPath(path, i), out[i]) && ok;
  return ok;
}

// Both limits are inclusive. The Convert template passes the limits of its target type by default,
// so its narrowing cast cannot lose anything: 300 for an 8-bit unsigned field is refused as above
// 255.
bool DataReader::ConvertInteger(const DataValue& value, const std::string& path, std::int64_t min,
                                std::int64_t max, std::int64_t& out) {
  std::int64_t number = 0;
  if (value.IsInteger()) {
    // Taken directly, because a double cannot hold every integer beyond 2^53.
    number = value.AsInteger();
  } else if (value.IsNumber() && IsWholeInteger(value.AsNumber())) {
    // Lets 5.0 pass as 5 while 5.5 is refused. The cast is defined only because IsWholeInteger has
    // checked the range.
    number = static_cast<std::int64_t>(value.AsNumber());
  } else {
    TypeError(path, "an integer", value);
    return false;
  }
  if (number < min) {
    AddError(path, Str(number, " is below the minimum ", min));
    return false;
  }
  if (number > max) {
    AddError(path, Str(number, " is above the maximum ", max));
    return false;
  }
  out = number;
  return true;
}

// The limits are compared as doubles before the caller narrows the result, so 1e39 for a float
// field is reported as above the maximum instead of being cast out of range.
bool DataReader::ConvertReal(const DataValue& value, const std::string& path, double min, double max,
                             double& out) {
  if (!value.IsNumber()) {
    TypeError(path, "a number", value);
    return false;
  }
  double number = value.AsNumber();
  if (number < min) {
    AddError(path,
             Str(DataValue::FormatNumber(number), " is below the minimum ", DataValue::FormatNumber(min)));
    return false;
  }
  if (number > max) {
    AddError(path,
             Str(DataValue::FormatNumber(number), " is above the maximum ", DataValue::FormatNumber(max)));
    return false;
  }
  out = number;
  return true;
}

}  // namespace engine
