/*
 * Lists the level files, starts a chosen level and reads how it stands. StartLevel hands the load
 * to a coroutine on an object kept across scene changes and does not wait for it. ReadLevelOutcome
 * counts the level as reached once the current GameManager carries the chosen chapter and level
 * numbers; until then it fills in just the saved completion and stars.
 */
#include "playtest/level_session.h"

#include <algorithm>
#include <filesystem>

#include "combat/enemies/enemy_wave_system.h"
#include "combat/hero/player_combat.h"
#include "content/content.h"
#include "core/flow/game_manager.h"
#include "core/flow/level_load.h"
#include "core/saves/game_constants.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_manager.h"

namespace playtest {
namespace {

// Owns the level load sequence, which outlives the scenes it replaces; goes when the sequence ends.
class LevelStarter : public engine::Component {
 public:
  engine::Routine Load(LevelChoice choice) {
    engine::RoutineHandle sequence = StartCoroutine(LevelLoad::Run(choice.chapter, choice.level));
    co_await sequence;
    engine::Destroy(&gameObject());
  }
};

}  // namespace

std::vector<LevelChoice> ShippedLevels() {
  std::vector<LevelChoice> levels;
  for (const auto& entry : std::filesystem::directory_iterator(content::DataFolder() / "levels")) {
    const std::string stem = entry.path().stem().string();
    // "Level_1_3" is parsed as "1_3". Without an underscore, npos + 1 wraps to 0 and the whole
    // stem is parsed; names that do not parse are skipped.
    if (auto level = LevelChoice::Parse(stem.substr(stem.find('_') + 1))) levels.push_back(*level);
  }
  std::sort(levels.begin(), levels.end(), [](const LevelChoice& a, const LevelChoice& b) {
    return a.chapter != b.chapter ? a.chapter < b.chapter : a.level < b.level;
  });
  return levels;
}

void StartLevel(const LevelChoice& choice) {
  engine::GameObject* object = engine::GameObject::Create("PlaytestLevelStarter");
  engine::SceneManager::DontDestroyOnLoad(*object);
  LevelStarter* starter = object->AddComponent<LevelStarter>();
  starter->StartCoroutine(starter->Load(choice));
}

bool StartUpOver() { return !engine::SceneManager::GetSceneByName(content::kBootScene).valid(); }

LevelOutcome ReadLevelOutcome(const LevelChoice& choice) {
  LevelOutcome outcome;
  const GameManager* manager = GameManager::instance.Get();
  outcome.reached =
      manager && manager->thisChapterNumber == choice.chapter && manager->thisLevelNumber == choice.level;
  // Testing reached first also keeps a null manager from being dereferenced.
  outcome.gameOver = outcome.reached && manager->gameOver;
  // Saved values are read even when the level was not reached, so they can come from an earlier
  // run.
  outcome.completed = GameConstants::GetLevelComplete(choice.chapter, choice.level);
  outcome.stars = GameConstants::GetLevelStar(choice.chapter, choice.level);
  if (!outcome.reached) return outcome;
  outcome.heroDown = manager->player && manager->player->IsDead();
  outcome.revives = manager->reviveCount;
  if (const EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get()) {
    outcome.waves = static_cast<int>(waves->EnemyWaves.size());
    // currentWave counts from 0. The cap keeps the number within the total: with 5 waves, a
    // currentWave of 5 gives 5, not 6.
    outcome.wave = std::min(waves->currentWave + 1, outcome.waves);
  }
  return outcome;
}

}  // namespace playtest
