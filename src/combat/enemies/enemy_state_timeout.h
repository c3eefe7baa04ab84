#pragma once

#include <vector>

#include "combat/units/unit_state.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class EnemyActions;

// Ends the enemy states that something else must end: an enemy of the level that stays in one busy
// state (an attack, a hit, a throw, a pick-up, a landing, a stand-up ...) for longer than `limit`
// seconds of game time, because the call that should have ended it never came, is made ready (back to
// idle) and the fault is logged. Idle, walking, defending, being held, lying dead and the knockdown's
// flight (which has its own limit) are left alone.
class EnemyStateTimeout : public engine::Component {
 public:
  float limit = 10;

  void FixedUpdate() override;
  // Whether a state is one that must end by itself.
  static bool MustEnd(UNITSTATE state);

 private:
  struct Watched {
    engine::Handle<EnemyActions> enemy;
    UNITSTATE state = UNITSTATE::IDLE;
    double since = 0;
  };
  Watched& Watch(EnemyActions& enemy, double now);

  std::vector<Watched> watched_;
};
