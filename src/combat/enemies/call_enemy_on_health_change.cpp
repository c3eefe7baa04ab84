/*
 * Watches a boss's hit points and calls its helpers once. Start switches both lists off, and
 * CallEnemies switches them on and starts the WalkBack coroutine. Until walkedBack is set that
 * coroutine moves the boss; from then on Wait holds it at waitingpos each frame while enemies has
 * live entries.
 */
#include "combat/enemies/call_enemy_on_health_change.h"

#include <algorithm>

#include "combat/enemies/enemy_actions.h"
#include "combat/units/health_system.h"
#include "combat/units/unit_animator.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace {
void SetAllActive(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
  for (const auto& handle : objects)
    if (engine::GameObject* object = handle.Get()) object->SetActive(active);
}
}  // namespace

void CallEnemyOnHealthChange::Awake() {
  if (!healthSys) healthSys = GetComponent<HealthSystem>();
}

void CallEnemyOnHealthChange::Start() {
  SetAllActive(enemiesToCall, false);
  SetAllActive(enemies, false);
}

void CallEnemyOnHealthChange::Update() {
  if (!enemiesCalled) {
    const HealthSystem* health = healthSys.Get();
    // A boss struck dead from above the threshold calls nobody.
    if (health && health->CurrentHp <= callEnemiesAtHealth && !health->isDead()) CallEnemies();
    return;
  }
  if (waiting) Wait();
}

void CallEnemyOnHealthChange::CallEnemies() {
  SetAllActive(enemiesToCall, true);
  SetAllActive(enemies, true);
  // enemiesCalled is never cleared here, so healing and falling below the threshold again calls
  // nobody.
  enemiesCalled = waiting = true;
  StartCoroutine(WalkBack(waitingpos, 3), "WalkBack");
}

void CallEnemyOnHealthChange::Wait() {
  if (walkedBack) transform().SetPosition(waitingpos);
  // Only enemies is counted; enemiesToCall does not prolong the wait.
  std::erase_if(enemies, [](const engine::Handle<engine::GameObject>& e) { return !e; });
  if (enemies.empty()) waiting = false;
}

engine::Routine CallEnemyOnHealthChange::WalkBack(engine::Vector3 to, float seconds) {
  co_await engine::WaitForSeconds{2};
  if (const auto* body = GetComponent<EnemyActions>(); body && body->enemyState == UNITSTATE::KNOCKDOWNGROUNDED)
    co_await engine::WaitForSeconds{2};
  // Read after the pauses, so the walk starts from wherever the boss then stands.
  const engine::Vector3 from = transform().position();
  float elapsed = 0;
  while (elapsed < seconds) {
    if (const auto* body = GetComponent<EnemyActions>())
      if (UnitAnimator* animator = body->animator.Get()) animator->SetAnimatorFloat("MovementSpeed", -0.4f);
    // Even in time: with seconds at 3, the boss is halfway after 1.5 s.
    transform().SetPosition(engine::Vector3::Lerp(from, to, elapsed / seconds));
    co_await engine::NextFrame{};
    elapsed += engine::Time::DeltaTime();
  }
  // The loop's last step falls short of the end, so the exact position is set here.
  transform().SetPosition(to);
  walkedBack = true;
}
