#include "playtest/boss_machine_gun_tactics.h"

#include <algorithm>
#include <cmath>

#include "combat/bosses/boss2_9.h"
#include "combat/enemies/enemy_ai.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace playtest {
namespace {

// Beside it in depth: out of its sweep (at most 50 degrees off its facing) and of its close blows.
constexpr float kBesideX = 0.6f;
constexpr float kBesideZ = Boss2_9::kCloseReach + 0.25f;
constexpr float kSlack = 0.25f;
constexpr float kMarkClearance = Boss2_9::kMissileBox / 2 + 0.6f;  // from a marked spot, along x or z

// Steps away from a marked missile spot the hero stands on; true while it does.
bool OffMarks(const PlayerView& view, PlayerMoves& moves) {
  for (const engine::Vector3& mark : view.machineGun.marks) {
    const engine::Vector3 away = view.hero - mark;
    if (std::max(std::fabs(away.x), std::fabs(away.z)) >= kMarkClearance) continue;
    // Out along the shorter way; the stick's right goes towards negative x and its up towards negative z.
    if (std::fabs(away.x) >= std::fabs(away.z))
      moves.horizontal = away.x >= 0 ? -1.0f : 1.0f;
    else
      moves.vertical = away.z >= 0 ? -1.0f : 1.0f;
    return true;
  }
  return false;
}

}  // namespace

MachineGunSight LookAtMachineGun() {
  MachineGunSight sight;
  for (const engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    const auto* body = enemy->GetComponent<EnemyAI>();
    const UnitAnimator* look = body ? body->animator.Get() : nullptr;
    if (!enemy->GetComponent<Boss2_9>() || !look) continue;
    sight = {true, enemy->transform().position(), look->GetAnimatorBool("ShootingMG"), {}};
  }
  for (const engine::GameObject* object : engine::World::Current().Objects())
    if (object->GetComponent<Boss_2_9_MissileSpots>() && object->activeInHierarchy())
      sight.marks.push_back(object->transform().position());
  return sight;
}

bool DodgeMachineGun(const PlayerView& view, PlayerMoves& moves) {
  if (OffMarks(view, moves)) return true;
  const MachineGunSight& gun = view.machineGun;
  // It is open to blows whenever its gun is quiet: while it reloads, walks to its other station and
  // calls its missiles.
  if (!gun.present || !gun.firing) return false;
  const engine::Vector3 at = gun.position;
  const float sideX = view.hero.x >= at.x ? 1.0f : -1.0f, sideZ = view.hero.z >= at.z ? 1.0f : -1.0f;
  const float dx = at.x + sideX * kBesideX - view.hero.x, dz = at.z + sideZ * kBesideZ - view.hero.z;
  // The stick's right goes towards negative x and its up towards negative z.
  if (std::fabs(dx) > kSlack) moves.horizontal = dx < 0 ? 1.0f : -1.0f;
  if (std::fabs(dz) > kSlack) moves.vertical = dz < 0 ? 1.0f : -1.0f;
  return true;
}

}  // namespace playtest
