/*
 * Checks the registered enemies on each physics step for one stuck in a busy state. Watch keeps
 * one record per enemy with the state last seen and when it was first seen. A change of state
 * restarts that clock, and passing the limit forces Ready.
 */
#include "combat/enemies/enemy_state_timeout.h"

#include <algorithm>

#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/clock.h"

bool EnemyStateTimeout::MustEnd(UNITSTATE state) {
  switch (state) {
    case UNITSTATE::IDLE:
    case UNITSTATE::WALK:
    case UNITSTATE::RUN:
    case UNITSTATE::DEFEND:
    case UNITSTATE::DEATH:
    case UNITSTATE::KNOCKDOWN:
    case UNITSTATE::GRABBED:
      return false;
    // A state added to the enum is timed unless it is listed above.
    default:
      return true;
  }
}

// The returned reference holds only until the next call, since adding a record may move the
// vector's storage.
EnemyStateTimeout::Watched& EnemyStateTimeout::Watch(EnemyActions& enemy, double now) {
  for (Watched& w : watched_)
    if (w.enemy.Get() == &enemy) return w;
  return watched_.emplace_back(Watched{&enemy, enemy.enemyState, now});
}

void EnemyStateTimeout::FixedUpdate() {
  const double now = engine::Time::GameTime();
  std::erase_if(watched_, [](const Watched& w) { return !w.enemy; });
  for (const engine::Handle<engine::GameObject>& handle : *EnemyManager::enemyList) {
    engine::GameObject* object = handle.Get();
    EnemyActions* enemy = object ? object->GetComponent<EnemyActions>() : nullptr;
    if (!enemy || enemy->isDead) continue;
    Watched& w = Watch(*enemy, now);
    if (w.state != enemy->enemyState) {
      w.state = enemy->enemyState;
      w.since = now;
      continue;
    }
    // With a limit of 10, a state first seen at 20 s is ended on the first step after 30 s, not at
    // 30 exactly.
    if (!MustEnd(w.state) || now - w.since <= limit) continue;
    engine::Log::Warning(engine::Str(object->name, " stayed in state ", static_cast<int>(w.state), " for ", limit,
                                     " s; made ready"));
    enemy->Ready();
    // Read again because Ready may have changed the state; restarting the clock also prevents a
    // warning on every following step.
    w.state = enemy->enemyState;
    w.since = now;
  }
}
