/*
 * Splits the command line between the play-test runner and the game. The runner's own options are
 * taken out in one pass, and what remains goes to the game's parser, which has the last word on
 * unknown options.
 */
#include "playtest/playtest_options.h"

#include <charconv>
#include <vector>

namespace playtest {
namespace {

// The whole text must be a number: "12x" stops short of the end, "-3" parses but is below zero,
// and a value too large for an int sets ec. After a refusal, out may already have been changed.
bool ReadCount(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0 && !text.empty();
}

}  // namespace

std::optional<LevelChoice> LevelChoice::Parse(std::string_view text) {
  // The first underscore splits the text, so "2_10" is chapter 2, level 10, while "1_2_3" leaves
  // "2_3" for the level and is refused.
  const size_t split = text.find('_');
  if (split == std::string_view::npos) return std::nullopt;
  LevelChoice choice;
  if (!ReadCount(text.substr(0, split), choice.chapter) || !ReadCount(text.substr(split + 1), choice.level))
    return std::nullopt;
  return choice;
}

std::string LevelChoice::Name() const { return std::to_string(chapter) + "_" + std::to_string(level); }

const char* PlaytestOptions::Usage() {
  return "usage: playtest [--player] [--level C_L] [--no-screenshots] [--trace] [game options]\n"
         "  --player          the scripted player plays the hero (seeded by --seed)\n"
         "  --level C_L       start chapter C, level L after the boot scene; stop once it is won or lost\n"
         "  --no-screenshots  draw nothing and write no screenshots (full speed)\n"
         "  --trace           print how the level stands (wave, hero, enemies) every second";
}

bool PlaytestOptions::Parse(int argc, const char* const* argv, PlaytestOptions& out, std::string* error) {
  // Filled in separately and moved to out at the very end, so a failed parse leaves the caller's
  // options as they were.
  PlaytestOptions options;
  std::vector<const char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--player") {
      options.player = true;
    } else if (arg == "--no-screenshots") {
      options.screenshots = false;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--level") {
      // Stepping i here consumes the value, which keeps it from reaching the game's parser. A
      // missing value ends in the same error as a malformed one.
      options.level = i + 1 < argc ? LevelChoice::Parse(argv[++i]) : std::nullopt;
      if (!options.level) {
        if (error) *error = "--level takes a chapter and a level, as in 1_1";
        return false;
      }
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (!app::CommandLine::Parse(static_cast<int>(rest.size()), rest.data(), options.game, error)) return false;
  out = std::move(options);
  return true;
}

}  // namespace playtest
