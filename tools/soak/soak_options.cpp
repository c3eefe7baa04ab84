/*
 * Turns the soak's arguments into SoakOptions, read strictly as pairs of option and value. Each
 * value goes through a reader that must use up its whole text, and the first bad pair ends the
 * parse with a message. Options not given keep the defaults already in out.
 */
#include "soak/soak_options.h"

#include <charconv>
#include <string_view>

namespace soak {
namespace {

template <class T>
bool ReadNumber(std::string_view text, T& out) {
  // from_chars stops at the first character it cannot use, so the end pointer is checked too;
  // otherwise "20x" would pass as 20.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ReadSeeds(std::string_view text, SoakOptions& out) {
  const std::size_t dash = text.find('-');
  // A lone number is a range of one: "7" plays seed 7 only. With a dash both ends are needed and
  // must be in order, so "5-" and "5-3" fail.
  if (dash == std::string_view::npos) return ReadNumber(text, out.firstSeed) && ReadNumber(text, out.lastSeed);
  return ReadNumber(text.substr(0, dash), out.firstSeed) && ReadNumber(text.substr(dash + 1), out.lastSeed) &&
         out.firstSeed <= out.lastSeed;
}

bool ReadLevels(std::string_view text, SoakOptions& out) {
  out.levels.clear();
  // The list stays empty here, which SoakRunner takes as every shipped level.
  if (text == "all") return true;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const auto level = playtest::LevelChoice::Parse(text.substr(0, comma));
    if (!level) return false;
    out.levels.push_back(*level);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return !out.levels.empty();
}

}  // namespace

bool SoakOptions::Parse(int argc, const char* const* argv, SoakOptions& out, std::string* error) {
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Checked before the name is looked at, so a lone last argument gets this message whether its
    // name is known or not.
    if (i + 1 >= argc) {
      *error = "unknown option or missing value: " + std::string(arg);
      return false;
    }
    const std::string_view value = argv[++i];
    bool ok = false;
    if (arg == "--seeds") ok = ReadSeeds(value, out);
    else if (arg == "--levels") ok = ReadLevels(value, out);
    else if (arg == "--limit") ok = ReadNumber(value, out.limitSeconds) && out.limitSeconds > 0;
    else if (arg == "--report-every") ok = ReadNumber(value, out.reportEvery) && out.reportEvery > 0;
    else {
      *error = "unknown option: " + std::string(arg);
      return false;
    }
    if (!ok) {
      *error = "bad value for " + std::string(arg) + ": " + std::string(value);
      return false;
    }
  }
  return true;
}

const char* SoakOptions::Usage() {
  return "usage: soak [--seeds A-B] [--levels all|C_L,C_L...] [--limit SECONDS] [--report-every N]\n"
         "  plays each level once per seed with the scripted player, in one process, and reports\n"
         "  plays, wins, soft locks (plays not settled within the limit) and memory in use";
}

}  // namespace soak
