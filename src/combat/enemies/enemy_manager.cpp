/*
 * Keeps the shared enemy lists in step and gives orders to groups of enemies. The active list is
 * derived data: getActiveEnemies rebuilds it from the registry, and the group orders call that
 * first, so they reach whoever is active at that moment. setAgressive instead works from the list
 * as it was last built.
 */
#include "combat/enemies/enemy_manager.h"

#include <algorithm>

#include "combat/enemies/enemy_wave_system.h"
#include "combat/units/enemy_unit.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {
// Null both when the object is gone and when it has no EnemyUnit, so callers need one check.
EnemyUnit* AIOf(const engine::Handle<engine::GameObject>& g) {
  return g ? g->GetComponent<EnemyUnit>() : nullptr;
}
}  // namespace

void EnemyManager::getActiveEnemies() {
  activeEnemies->clear();
  for (const auto& g : *enemyList)
    if (g && g->activeInHierarchy()) activeEnemies->push_back(g);
}

void EnemyManager::RemoveEnemyFromList(engine::GameObject* g) {
  const engine::ObjectId id = g ? g->id() : engine::ObjectId{};
  std::erase_if(*enemyList, [id](const engine::Handle<engine::GameObject>& h) { return h.id() == id; });
  SetEnemyTactics();
}

void EnemyManager::SetEnemyTactics() { getActiveEnemies(); }

int EnemyManager::MaxEnemyAttacking() {
  const EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get();
  return waves ? waves->MaxAttackers : 3;
}

void EnemyManager::ForceEnemyTactic(ENEMYTACTIC tactic) {
  getActiveEnemies();
  for (const auto& g : *activeEnemies)
    if (EnemyUnit* ai = AIOf(g)) ai->SetEnemyTactic(tactic);
}

void EnemyManager::DisableAllEnemyAIs() { SetAllEnemyAIs(false, true); }

void EnemyManager::SetAllEnemyAIs(bool enable, bool includeBosses) {
  getActiveEnemies();
  for (const auto& g : *activeEnemies)
    if (EnemyUnit* ai = AIOf(g); ai && (includeBosses || !ai->IsBoss())) ai->SetAIEnabled(enable);
}

void EnemyManager::PlayerHasDied() {
  // Must come before the clear: the orders reach the enemies through the registry, and an emptied
  // one would leave their AIs running.
  DisableAllEnemyAIs();
  enemyList->clear();
}

void EnemyManager::RebuildFromScene() {
  enemyList->clear();
  for (engine::GameObject* object : engine::World::Current().Objects())
    if (EnemyUnit* ai = object->GetComponent<EnemyUnit>(); ai && !ai->IsDead() && !object->destroyPending())
      enemyList->emplace_back(object);
  getActiveEnemies();
}

void EnemyManager::setAgressive(engine::GameObject* enemy) {
  if (!enemy) return;
  if (auto* ai = enemy->GetComponent<EnemyUnit>()) ai->SetEnemyTactic(ENEMYTACTIC::ENGAGE);
  for (const auto& g : *activeEnemies) {
    if (!g || g.id() == enemy->id()) continue;
    if (EnemyUnit* ai = AIOf(g)) ai->SetEnemyTactic(ENEMYTACTIC::ENGAGE);
    // Stops at the first entry that still exists and is not the enemy itself, so at most one other
    // enemy joins in.
    break;
  }
}
