/*
 * Only a "Player" collider counts, and the pending-destroy check keeps a second contact from
 * starting another wave before the gate is gone.
 */
#include "combat/enemies/area_collider_trigger.h"

#include "combat/enemies/enemy_wave_system.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

void AreaColliderTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || gameObject().destroyPending()) return;
  if (EnemyWaveSystem* waves = waveSystem.Get()) waves->StartNewWave();
  engine::Destroy(&gameObject());
}
