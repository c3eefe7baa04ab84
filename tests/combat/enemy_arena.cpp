/*
 * Sets up the shared ground for enemy tests: templates are registered first, then a level
 * controller is created and marked as started, so spawned enemies find both.
 */
#include "combat/enemy_arena.h"

#include <gtest/gtest.h>

#include "combat/units/health_system.h"
#include "content/templates/enemy_content.h"
#include "content/data/enemy_names.h"
#include "engine/scene/templates.h"

namespace combat_test {

EnemyArena::EnemyArena(uint64_t seed) : Arena(seed) {
  // Registration returns its problems as a list. EXPECT is used because gtest's ASSERT macros
  // cannot return from a constructor.
  EXPECT_TRUE(content::RegisterEnemyTemplates(BRAWLER_DATA_DIR).empty());
  level_ = engine::GameObject::Create("Level")->AddComponent<GameManager>();
  level_->thisChapterNumber = 1;
  level_->gameStarted = true;
}

EnemyAI* EnemyArena::SpawnEnemy(std::string_view character, engine::Vector3 at) {
  engine::GameObject* enemy = engine::Templates::Instantiate(content::EnemyTemplateName(character), at);
  return enemy ? enemy->GetComponent<EnemyAI>() : nullptr;
}

EnemyAI* EnemyArena::SpawnStarted(std::string_view character, engine::Vector3 at, float reach) {
  EnemyAI* enemy = SpawnEnemy(character, at);
  Step();
  if (enemy) enemy->attackRangeDistance = reach;
  return enemy;
}

int EnemyArena::HeroHp() { return hero().GetComponent<HealthSystem>()->CurrentHp; }

}  // namespace combat_test
