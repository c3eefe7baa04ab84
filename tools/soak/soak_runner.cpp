/*
 * Plays a list of levels back to back inside one running game and records how each play ended and
 * how much memory was in use after it. SoakRunner::Run starts the game and hooks a PlaySequence
 * into the loop's beforeFrame callback; the sequence lets the scripted player act, reads the
 * level's outcome and moves on to the next play. Results gather in the caller's SoakReport, which
 * the progress lines and the growth figure are worked out from.
 */
#include "soak/soak_runner.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/game.h"
#include "core/flow/game_manager.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "playtest/fixed_number.h"
#include "playtest/run_trace.h"
#include "playtest/scripted_player.h"

namespace soak {
namespace {

using playtest::LevelChoice;
using playtest::LevelOutcome;

// Decimal megabytes, of 1,000,000 bytes.
std::string Megabytes(uint64_t bytes) { return playtest::FixedNumber(static_cast<double>(bytes) / 1e6, 1) + " MB"; }

// Drives the plays one after another from the game loop's frame callback.
class PlaySequence {
 public:
  PlaySequence(std::vector<Play> plays, double limitSeconds, SoakReport& report)
      : plays_(std::move(plays)), limit_(limitSeconds), report_(report) {}

  // Called before every frame; false once every play is done.
  bool Frame(engine::World& world) {
    if (!started_) {
      if (!playtest::StartUpOver()) return true;
      started_ = true;
      Begin(world);
    }
    // next_ is already one past the running play, because Begin advances it. While the last play
    // runs it equals the size, so only size + 1 means that all is done, and further calls keep
    // returning false.
    if (next_ > plays_.size()) return false;
    player_->Play();
    const Play& play = plays_[next_ - 1];
    const LevelOutcome outcome = playtest::ReadLevelOutcome(play.level);
    // After a new level is asked for, the old one's GameManager may still be the current instance.
    // Its finished outcome would settle the new play at once, so nothing counts until the instance
    // has changed.
    const bool fresh = outcome.reached && GameManager::instance != previousLevel_;
    const bool won = fresh && outcome.gameOver && !outcome.heroDown;
    const bool lost = fresh && outcome.heroDown;
    // Measured in game time since Begin, so loading the level counts too. A play that is won or
    // lost in the very frame it passes the limit is not a soft lock.
    const bool stuck = world.clock().gameTime - playStart_ > limit_;
    if (!won && !lost && !stuck) return true;
    End(play, outcome, won, lost);
    previousLevel_ = GameManager::instance;
    if (next_ >= plays_.size()) {
      next_ = plays_.size() + 1;
      return false;
    }
    Begin(world);
    return true;
  }

 private:
  void Begin(engine::World& world) {
    const Play& play = plays_[next_++];
    // The world's generator is replaced before the level starts, so a play does not depend on how
    // many numbers earlier plays drew. The player is new as well, which clears its timers and held
    // buttons.
    world.SetRandom(std::make_unique<engine::SeededRandom>(play.seed));
    player_ = std::make_unique<playtest::ScriptedPlayer>(play.seed);
    playStart_ = world.clock().gameTime;
    playtest::StartLevel(play.level);
  }

  void End(const Play& play, const LevelOutcome& outcome, bool won, bool lost) {
    ++report_.plays;
    if (won) ++report_.wins;
    if (lost) ++report_.losses;
    if (!won && !lost) report_.softLocks.push_back({play, outcome, playtest::TraceLine()});
    report_.memory.push_back(SampleMemory(report_.plays));
  }

