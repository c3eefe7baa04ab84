/*
 * Builds five difficulty levels from one base set and writes the chosen one onto an enemy. Apply
 * overwrites the attack list and defend chance of the EnemyAI and refills the HealthSystem to its
 * new maximum; if either component is missing, nothing is changed.
 */
#include "combat/enemies/enemy_difficulty.h"

#include <algorithm>

#include "combat/enemies/enemy_ai.h"
#include "combat/units/health_system.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

Difficulty Difficulty::FromBase(int health, int defendChance, const std::vector<DamageObject>& attacks) {
  // The cap comes after the raise: a base of 85 gives 85, 85, 95, 100 and 100.
  auto defend = [defendChance](int extra) { return std::min(100, defendChance + extra); };
  Difficulty d;
  d.noviceHealth = health / 2;
  d.easyHealth = health;
  // Multiplying before dividing keeps the half: a health of 75 gives 112, where 3 / 2 taken first
  // would give 75.
  d.moderateHealth = health * 3 / 2;
  d.hardHealth = health * 2;
  d.insaneHealth = health * 3;
  d.noviceDefendChance = defend(0);
  d.easyDefendChance = defend(0);
  d.moderateDefendChance = defend(10);
  d.hardDefendChance = defend(20);
  d.insaneDefendChance = defend(30);
  d.novice = d.easy = d.moderate = d.hard = d.insane = attacks;
  return d;
}

void EnemyDifficulty::Apply() {
  if (!myAI) myAI = GetComponent<EnemyAI>();
  EnemyAI* ai = myAI.Get();
  HealthSystem* health = GetComponent<HealthSystem>();
  if (!ai || !health) return;
  const Difficulty& d = difficultyLevels;
  struct Level {
    const std::vector<DamageObject>* attacks;
    int health, defend;
  };
  const Level levels[] = {{&d.novice, d.noviceHealth, d.noviceDefendChance},
                          {&d.easy, d.easyHealth, d.easyDefendChance},
                          {&d.moderate, d.moderateHealth, d.moderateDefendChance},
                          {&d.hard, d.hardHealth, d.hardDefendChance},
                          {&d.insane, d.insaneHealth, d.insaneDefendChance}};
  // The enum value is the index, so the rows above must stay in the enum's order.
  const Level& level = levels[static_cast<int>(currentDifficulty)];
  ai->AttackList = *level.attacks;
  health->MaxHp = level.health;
  ai->defendChance = static_cast<float>(level.defend);
  health->CurrentHp = health->MaxHp;
  if (useCombo)
    if (auto* animator = GetComponentInChildren<engine::Animator>(true)) animator->SetBool("UseCombo", true);
}
