// Plays levels x difficulties x seeds with the scripted player and prints, per level and difficulty,
// the win rate and the hero's health left:
//   balance [--levels all|C_L,C_L...] [--difficulties EASY,MEDIUM,HARD] [--seeds 1-16] [--frames N]
//           [--each yes]   (a line for every play under its row)
//           [--progress yes]   (the hero holds the upgrades the coins of the levels before would buy)
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/balance_runs.h"
#include "playtest/level_session.h"

namespace {

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// callers look up each part by name, so a stray comma is left for that lookup to judge.
std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts;
  size_t from = 0;
  // Equality is let through so that a comma at the very end still yields its empty last part.
  while (from <= text.size()) {
    // Without another comma, find gives npos and min turns it into the end of the text; from then
    // lands one past the end and the loop stops.
    const size_t comma = std::min(text.find(',', from), text.size());
    parts.emplace_back(text.substr(from, comma - from));
    from = comma + 1;
  }
  return parts;
}

// Matches the exact names LevelTypeName gives, case included. INSANE is accepted here although the
// default table leaves it out.
std::optional<ELevelType> DifficultyNamed(std::string_view name) {
  for (ELevelType type : {ELevelType::EASY, ELevelType::MEDIUM, ELevelType::HARD, ELevelType::INSANE})
    if (name == LevelTypeName(type)) return type;
  return std::nullopt;
}

// The values used for whatever the command line does not mention.
struct Options {
  std::vector<playtest::LevelChoice> levels = playtest::ShippedLevels();
  std::vector<ELevelType> difficulties{ELevelType::EASY, ELevelType::MEDIUM, ELevelType::HARD};
  uint64_t firstSeed = 1, lastSeed = 16;
  int64_t frames = 30 * 300;  // five minutes of play
  bool each = false;
  bool progress = false;
};

// False with the reason in *error for an unknown option or a bad value.
bool Parse(int argc, char** argv, Options& out, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    // Each option takes a value, even the yes switches, so this test comes before the name is
    // looked at: a lone --each is reported as missing its value.
    if (i + 1 >= argc) {
      *error = "missing value after " + std::string(option);
      return false;
    }
    const std::string_view value = argv[++i];
    // With the value all this branch is skipped, and the last test below lets the option through
    // with the list left as it is.
    if (option == "--levels" && value != "all") {
      // The named levels replace the default list instead of adding to it.
      out.levels.clear();
      for (const std::string& name : SplitAtCommas(value)) {
        const auto level = playtest::LevelChoice::Parse(name);
        if (!level) {
          *error = "not a level (C_L): " + name;
          return false;
        }
        out.levels.push_back(*level);
      }
    } else if (option == "--difficulties") {
      out.difficulties.clear();
      for (const std::string& name : SplitAtCommas(value)) {
        const auto difficulty = DifficultyNamed(name);
        if (!difficulty) {
          *error = "not a difficulty (EASY, MEDIUM, HARD, INSANE): " + name;
          return false;
        }
        out.difficulties.push_back(*difficulty);
      }
    } else if (option == "--seeds") {
      char* end = nullptr;
      out.firstSeed = std::strtoull(std::string(value).c_str(), &end, 10);
      out.lastSeed = *end == '-' ? std::strtoull(end + 1, &end, 10) : out.firstSeed;
      if (*end != '\0' || out.firstSeed == 0 || out.lastSeed < out.firstSeed) {
        *error = "seeds are A-B with 1 <= A <= B: " + std::string(value);
        return false;
      }
    } else if (option == "--frames") {
      out.frames = std::atoll(std::string(value).c_str());
      // atoll gives 0 for text that does not start with a number, so this refuses words as well as
      // zero and negative counts.
      if (out.frames <= 0) {
        *error = "frames must be above 0: " + std::string(value);
        return false;
      }
    } else if (option == "--each") {
      // Any value other than yes, such as no, turns the switch off without an error.
      out.each = value == "yes";
    } else if (option == "--progress") {
      out.progress = value == "yes";
    } else if (option != "--levels") {
      *error = "unknown option " + std::string(option);
      return false;
    }
  }
  return true;
}

}  // namespace

// Prints one table row per level and difficulty, playing the seeds one after another. The exit
// code is 2 for a bad command line, 1 when a hero's upgrades could not be saved and 0 once the
// table is complete, whatever the win rates.
int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!Parse(argc, argv, options, &error)) {
    std::fprintf(stderr,
                 "balance: %s\nbalance [--levels all|C_L,...] [--difficulties EASY,MEDIUM,HARD] [--seeds 1-16] "
                 "[--frames N] [--each yes] [--progress yes]\n",
                 error.c_str());
    return 2;
  }
  std::printf("%s\n", balance::TableHeader().c_str());
  for (const playtest::LevelChoice& level : options.levels)
    for (ELevelType difficulty : options.difficulties) {
      balance::RowSummary row{level, difficulty, {}};
      // Both ends are included: 1-16 makes sixteen plays.
      for (uint64_t seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
        row.runs.push_back(balance::PlayOnce(level, difficulty, seed, options.frames, options.progress));
        // Ends the whole table, not just this row; PlayOnce has already printed the reason.
        if (!row.runs.back().setUp) return 1;
      }
      std::printf("%s\n", balance::TableLine(row).c_str());
      // The upgrades are worked out from level and difficulty without the seed, so the first run
      // stands for the whole row.
      if (options.progress && !row.runs.empty()) std::printf("%s\n", balance::UpgradesLine(row.runs.front()).c_str());
      if (options.each)
        for (size_t i = 0; i < row.runs.size(); ++i)
          std::printf("%s\n", balance::RunLine(options.firstSeed + i, row.runs[i]).c_str());
      // A row can take long to play, so it is pushed out at once even when the output goes to a
      // pipe or a file.
      std::fflush(stdout);
    }
  return 0;
}
