/*
 * Plays one level with the scripted player and condenses the result, then formats such results as
 * table text. PlayOnce hooks into the runner twice: before each frame it prepares the save and
 * samples coins and health, and a second hook ends the run once the level is settled. The outcome
 * read after the run supplies the rest. The formatting functions work only on the stored results,
 * so they can be called at any time after the plays.
 */
#include "balance/balance_runs.h"

#include <cstdio>

#include "balance/progress_upgrades.h"

#include "combat/units/health_system.h"
#include "core/flow/game_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "playtest/playtest_runner.h"

namespace balance {

RunResult PlayOnce(const playtest::LevelChoice& level, ELevelType difficulty, uint64_t seed, int64_t frames,
                   bool progress) {
  playtest::PlaytestOptions options;
  options.level = level;
  options.player = true;
  options.screenshots = false;
  options.game.frames = frames;
  options.game.seed = seed;
  playtest::PlaytestRunner runner(options);
  RunResult result;
  // The last share of health seen. It outlives the hero object, and keeps its value in frames
  // where no hero is found.
  float health = 0;
  // Without progress the upgrades count as done from the start, so the hook never saves any.
  bool upgraded = !progress;
  std::string error;
  // The difficulty is the saved one when the level's controller starts; until then it is set again
  // each frame, so nothing in the start-up can put it back.
  runner.beforeFrame = [&](engine::World&, int64_t) {
    GameManager* manager = GameManager::instance.Get();
    if (!upgraded) {
      upgraded = true;
      // Runs once, on the first frame the hook sees. A failure is remembered in setUp, which makes
      // quitWhen end the run.
      result.setUp = SaveProgressUpgrades(level, difficulty, &result.upgrades, &error);
    }
    if (!manager) {
      GameConstants::LevelType.Set(difficulty);
      return;
    }
    // Overwritten each frame, so the value from the last frame with a manager is the one that
    // remains.
    result.coins = manager->coinsCollected;
    if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player"))
      if (const auto* hp = hero->GetComponent<HealthSystem>(); hp && hp->MaxHp > 0)
        health = static_cast<float>(hp->CurrentHp) / static_cast<float>(hp->MaxHp);
  };
  runner.quitWhen = [&] {
    const auto outcome = playtest::ReadLevelOutcome(level);
    return !result.setUp || outcome.settled();
  };
  app::LoopStats stats;
  if (!runner.Run(stats, &error) || !result.setUp) {
    std::fprintf(stderr, "balance: %s\n", error.c_str());
    return result;
  }
  const auto& outcome = runner.levelOutcome();
  // A game over alone is not a win, as a lost level ends too; the level must also be completed.
  result.won = outcome && outcome->gameOver && outcome->completed;
  // A run that leaves no outcome at all counts as out of time.
  result.outOfTime = !outcome || !outcome->settled();
  result.stars = outcome ? outcome->stars : 0;
  result.wave = outcome ? outcome->wave : 0;
  result.waves = outcome ? outcome->waves : 0;
  // A lost run reports 0 whatever was last sampled, which TableLine relies on when it averages
  // over all runs.
  result.healthLeft = result.won ? health : 0;
  return result;
}

std::string TableHeader() {
  return "level  difficulty  wins   win%  health(won)  health(all)  stars  coins  out-of-time";
}

std::string TableLine(const RowSummary& row) {
  int wins = 0, stars = 0, coins = 0, outOfTime = 0;
  float healthWon = 0;
  for (const RunResult& run : row.runs) {
    outOfTime += run.outOfTime ? 1 : 0;
    // Stars and coins are added up for wins only, so their means describe won plays.
    if (run.won) {
      ++wins;
      healthWon += run.healthLeft;
      stars += run.stars;
      coins += run.coins;
    }
  }
  // With no runs, or no wins below, the divisor becomes 1: the sums are 0 then, and the row shows
  // zeros instead of dividing by zero.
  const float runs = static_cast<float>(row.runs.empty() ? 1 : row.runs.size());
  const float won = static_cast<float>(wins ? wins : 1);
  char line[160];
  // Two wins in four runs with 0.5 and 0.7 health left give 50% won, 60% health over the wins and
  // 30% over all runs.
  std::snprintf(line, sizeof line, "%-5s  %-10s  %2d/%-2d  %4.0f  %10.0f%%  %10.0f%%  %5.1f  %5.0f  %11d",
                row.level.Name().c_str(), LevelTypeName(row.difficulty), wins, static_cast<int>(row.runs.size()),
                100.0f * static_cast<float>(wins) / runs, 100.0f * healthWon / won, 100.0f * healthWon / runs,
                static_cast<float>(stars) / won, static_cast<float>(coins) / won, outOfTime);
  return line;
}

// Health is shown only for a win; other runs name the wave they ended in, and out of time is told
// apart from lost.
std::string RunLine(uint64_t seed, const RunResult& run) {
  char line[96];
  if (run.won)
    std::snprintf(line, sizeof line, "  seed %llu: won, %.0f%% health left", static_cast<unsigned long long>(seed),
                  100.0f * run.healthLeft);
  else
    std::snprintf(line, sizeof line, "  seed %llu: %s in wave %d of %d", static_cast<unsigned long long>(seed),
                  run.outOfTime ? "out of time" : "lost", run.wave, run.waves);
  return line;
}

std::string UpgradesLine(const RunResult& run) {
  char line[96];
  std::snprintf(line, sizeof line, "  upgrades: health %d, punch %d, kick %d, %d coins left", run.upgrades.health,
                run.upgrades.punch, run.upgrades.kick, run.upgrades.coinsLeft);
  return line;
}

}  // namespace balance
