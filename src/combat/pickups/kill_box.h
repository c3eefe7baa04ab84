#pragma once

#include "engine/core/component.h"

// A volume nothing leaves alive: a fighter that enters it dies (its own death handling runs, so a
// wave it belonged to still advances), a pooled object goes back to its pool and anything else is
// destroyed. With a restart flag the level starts again through the level load sequence.
class KillBox : public engine::Component {
 public:
  bool RestartOnPlayerKill = false;
  bool RestartOnEnemyKill = false;

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Restart();
  bool restarting_ = false;
};
