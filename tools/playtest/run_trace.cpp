/*
 * Puts together the trace line from the live world, reading without changing it. TraceLine joins
 * the time, the wave, the hero and the enemies, and each helper returns its own piece of text with
 * its leading spaces. A part whose object or component is absent is left out, so the line's layout
 * varies from one moment to the next.
 */
#include "playtest/run_trace.h"

#include "playtest/fixed_number.h"

#include <cstdio>
#include <limits>

#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/units/health_system.h"
#include "combat/hero/player_combat.h"
#include "combat/units/unit_state.h"
#include "combat/weapons/weapon.h"
#include "engine/core/game_object.h"
#include "engine/core/vector3.h"
#include "engine/core/world.h"

namespace playtest {
namespace {

std::string Format(const char* format, auto... values) {
  // Text beyond 95 characters is cut off, as the last place holds the terminator, so a very long
  // weapon name shortens the line without overrunning the buffer. The values go to a C variadic
  // function: strings must be passed as c_str(), and types must match the format.
  char text[96];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string Unit(const engine::GameObject& unit) {
  const engine::Vector3 at = unit.transform().position();
  // Height is left out: the pair is x along the street and z in depth.
  std::string line = " at (" + FixedNumber(at.x, 1) + ", " + FixedNumber(at.z, 1) + ")";
  if (const auto* health = unit.GetComponent<HealthSystem>())
    line += Format(" %d/%d", health->CurrentHp, health->MaxHp);
  // UnitState is preferred, and EnemyActions is asked only when there is none. The number printed
  // is the enum's underlying value, so reordering UNITSTATE changes what a trace shows.
  if (const auto* state = unit.GetComponent<UnitState>())
    line += Format(" state %d", static_cast<int>(state->currentState));
  else if (const auto* enemy = unit.GetComponent<EnemyActions>())
    line += Format(" state %d%s", static_cast<int>(enemy->enemyState), enemy->isGrounded ? "" : " airborne");
  return line;
}

std::string Armed(const engine::GameObject& hero) {
  const auto* combat = hero.GetComponent<PlayerCombat>();
  if (!combat || !combat->currentWeapon) return "";
  return Format(" with %s (%d uses)", combat->currentWeapon->weaponName.c_str(), combat->currentWeapon->timesToUse);
}

std::string Enemies(const engine::GameObject* hero) {
  int alive = 0;
  float nearestDistance = std::numeric_limits<float>::infinity();
  const engine::GameObject* nearest = nullptr;
  for (const engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    const auto* health = enemy->GetComponent<HealthSystem>();
    if (health && health->isDead()) continue;
    ++alive;
    // Without a hero there is no distance to measure, but the enemy has already been counted.
    if (!hero) continue;
    const float d = engine::Vector3::Distance(hero->transform().position(), enemy->transform().position());
    // Starting from infinity, the first enemy at a finite distance is taken; on a tie the one
    // found earlier stays.
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = enemy;
    }
  }
  // Reached with no living enemy or with no hero; the count alone is printed.
  if (!nearest) return Format("  enemies %d", alive);
  return Format("  enemies %d, nearest ", alive) + FixedNumber(nearestDistance, 1) + " off" + Unit(*nearest);
}

}  // namespace

std::string TraceLine() {
  std::string line = "t " + FixedNumber(engine::World::Current().clock().gameTime, 1) + " s";
  // currentWave counts from 0, so a value of 1 with three waves prints as "wave 2/3".
  if (const EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get())
    line += Format("  wave %d/%zu", waves->currentWave + 1, waves->EnemyWaves.size());
  const engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  if (hero) line += "  hero" + Unit(*hero) + Armed(*hero);
  return line + Enemies(hero);
}

}  // namespace playtest