  std::vector<Play> plays_;
  double limit_;
  SoakReport& report_;
  std::unique_ptr<playtest::ScriptedPlayer> player_;
  engine::Handle<GameManager> previousLevel_;
  double playStart_ = 0;
  std::size_t next_ = 0;
  bool started_ = false;
};

}  // namespace

double SoakReport::GrowthPer100Plays() const {
  if (memory.size() < 2) return 0;
  // Skips the first plays, where memory still grows as things are loaded for the first time. With
  // 200 samples it compares play 10 with play 200 and divides by 190. The size - 2 bound keeps the
  // two samples apart, so the divisor is never zero: with 5 samples it is play 4 against play 5.
  const MemorySample& from = memory[std::min<std::size_t>(9, memory.size() - 2)];
  const MemorySample& to = memory.back();
  // Both ends must use the same measure, so one missing heap size switches both to resident size.
  // The difference is taken in doubles, as memory may also shrink.
  const bool heap = from.heapBytes > 0 && to.heapBytes > 0;
  const double grown = heap ? static_cast<double>(to.heapBytes) - static_cast<double>(from.heapBytes)
                            : static_cast<double>(to.residentBytes) - static_cast<double>(from.residentBytes);
  return grown * 100.0 / (to.plays - from.plays);
}

SoakRunner::SoakRunner(SoakOptions options) : options_(std::move(options)) {
  if (options_.levels.empty()) options_.levels = playtest::ShippedLevels();
}

std::vector<Play> SoakRunner::Plays() const {
  std::vector<Play> plays;
  for (uint64_t seed = options_.firstSeed; seed <= options_.lastSeed; ++seed)
    for (const LevelChoice& level : options_.levels) plays.push_back({level, seed});
  return plays;
}

bool SoakRunner::Run(SoakReport& report, std::string* error, std::FILE* progress) {
  app::CommandLine commandLine;
  commandLine.headless = true;
  commandLine.frames = -1;
  commandLine.seed = options_.firstSeed;
  // The process id keeps soaks running side by side out of each other's saves; the folder is
  // cleared first in case an earlier process with the same id left one behind.
  const auto saves = std::filesystem::temp_directory_path() / ("brawler-soak-" + std::to_string(::getpid()));
  std::filesystem::remove_all(saves);
  commandLine.dataDir = saves.string();
  auto game = app::Game::Start(commandLine, error);
  if (!game) return false;
  PlaySequence sequence(Plays(), options_.limitSeconds, report);
  bool more = true;
  int reported = 0;
  engine::World& world = game->world();
  // The callbacks refer to locals of this method, which therefore have to outlive game->Run().
  game->loop().beforeFrame = [&](int64_t) {
    more = sequence.Frame(world);
    if (progress && report.plays >= reported + options_.reportEvery) {
      reported = report.plays;
      std::fprintf(progress, "%s\n", ProgressLine(report).c_str());
      // Flushed so that the line is visible at once even when the output goes to a file or pipe.
      std::fflush(progress);
    }
  };
  game->loop().quitRequested = [&more] { return !more; };
  game->Run();
  // The game is let go before its data folder is deleted, so that nothing it writes while closing
  // is left behind.
  game.reset();
  std::filesystem::remove_all(saves);
  return true;
}

std::string SoakRunner::ProgressLine(const SoakReport& report) {
  std::string line = "plays " + std::to_string(report.plays) + ": wins " + std::to_string(report.wins) +
                     ", losses " + std::to_string(report.losses) + ", soft locks " +
                     std::to_string(report.softLocks.size());
  if (report.memory.empty()) return line;
  const MemorySample& now = report.memory.back();
  if (now.heapBytes > 0) line += ", heap " + Megabytes(now.heapBytes);
  return line + ", resident " + Megabytes(now.residentBytes);
}

std::string SoakRunner::SoftLockLine(const SoftLock& lock, double limitSeconds) {
  const LevelOutcome& o = lock.outcome;
  const std::string where = o.reached ? "wave " + std::to_string(o.wave) + " of " + std::to_string(o.waves) +
                                            ", hero down: " + (o.heroDown ? "yes" : "no")
                                      : "level not reached";
  return "soft lock: level " + lock.play.level.Name() + " seed " + std::to_string(lock.play.seed) + " (" + where +
         ") after " + playtest::FixedNumber(limitSeconds, 0) + " s\n  " + lock.trace;
}

MemorySample SampleMemory(int plays) {
  MemorySample sample;
  sample.plays = plays;
  const struct mallinfo2 heap = mallinfo2();
  // uordblks leaves out large blocks that malloc maps separately; hblkhd adds them.
  sample.heapBytes = heap.uordblks + heap.hblkhd;
  std::ifstream statm("/proc/self/statm");
  uint64_t pages = 0, resident = 0;
  // The second field of statm is the resident size in pages: 17,000 pages of 4096 bytes are
  // 69,632,000 bytes. If the file cannot be read, the size stays 0.
  if (statm >> pages >> resident) sample.residentBytes = resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
  return sample;
}

}  // namespace soak
