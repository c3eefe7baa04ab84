#include "playtest/playtest_runner.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/game.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/hero/player_combat.h"
#include "content/content.h"
#include "core/saves/game_constants.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_load.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_manager.h"
#include "playtest/run_trace.h"
#include "playtest/scripted_player.h"

namespace playtest {
namespace {

// Owns the level load sequence; it outlives the scenes the sequence replaces.
class LevelStarter : public engine::Component {};

void StartLevel(const LevelChoice& choice) {
  engine::GameObject* object = engine::GameObject::Create("PlaytestLevelStarter");
  engine::SceneManager::DontDestroyOnLoad(*object);
  object->AddComponent<LevelStarter>()->StartCoroutine(LevelLoad::Run(choice.chapter, choice.level));
}

// The start-up is over once it has replaced the boot scene with the menus.
bool StartUpOver() { return !engine::SceneManager::GetSceneByName(content::kBootScene).valid(); }

const char* YesNo(bool value) { return value ? "yes" : "no"; }

}  // namespace

PlaytestRunner::PlaytestRunner(app::CommandLine commandLine, bool screenshots)
    : commandLine_(std::move(commandLine)) {
  commandLine_.headless = true;
  if (commandLine_.frames < 0) commandLine_.frames = kDefaultFrames;
  if (!commandLine_.seed) commandLine_.seed = kDefaultSeed;
  // A play-test starts from a fresh installation unless it names the save folder to use.
  if (commandLine_.dataDir.empty()) {
    const auto fresh =
        std::filesystem::temp_directory_path() / ("brawler-playtest-" + std::to_string(::getpid()));
    std::filesystem::remove_all(fresh);
    commandLine_.dataDir = fresh.string();
  }
  if (!screenshots) {
    commandLine_.screenshotEvery = 0;
    commandLine_.screenshotsDir.clear();
  } else if (!commandLine_.wantsScreenshots()) {
    commandLine_.screenshotEvery = app::CommandLine::kDefaultScreenshotEvery;
    commandLine_.screenshotsDir = BRAWLER_PLAYTEST_SCREENSHOTS_DIR;
  }
}

PlaytestRunner::PlaytestRunner(const PlaytestOptions& options)
    : PlaytestRunner(options.game, options.screenshots) {
  player = options.player;
  level = options.level;
  trace = options.trace;
}

bool PlaytestRunner::Run(app::LoopStats& stats, std::string* error) {
  auto game = app::Game::Start(commandLine_, error);
  if (!game) return false;
  std::unique_ptr<ScriptedPlayer> scripted;
  if (player) scripted = std::make_unique<ScriptedPlayer>(*commandLine_.seed);
  engine::World& world = game->world();
  bool levelStarted = false;
  game->loop().beforeFrame = [this, &world, &scripted, &levelStarted](int64_t frame) {
    if (level && !levelStarted && StartUpOver()) {
      StartLevel(*level);
      levelStarted = true;
    }
    if (scripted) scripted->Play();
    if (trace && frame % engine::Screen::targetFrameRate() == 0) std::printf("%s\n", TraceLine().c_str());
    if (beforeFrame) beforeFrame(world, frame);
  };
  game->loop().quitRequested = [this, &levelStarted] { return levelStarted && LevelSettled(); };
  stats = game->Run();
  levelOutcome_.reset();
  if (level) levelOutcome_ = ReadOutcome();
  return true;
}

LevelOutcome PlaytestRunner::ReadOutcome() const {
  LevelOutcome outcome;
  const GameManager* manager = GameManager::instance.Get();
  outcome.reached =
      manager && manager->thisChapterNumber == level->chapter && manager->thisLevelNumber == level->level;
  outcome.gameOver = outcome.reached && manager->gameOver;
  outcome.completed = GameConstants::GetLevelComplete(level->chapter, level->level);
  outcome.stars = GameConstants::GetLevelStar(level->chapter, level->level);
  if (!outcome.reached) return outcome;
  outcome.heroDown = manager->player && manager->player->IsDead();
  if (const EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get()) {
    outcome.waves = static_cast<int>(waves->EnemyWaves.size());
    outcome.wave = std::min(waves->currentWave + 1, outcome.waves);
  }
  return outcome;
}

bool PlaytestRunner::LevelSettled() const { return ReadOutcome().settled(); }

std::string PlaytestRunner::Summary(const app::LoopStats& stats) {
  char line[200];
  std::snprintf(line, sizeof line,
                "playtest: %lld frames, %.3f s simulated, %.3f s real, %d screenshots, busiest frame %.2f ms",
                static_cast<long long>(stats.frames), stats.simulatedSeconds, stats.realSeconds,
                stats.screenshots, stats.busiestFrameSeconds * 1000);
  return line;
}

std::string PlaytestRunner::Summary(const LevelChoice& level, const LevelOutcome& outcome) {
  const std::string name = "level " + level.Name() + ": ";
  if (!outcome.reached) return name + "not reached";
  if (outcome.gameOver && outcome.completed)
    return name + "won (" + std::to_string(outcome.stars) + (outcome.stars == 1 ? " star)" : " stars)");
  return name + "not won (wave " + std::to_string(outcome.wave) + " of " + std::to_string(outcome.waves) +
         ", hero down: " + YesNo(outcome.heroDown) + ", game over: " + YesNo(outcome.gameOver) +
         ", completion saved: " + YesNo(outcome.completed) + ")";
}

}  // namespace playtest
