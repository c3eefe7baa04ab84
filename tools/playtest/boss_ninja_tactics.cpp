/*
 * Reads an enemy's components to answer two questions about one boss; both answers are false for
 * any other enemy.
 */
#include "playtest/boss_ninja_tactics.h"

#include "combat/bosses/boss3_6.h"
#include "combat/enemies/enemy_ai.h"
#include "engine/core/game_object.h"

namespace playtest {

bool NinjaBossGuard(const engine::GameObject& enemy) {
  const auto* boss = enemy.GetComponent<Boss3_6>();
  const auto* body = enemy.GetComponent<EnemyAI>();
  // Needs jumped to be false, so this and NinjaBossOutOfReach never hold together.
  return boss && body && !body->axeStuck && !boss->jumped;
}

bool NinjaBossOutOfReach(const engine::GameObject& enemy) {
  const auto* boss = enemy.GetComponent<Boss3_6>();
  return boss && boss->jumped;
}

}  // namespace playtest
