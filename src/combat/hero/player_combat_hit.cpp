/*
 * Resolves the hero's blows against whatever stands in reach. CheckForHit frees the hero, then
 * StrikeTargets sweeps one box built from lastAttack, damages each unit found and passes enemies
 * to CountHit, which feeds the combo counter, rage, score and a brief pause. The flag canCountHit
 * decides whether a blow counts, and a finished check clears it. The jump kick runs apart from
 * this as a coroutine that sweeps its box every frame and counts nothing.
 */
#include <algorithm>
#include <string>

#include "combat/camera/cam_shake.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/hero/player_combat.h"
#include "combat/units/enemy_unit.h"
#include "combat/units/hit_box.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/weapon.h"
#include "core/audio/global_audio_player.h"
#include "core/flow/game_manager.h"
#include "core/flow/score_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "screens/hub/ui_manager.h"

namespace {
// The damageable unit a collider belongs to, with the object that carries it.
struct Target {
  IDamagable<DamageObject>* damagable = nullptr;
  engine::GameObject* owner = nullptr;
};

// The search goes up through the parents, so a collider on a limb resolves to its unit. The owner
// stays null when the damageable is not an engine component.
Target TargetOf(engine::Collider& collider) {
  Target t;
  t.damagable = collider.gameObject().GetComponentInParent<IDamagable<DamageObject>>();
  if (auto* component = dynamic_cast<engine::Component*>(t.damagable)) t.owner = &component->gameObject();
  return t;
}
}  // namespace

void PlayerCombat::CheckForHit() {
  if (knocked) return;
  // Scheduled before lastAttack is tested, so the hero is released even when there is no attack to
  // resolve.
  Invoke("Ready", 0.2f);
  ResetTrigger();
  playerReadyToWalk = true;
  if (!lastAttack) return;
  if (GameManager::instance) GameManager::instance->showHitEffect = true;
  bool counted = false, endedOnJump = false;
  // The result counts colliders, not units struck: touching scenery on the hit layers is enough to
  // silence the miss sound below.
  const bool found = StrikeTargets(counted, endedOnJump) > 0;
  // A counted blow on an enemy in a jump ends the check at once: the next check still counts.
  if (endedOnJump) return;
  if (currentWeapon && currentWeapon->timesToUse == 1 && !currentWeapon->weaponToSpawnOnDestroy.empty() &&
      lastAttackInput == "WeaponAttack" && animator)
    animator->SpawnProjectile(currentWeapon->weaponToSpawnOnDestroy);
  if (!found) GlobalAudioPlayer::PlaySFX("FalseAttack");
  if (currentWeapon && currentWeapon->timesToUse > 0) {
    if (!found) targetHit = false;
    // One use at most is reported per check, however many enemies the sweep counted.
    if (counted && lastAttackInput == "WeaponAttack" && targetHit && canCountHit)
      currentWeapon->onHitSomething(true);
  }
  canCountHit = false;
}

size_t PlayerCombat::StrikeTargets(bool& counted, bool& endedOnJump) {
  // Uses the direction stored with the attack, so turning round after the swing does not move the
  // box.
  const HitBox box = HitBox::For(transform().position(), lastAttackDirection, *lastAttack, hitZRange);
  const std::vector<engine::Collider*> colliders = box.Overlaps(HitLayerMask);
  std::vector<IDamagable<DamageObject>*> struck;
  for (engine::Collider* collider : colliders) {
    const Target target = TargetOf(*collider);
    // A unit with several colliders is struck once per attack.
    if (!target.damagable || std::find(struck.begin(), struck.end(), target.damagable) != struck.end())
      continue;
    struck.push_back(target.damagable);
    // The boost goes on a copy. Multiplying lastAttack itself would compound: with a multiplier of
    // 2, damage 10 would become 20, then 40 on the next unit.
    DamageObject dealt = *lastAttack;
    if (isRageOn) dealt.damage *= GameConstants::boostPowerUpMultiplier;
    target.damagable->Hit(dealt);
    targetHit = true;
    if (target.owner && target.owner->CompareTag("Enemy")) {
      const auto* enemy = target.owner->GetComponent<EnemyUnit>();
      // A counted hit on an enemy in a jump ends the check: nothing behind it is struck.
      if (canCountHit && enemy && enemy->InJump()) {
        // This enemy has already taken its damage; only CountHit is skipped, and canCountHit stays
        // set because the caller returns early.
        endedOnJump = true;
        break;
      }
      CountHit(*target.owner, static_cast<int>(struck.size()) - 1, counted);
    }
    if (rage >= GameConstants::numberOfHitsForBoost && !isRageOn) BoostUp();
  }
  return colliders.size();
}

