#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// What the command line asks of one run of the game.
struct CommandLine {
  bool headless = false;         // no window: offscreen drawing when screenshots are asked for, else none
  int64_t frames = -1;           // run this many frames, then exit; -1 runs until the window closes
  std::string dataDir;           // where the save store lives; empty for the user's data folder
  std::optional<uint64_t> seed;  // the random seed; a fresh one when absent
  bool dev = false;              // developer build: verbose log
  int screenshotEvery = 0;       // write a screenshot every this many frames; 0 for none
  std::string screenshotsDir;    // where screenshots go
  std::string ads;               // how the simulated video networks behave (see ads_settings.h), or "off"
  std::string sandbox;           // "draw" or "fight": open that sandbox instead of the game

  static constexpr int kDefaultScreenshotEvery = 30;
  static constexpr const char* kDefaultScreenshotsDir = "screenshots";
  // The --ads value that runs with no video networks at all.
  static constexpr std::string_view kNoVideoNetworks = "off";

  bool wantsScreenshots() const { return screenshotEvery > 0; }

  // Reads the arguments after the program name. Naming only one of --screenshot-every and
  // --screenshots gives the other its default. False with a message for an unknown option or a bad value.
  static bool Parse(int argc, const char* const* argv, CommandLine& out, std::string* error);
  static const char* Usage();
};

}  // namespace app
