#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class EnemyWaveSystem;

// The gate a cleared wave's box becomes: the hero touching it starts the next wave and removes it.
class AreaColliderTrigger : public engine::Component {
 public:
  engine::Handle<EnemyWaveSystem> waveSystem;

  void OnTriggerEnter(engine::Collider& other) override;
};
