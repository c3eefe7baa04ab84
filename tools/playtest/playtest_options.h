#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"

namespace playtest {

// A level by chapter and number, written "C_L" (e.g. "1_1").
struct LevelChoice {
  int chapter = 0;
  int level = 1;

  // The level a "C_L" text names, or nothing for any other text.
  static std::optional<LevelChoice> Parse(std::string_view text);
  // "C_L".
  std::string Name() const;
};

// The play-test runner's command line: its own options and the game's.
struct PlaytestOptions {
  app::CommandLine game;
  bool player = false;               // --player: the scripted player plays the hero
  std::optional<LevelChoice> level;  // --level C_L: this level is started after the boot scene
  bool screenshots = true;           // false with --no-screenshots: nothing drawn, nothing written
  bool trace = false;                // --trace: a line on how the level stands every second

  // Takes --player, --level, --no-screenshots and --trace out of the arguments and reads the rest as the game's command line.
  // False with a message for a bad value or an option neither knows.
  static bool Parse(int argc, const char* const* argv, PlaytestOptions& out, std::string* error);
  static const char* Usage();
};

}  // namespace playtest