// The sound and the spacing apply to every enemy passed in; what follows the canCountHit test runs
// only for a counting blow.
void PlayerCombat::CountHit(engine::GameObject& enemy, int index, bool& counted) {
  if (currentWeapon) GlobalAudioPlayer::PlaySFX(Weapon::HitSoundFor(currentWeapon->weaponName));
  const auto* unit = enemy.GetComponent<EnemyUnit>();
  if (allowEnemySpacing && !(unit && unit->IsBoss())) SpaceEnemy(enemy, index);
  if (!canCountHit) return;
  UpdateCounter();
  if (!isRageOn) rage += 1;
  if (GameManager* level = GameManager::instance.Get()) {
    level->score += ScoreManager::scorePerHit;
    level->CalculateRealtimeScore();
  }
  // Once every wave is done the last blows play at full speed.
  const EnemyWaveSystem* waves = EnemyWaveSystem::ins.Get();
  const bool allWavesDone = waves && waves->currentWave == static_cast<int>(waves->EnemyWaves.size());
  if (lastAttack->slowHit && !allWavesDone) HitPause(lastAttack->knockDown);
  counted = true;
}

void PlayerCombat::SpaceEnemy(engine::GameObject& enemy, int index) {
  const engine::Vector3 hero = transform().position();
  // Later targets stand farther out so they do not overlap. For a hero at x 5 facing right, index
  // 0 lands at 4.2 and index 2 at 3.6, since right is towards smaller x.
  const float offset = 0.8f + 0.3f * static_cast<float>(index);
  const float x = currentDirection == DIRECTION::Right ? hero.x - offset : hero.x + offset;
  enemy.transform().SetPosition({x, enemy.transform().position().y, hero.z});
}

void PlayerCombat::HitPause(bool knockDown) {
  // A timer left by an earlier blow would otherwise cut this pause short.
  CancelInvoke("NormalTime");
  if (hitPause_.Begin(knockDown ? 0.055f : 0.1f)) Invoke("NormalTime", knockDown ? 0.02f : 0.0175f);
}

void PlayerCombat::NormalTime() { hitPause_.End(); }

void PlayerCombat::UpdateCounter() {
  // The window slides with each hit, and the hit that opens a streak counts 0. After a long rest,
  // hits at 10.0, 11.5 and 13.6 give 0, 1 and 0.
  if (Now() < lastHitTime + 2) {
    hitCounter += 1;
    if (UIManager* hub = UIManager::instance.Get())
      hub->UpdateHitNotifications(hitCounter, currentDirection == DIRECTION::Right, "");
  } else {
    hitCounter = 0;
  }
  lastHitTime = Now();
}

engine::Routine PlayerCombat::JumpKickInProgress() {
  if (animator) animator->SetAnimatorBool("JumpKickActive", true);
  // Ids are kept, not pointers, because the list lives across frames in which a struck object may
  // be destroyed.
  std::vector<engine::ObjectId> struck;
  co_await engine::WaitForSeconds{0.1f};
  const float giveUp = Now() + kJumpKickLimit;
  while (state() == UNITSTATE::JUMPKICK && lastAttack && Now() < giveUp) {
    const HitBox box = HitBox::For(transform().position(), currentDirection, *lastAttack, hitZRange);
    for (engine::Collider* collider : box.Overlaps(HitLayerMask)) {
      const Target target = TargetOf(*collider);
      // A collider without a unit is remembered under its own object, so later frames skip it too.
      engine::GameObject* object = target.owner ? target.owner : &collider->gameObject();
      if (std::find(struck.begin(), struck.end(), object->id()) != struck.end()) continue;
      struck.push_back(object->id());
      if (!target.damagable) continue;
      DamageObject dealt = *lastAttack;
      target.damagable->Hit(dealt);
      CamShake::ShakeMain(0.1f);
    }
    co_await engine::NextFrame{};
  }
  // Still in the kick here means that time ran out or lastAttack was cleared, so the kick has to
  // be ended by hand.
  if (state() != UNITSTATE::JUMPKICK) co_return;
  engine::Log::Warning("the hero's jump kick found no ground to land on; it ends");
  EndJumpKick();
}
