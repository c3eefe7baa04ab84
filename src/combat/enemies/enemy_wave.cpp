/*
 * Shrinks a wave's enemy list, by id or by liveness, until waveComplete can turn true.
 */
#include "combat/enemies/enemy_wave.h"

#include <algorithm>

#include "engine/core/game_object.h"

void EnemyWave::RemoveEnemyFromWave(const engine::GameObject* enemy) {
  if (!enemy) return;
  const engine::ObjectId id = enemy->id();
  std::erase_if(EnemyList, [id](const engine::Handle<engine::GameObject>& h) { return h.id() == id; });
}

bool EnemyWave::RemoveMissing() {
  return std::erase_if(EnemyList, [](const engine::Handle<engine::GameObject>& h) {
           // The null test comes first because destroyPending is called through the handle.
           return !h || h->destroyPending();
         }) > 0;
}
