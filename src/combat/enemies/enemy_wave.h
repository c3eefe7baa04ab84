#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

// One wave of a level: its area box (the camera's area while it plays, then the gate to the next
// wave) and its enemies, in slots the spawners fill by rank.
struct EnemyWave {
  std::string WaveName = "Wave";
  engine::Handle<engine::GameObject> AreaCollider;
  std::vector<engine::Handle<engine::GameObject>> EnemyList;

  // No enemy is listed.
  bool waveComplete() const { return EnemyList.empty(); }
  // Removes the object when it is listed.
  void RemoveEnemyFromWave(const engine::GameObject* enemy);
  // Removes the entries whose object no longer exists or is being destroyed; true when any was removed.
  bool RemoveMissing();
};
