#pragma once

#include <vector>

#include "combat/enemies/enemy_tactic.h"
#include "engine/core/handle.h"
#include "engine/core/per_world.h"

namespace engine {
class GameObject;
}

// The registry of the enemies of the level in play: every enemy that has started, in start order,
// and, rebuilt on demand, those that still exist and are active.
class EnemyManager {
 public:
  using List = std::vector<engine::Handle<engine::GameObject>>;
  static inline engine::PerWorld<List> enemyList;
  static inline engine::PerWorld<List> activeEnemies;

  // Rebuilds activeEnemies from enemyList: members that exist and are active, in list order.
  static void getActiveEnemies();
  // Drops g from enemyList, then refreshes activeEnemies.
  static void RemoveEnemyFromList(engine::GameObject* g);
  static void SetEnemyTactics();
  // The attacker limit of the level's waves; 3 without a wave controller.
  static int MaxEnemyAttacking();
  // Refreshes, then gives every active enemy the tactic.
  static void ForceEnemyTactic(ENEMYTACTIC tactic);
  // Refreshes, then switches every active enemy's AI off.
  static void DisableAllEnemyAIs();
  // Refreshes, then sets every active enemy's AI switch; bosses too when includeBosses.
  static void SetAllEnemyAIs(bool enable, bool includeBosses);
  // The hero died: every enemy's AI is off and the registry is emptied.
  static void PlayerHasDied();
  // Registers again every living enemy of the scene, in creation order; the revive calls it so that
  // grabs and ground attacks find the enemies that survived the hero's death.
  static void RebuildFromScene();
  // The enemy and the first other active enemy take the ENGAGE tactic; the list is not refreshed.
  static void setAgressive(engine::GameObject* enemy);
};
