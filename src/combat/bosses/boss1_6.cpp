/*
 * Runs the axe boss as a layer over its EnemyAI body. Update makes it swing on its own timer while
 * alive and cleans up once when it dies. ShowTimer opens the charge, and delayed calls then carry
 * it through the slam, the end of the charge and the axe coming free. The flags isCharging and
 * axeInHand hold the swings back during that sequence, so each step must restore what an earlier
 * one changed.
 */
#include "combat/bosses/boss1_6.h"

#include "combat/bosses/boss_hit_points.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/units/combos.h"
#include "combat/units/health_system.h"
#include "combat/weapons/area_damage.h"
#include "core/audio/global_audio_player.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"

namespace {
void PlayNamed(const char* sound, engine::Vector3 at) { GlobalAudioPlayer::PlaySFXAtPosition(sound, at); }
}  // namespace

// Invoke below schedules ShowAreaDamage, StopCharging and RemoveStuckAxe by these strings, so a
// rename has to be made in both places.
void Boss1_6::RegisterMethods(engine::MethodTable& m) {
  m.Add("ShowTimer", &Boss1_6::ShowTimer);
  m.Add("SpawnEffectInvoke", &Boss1_6::SpawnEffectInvoke);
  m.Add("SpawnStuckEffect", &Boss1_6::SpawnStuckEffect);
  m.Add("ShowAreaDamage", &Boss1_6::ShowAreaDamage);
  m.Add("StopCharging", &Boss1_6::StopCharging);
  m.Add("RemoveStuckAxe", &Boss1_6::RemoveStuckAxe);
}

void Boss1_6::Start() {
  if (!myEnemy) myEnemy = GetComponent<EnemyAI>();
  health_ = GetComponent<HealthSystem>();
  KeepNormalLook();
  const BossStats stats = BossStatsFor(EnemyActions::AllEnemyTypes::Boss_1_6, CurrentHeroLevels());
  bossDamage = stats.damage;
  if (HealthSystem* hp = health_.Get()) ApplyBossHitPoints(*hp, stats.hitPoints);
  // Every blow of the body deals the boss's damage.
  if (Combos* chains = GetComponent<Combos>())
    for (ComboSet& chain : chains->combos)
      for (DamageObject& step : chain.combo) step.damage = bossDamage;
  if (EnemyAI* ai = myEnemy.Get()) {
    for (DamageObject& step : ai->AttackList) step.damage = bossDamage;
    ai->punchDamage = ai->kickDamage = bossDamage;  // what its hit check deals
  }
}

bool Boss1_6::Dead() const {
  const HealthSystem* hp = health_.Get();
  const EnemyAI* ai = myEnemy.Get();
  return (hp && hp->CurrentHp <= 0) || (ai && ai->isDead);
}

void Boss1_6::Update() {
  if (!Dead()) return Swing();
  if (deathHandled_) return;
  deathHandled_ = true;
  // Drops the pending slam, charge end and axe release, so a boss killed during its charge does
  // not slam afterwards. The cancelled steps would have cleared isCharging and the invincibility,
  // which is why both are reset by hand here.
  CancelInvoke();
  StopAllCoroutines();
  isCharging = false;
  curState = allStates::OTHER;
  if (AreaDamage* zone = areaDamage.Get()) zone->Disable();
  if (EnemyAI* ai = myEnemy.Get()) ai->isInvincible = false;
  // Stopping the coroutines can cut the flash off in the middle, so the normal look is put back.
  SetBodyLook(normalMat);
}

// The body's own attacks wait for a pause in the hero's blows; this boss swings through them.
void Boss1_6::Swing() {
  EnemyAI* ai = myEnemy.Get();
  const float now = engine::Time::GameTime();
  // After a swing at game time 10 the next comes no earlier than 14. As lastSwing_ starts at 0,
  // the first one waits for game time 4.
  if (!ai || !ai->enableAI || !ai->triggered || !axeInHand || isCharging || now - lastSwing_ < kSwingInterval)
    return;
  if (ai->range != RANGE::ATTACKRANGE || ai->enemyState == UNITSTATE::ATTACK) return;
  lastSwing_ = now;
  // A stand-ready call left pending would cut the swing short.
  if (UnitAnimator* anim = ai->animator.Get()) anim->RemoveTriggerNow("Idle");
  ai->ATTACK(false, "");
}

void Boss1_6::ShowTimer() {
  EnemyAI* ai = myEnemy.Get();
  if (isCharging || !ai || Dead()) return;
  if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorBool("AxeStuck", true);
  PlayNamed("Boss1_Charge", transform().position());
  ai->isInvincible = true;
  ai->axeStuck = true;
  axeInHand = false;
  isCharging = true;
  StartCoroutine(Flash(kFlashSteps), "Flash");
  // For a charge opened at 0 s, the slam comes at 1.5, isCharging clears at 2 and the axe is free
  // at 6.5. From 2 to 6.5 it is axeInHand that keeps Swing from attacking.
  Invoke("ShowAreaDamage", kSlamDelay);
  Invoke("StopCharging", kChargeEnd);
}

void Boss1_6::SpawnEffectInvoke() {
  engine::GameObject* point = stuckEffectSpawnPoint.Get();
  if (!point || stuckEffect.empty()) return;
  engine::Templates::Instantiate(stuckEffect, point->transform().position(), point->transform().rotation());
}

void Boss1_6::ShowAreaDamage() {
  if (Dead()) return;
  if (AreaDamage* zone = areaDamage.Get()) {
    // The zone is placed where the boss stands at the moment of the slam, not where the charge
    // began.
    zone->transform().SetPosition(transform().position());
    zone->SpawnAreaDamage(bossDamage);
  }
  if (EnemyAI* ai = myEnemy.Get()) ai->isInvincible = false;
  PlayNamed("Boss1_GroundSlam", transform().position());
  Invoke("RemoveStuckAxe", kAxeStuckAfterSlam);
}

void Boss1_6::StopCharging() {
  // Swing refuses to start while the body is in ATTACK, so the state is reset for later swings.
  if (EnemyAI* ai = myEnemy.Get()) ai->enemyState = UNITSTATE::IDLE;
  isCharging = false;
}

void Boss1_6::RemoveStuckAxe() {
  // Set before the body is looked up, so the flag comes back even if the body is gone.
  axeInHand = true;
  EnemyAI* ai = myEnemy.Get();
  if (!ai) return;
  ai->axeStuck = false;
  if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorBool("AxeStuck", false);
}
