/*
 * Keeps CurrentHp between 0 and MaxHp and reports changes to listeners as a fraction. Start scales
 * enemies only, before filling their health, and announces a boss with a full bar.
 */
#include "combat/units/health_system.h"

#include "combat/units/enemy_unit.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"

void HealthSystem::Start() {
  const auto* enemy = GetComponent<EnemyUnit>();
  if (!enemy) return;
  MaxHp *= GameConstants::curHealthMultiplier.Get();
  CurrentHp = MaxHp;
  if (enemy->IsBoss() && onHealthChange.count() > 0) onHealthChange.Invoke(1.0f, &gameObject(), true);
}

void HealthSystem::SubstractHealth(int damage) {
  if (!invulnerable) {
    // Damage beyond what is left stops at 0: 5 points less 20 gives 0, and "Death" is sent.
    CurrentHp = engine::Mathf::Clamp(CurrentHp - damage, 0, MaxHp);
    if (CurrentHp == 0) gameObject().SendMessage("Death");
  }
  // Listeners are told even when an invulnerable unit lost nothing.
  SendHealthUpdateEvent();
}

void HealthSystem::AddHealth(int amount) {
  CurrentHp = engine::Mathf::Clamp(CurrentHp + amount, 0, MaxHp);
  SendHealthUpdateEvent();
}

// With 30 of 120 points left, listeners receive 0.25.
void HealthSystem::SendHealthUpdateEvent() {
  if (onHealthChange.count() == 0) return;
  // A unit made with no hit points reads as empty rather than as a division by zero.
  const float percentage =
      MaxHp > 0 ? (1.0f / static_cast<float>(MaxHp)) * static_cast<float>(CurrentHp) : 0.0f;
  const auto* enemy = GetComponent<EnemyUnit>();
  onHealthChange.Invoke(percentage, &gameObject(), enemy && enemy->IsBoss());
}
