#pragma once

#include <string_view>

#include "combat/arena.h"
#include "combat/enemies/enemy_ai.h"
#include "core/flow/game_manager.h"

namespace combat_test {

// A headless fight against enemies: the hero's arena, a started level controller (chapter 1,
// level 1) and every enemy template.
class EnemyArena : public Arena {
 public:
  explicit EnemyArena(uint64_t seed = 1);

  // An enemy made from its template at a position; it starts on the next frame.
  EnemyAI* SpawnEnemy(std::string_view character, engine::Vector3 at);
  // Spawns the enemy, runs one frame so it starts, then pins the attack reach the start draws.
  EnemyAI* SpawnStarted(std::string_view character, engine::Vector3 at, float reach = 1.4f);
  GameManager& level() { return *level_; }
  int HeroHp();

 private:
  GameManager* level_ = nullptr;
};

}  // namespace combat_test
