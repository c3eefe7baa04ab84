#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

// Marks the hero's start: when created it makes the saved hero there. A saved name that names no
// hero template falls back to the first default-unlocked hero of the catalogue.
class PlayerSpawnPoint : public engine::Component {
 public:
  engine::Handle<engine::GameObject> spawned;

  void Awake() override;
  // Creates the given template at the spawn point.
  engine::GameObject* loadPlayer(const std::string& templateName);
  // The hero template to make for a saved name.
  static std::string HeroTemplateFor(const std::string& savedName);
};
