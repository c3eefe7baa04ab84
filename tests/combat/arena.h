#pragma once

#include <memory>
#include <string>

#include "combat/hero/player_combat.h"
#include "combat/hero/player_movement.h"
#include "content/sandbox/sandbox_target.h"
#include "engine/core/game_object.h"
#include "support/test_world.h"

namespace engine {
class ScriptedInput;
}

namespace combat_test {

// A headless fight: real physics and animation, a floor, the input hub on the touch path, scripted
// input and the catalogue's hero templates.
class Arena {
 public:
  explicit Arena(uint64_t seed = 1);

  engine::World& world() { return t.world(); }
  engine::ScriptedInput& script() { return *script_; }
  // The frame the next Step will sample, for scripting input.
  int64_t frame() const;

  // The first hero of the catalogue at a position, facing right on screen.
  engine::GameObject* SpawnHero(engine::Vector3 at = {0, 0, 0});
  // A target tagged "Enemy" on the enemy layer with a box collider (and hit points when hp > 0).
  SandboxTarget* SpawnTarget(engine::Vector3 at, int hp = 0);
  PlayerCombat& combat() { return *hero_->GetComponent<PlayerCombat>(); }
  PlayerMovement& movement() { return *hero_->GetComponent<PlayerMovement>(); }
  engine::GameObject& hero() { return *hero_; }
  // Sends an action through the hub, as an on-screen button would.
  void Press(const std::string& action);
  void Release(const std::string& action);

  void Step(int frames = 1) { t.Step(frames, kFrame); }
  void StepSeconds(double seconds) { t.StepSeconds(seconds, kFrame); }
  // Number of live objects with that name.
  int Count(const std::string& name);

  static constexpr float kFrame = 1.0f / 50.0f;  // one physics step per frame
  testing_support::TestWorld t;

 private:
  engine::ScriptedInput* script_ = nullptr;
  engine::GameObject* hero_ = nullptr;
  std::string heroTemplate_;
};

}  // namespace combat_test
