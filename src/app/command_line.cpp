/*
 * Turns the argument list into a CommandLine, stopping at the first bad option with a message for
 * the caller. Options are read from left to right, so a repeated one keeps its last value, and the
 * screenshot settings are completed after the loop.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

namespace app {

namespace {

// Accepts only text that is a number to its last character: "12x", an empty string and a value too
// big for T all fail, and `out` then keeps its old value.
template <class T>
bool ReadNumber(std::string_view text, T& out, T min) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min) return false;
  out = value;
  return true;
}

}  // namespace

const char* CommandLine::Usage() {
  return "usage: brawler [--headless] [--frames N] [--data-dir DIR] [--seed S] [--dev]\n"
         "               [--screenshot-every K] [--screenshots DIR] [--ads SPEC] [--sandbox draw|fight]";
}

bool CommandLine::Parse(int argc, const char* const* argv, CommandLine& out, std::string* error) {
  // Filled separately so that `out` stays untouched when parsing fails.
  CommandLine cl;
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  // Starts at 0, so argv must come without the program's name, which would fail as an unknown
  // option.
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool takesValue = arg == "--frames" || arg == "--data-dir" || arg == "--seed" ||
                            arg == "--screenshot-every" || arg == "--screenshots" || arg == "--ads" ||
                            arg == "--sandbox";
    if (takesValue && i + 1 >= argc) return fail(std::string(arg) + " needs a value");
    // The next argument is taken whatever it looks like: in "--ads --dev" the value is "--dev".
    const std::string_view value = takesValue ? argv[++i] : "";
    if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--dev") {
      cl.dev = true;
    } else if (arg == "--frames") {
      if (!ReadNumber<int64_t>(value, cl.frames, 0)) return fail("--frames takes a count of 0 or more");
    } else if (arg == "--seed") {
      uint64_t seed = 0;
      if (!ReadNumber<uint64_t>(value, seed, 0)) return fail("--seed takes a non-negative integer");
      cl.seed = seed;
    } else if (arg == "--screenshot-every") {
      if (!ReadNumber<int>(value, cl.screenshotEvery, 1))
        return fail("--screenshot-every takes a count of 1 or more");
    } else if (arg == "--ads") {
      cl.ads = value;
    } else if (arg == "--sandbox") {
      if (value != "draw" && value != "fight") return fail("--sandbox takes draw or fight");
      cl.sandbox = value;
    } else if (arg == "--data-dir" || arg == "--screenshots") {
      if (value.empty()) return fail(std::string(arg) + " needs a folder");
      (arg == "--data-dir" ? cl.dataDir : cl.screenshotsDir) = value;
    } else {
      return fail("unknown option " + std::string(arg));
    }
  }
  // Either screenshot option alone turns screenshots on, with the other at its default. An
  // interval of 0 can only mean that none was given, since the option itself refuses less than 1.
  if (!cl.screenshotsDir.empty() && cl.screenshotEvery == 0) cl.screenshotEvery = kDefaultScreenshotEvery;
  if (cl.screenshotEvery > 0 && cl.screenshotsDir.empty()) cl.screenshotsDir = kDefaultScreenshotsDir;
  out = std::move(cl);
  return true;
}

}  // namespace app
