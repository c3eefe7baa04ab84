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
constexpr float kOutOfReach = Boss2_9::kCloseReach + 0.2f;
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

// The spot beside the boss on the hero's side of it, along x and in depth.
engine::Vector3 BesideSpot(const PlayerView& view, engine::Vector3 boss) {
  const float sideX = view.hero.x >= boss.x ? 1.0f : -1.0f, sideZ = view.hero.z >= boss.z ? 1.0f : -1.0f;
  return {boss.x + sideX * kBesideX, 0, boss.z + sideZ * kBesideZ};
}

// Towards the spot beside the boss without passing through its close reach: out along x first,
// then round in depth. The stick's right goes towards negative x and its up towards negative z.
bool MoveBeside(const PlayerView& view, engine::Vector3 boss, PlayerMoves& moves) {
  const engine::Vector3 spot = BesideSpot(view, boss), away = view.hero - boss;
  const float dz = spot.z - view.hero.z, dx = spot.x - view.hero.x;
  if (std::fabs(dz) > kSlack) moves.vertical = dz < 0 ? 1.0f : -1.0f;
  if (std::hypot(away.x, away.z) < kOutOfReach) {
    moves.horizontal = away.x >= 0 ? -1.0f : 1.0f;
  } else if (std::fabs(dx) > kSlack) {
    const float nearerX = std::max(0.0f, std::fabs(away.x) - kSlack);
    if (dx * away.x > 0 || std::hypot(nearerX, away.z) > kOutOfReach) moves.horizontal = dx < 0 ? 1.0f : -1.0f;
  }
  return true;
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

bool MachineGunTactics::Dodge(const PlayerView& view, PlayerMoves& moves) {
  if (OffMarks(view, moves)) return true;
  const MachineGunSight& gun = view.machineGun;
  // Open to blows whenever its gun is quiet: while it reloads, walks to its other station and calls
  // its missiles.
  return gun.present && gun.firing && MoveBeside(view, gun.position, moves);
}

}  // namespace playtest
