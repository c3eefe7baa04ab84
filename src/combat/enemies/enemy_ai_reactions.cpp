#include "combat/camera/cam_shake.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/units/health_system.h"
#include "combat/hero/player_combat.h"
#include "combat/units/physics_layers.h"
#include "combat/weapons/projectile.h"
#include "combat/units/unit_animator.h"
#include "core/audio/audio_manager.h"
#include "core/saves/game_constants.h"
#include "core/flow/game_manager.h"
#include "core/audio/global_audio_player.h"
#include "core/flow/score_manager.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace {
constexpr float kKnockdownWaitLimit = 3;
// The fall is pressed down at this speed: fast enough to slam, slow enough not to pass through a floor
// within one physics step.
constexpr float kSlamSpeed = 10;
}  // namespace

void EnemyAI::Knockdown(engine::GameObject* inflictor) {
  if (isBossAI || isDead) return;
  AgentOn(false);
  AnimReset("Defend");
  StopCoroutine("KnockDownSequence");
  StartCoroutine(KnockDownSequenceAI(inflictor), "KnockDownSequence");
}

engine::Routine EnemyAI::KnockDownSequenceAI(engine::Handle<engine::GameObject> inflictor) {
  if (rb) rb->SetVelocity(engine::Vector3::zero());
  Invoke("GoToIdle", 1);
  enemyState = UNITSTATE::KNOCKDOWN;
  if (UnitAnimator* a = Anim()) a->StopAllCoroutines();
  co_await engine::WaitForFixedUpdate{};
  const int dir = !inflictor || inflictor->transform().position().x > transform().position().x ? 1 : -1;
  currentDirection = dir;
  SetAnimDirection();
  TurnToDir(dir);
  AnimTrigger("KnockDown_Up");
  if (rb) rb->SetVelocity({KnockbackForce * static_cast<float>(-dir), KnockdownUpForce * 1.2f, 0});
  co_await engine::WaitForFixedUpdate{};
  const float dt = engine::Time::FixedDeltaTime();
  float waited = 0;
  while (rb && rb->velocity().y > 0.1f && waited < kKnockdownWaitLimit) {
    co_await engine::WaitForFixedUpdate{};
    waited += dt;
  }
  AnimTrigger("KnockDown_Down");
  for (int check = 0; check < 10; ++check) {
    if (TrackGround()) continue;
    if (rb) rb->SetVelocity({0, -kSlamSpeed, 0});
    co_await engine::WaitForSeconds{0.1f};
  }
  if (rb) rb->SetVelocity(engine::Vector3::zero());
  AnimReset("JumpKick");
  AnimBool("JumpKickActive", false);
  AnimTrigger("KnockDown_End");
  while (!TrackGround() && waited < kKnockdownWaitLimit) {
    gameObject().layer = PhysicsLayers::kFallingEnemy;
    if (rb && rb->velocity().y < 0) rb->SetVelocity({0, -5, 0});
    co_await engine::WaitForFixedUpdate{};
    waited += dt;
  }
  gameObject().layer = PhysicsLayers::kEnemy;
  AnimTrigger("KnockDown_End");
  CamShake::ShakeMain(0.04f);
  if (UnitAnimator* a = Anim()) a->ShowDustEffectLand();
  const engine::Vector3 landing = rb ? rb->velocity() : engine::Vector3::zero();
  for (float t = 0; t < 1; t += 2 * engine::Time::DeltaTime()) {
    SlideStep(landing, {0, -2, 0}, t);
    co_await engine::NextFrame{};
  }
  SetVelocity(engine::Vector3::zero());
  co_await engine::WaitForSeconds{KnockdownTimeout};
  enemyState = UNITSTATE::STANDUP;
  AnimTrigger("StandUp");
  AnimReset("StandUp");
  co_await engine::WaitForSeconds{0.2f};
  enemyState = UNITSTATE::IDLE;
}

bool EnemyAI::Grabbed() {
  AgentOn(false);
  grabbed = true;
  enemyState = UNITSTATE::GRABBED;
  fixedPos = transform().position();
  AnimBool("Grabbed", true);
  return true;
}

void EnemyAI::BreakGrab() { AnimTrigger("BreakGrab"); }

void EnemyAI::LeaveGrab() {
  grabbed = false;
  enemyState = UNITSTATE::IDLE;
  AnimBool("Grabbed", false);
  BreakGrab();
}

void EnemyAI::Death() {
  if (isDead) return;
  StopEverything();
  if (deathTimerUI) deathTimerUI->SetActive(true);
  GameManager* level = GameManager::instance.Get();
  // Only a unit that was counted on screen is taken off the count, so it never goes below zero.
  if (countedForNumberOfEnemiesOnScreen && level) level->numberOfEnemiesOnScreen -= 1;
  countedForNumberOfEnemiesOnScreen = false;
  if (isBossAI && playerCombat) playerCombat->isInvincible = true;
  if (!addedScoreToCounter && level) level->CalculateMaximumPossibleScoreForLevel(1);
  addedScoreToCounter = true;
  if (isBossAI) {
    GlobalAudioPlayer::PlaySFX("BossDeath");
  } else if (AudioManager::instance) {
    AudioManager::instance->PlayOneShot(aiGender == Gender::MALE ? AudioManager::AllSounds::MALEDEATH
                                                                 : AudioManager::AllSounds::FEMALEDEATH);
  }
  if (level) {
    level->score += ScoreManager::enemyKillScore0Hits;
    level->CalculateRealtimeScore();
  }
  if (isGrounded) {
    if (rb) rb->isKinematic = true;
    if (capsule) capsule->SetEnabled(false);
  }
  if (agent) agent->speed = 0;
  AgentOn(false);
  enableAI = false;
  isDead = true;
  const bool bomber = IsType(AllEnemyTypes::SuicideBomber);
  if (!bomber) AnimBool("isDead", true);
  Move(engine::Vector3::zero(), 0);
  EnemyManager::RemoveEnemyFromList(&gameObject());
  gameObject().layer = PhysicsLayers::kDefault;
  if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED)
    StartCoroutine(GroundHit(), "GroundHit");
  else if (!bomber)
    AnimTrigger(engine::Random::Range(0, 2) == 0 ? "Death" : "Death2");
  if (UnitAnimator* a = Anim()) a->StartCoroutine(a->FlickerCoroutine(2), "FlickerCoroutine");
  enemyState = UNITSTATE::DEATH;
  DestroyUnit();
}

void EnemyAI::DestroyUnit() {
  if (OnUnitDestroy.count() > 0) OnUnitDestroy.Invoke(&gameObject());
}

void EnemyAI::CreateSuicideBomb() {
  engine::GameObject* bomb = engine::Templates::Instantiate("SuicideBomb", transform().position());
  if (bomb) {
    lastAttack = DamageObject(bulletDamage * GameConstants::curWeaponMultiplier.Get(), bomb);
    if (auto* projectile = bomb->GetComponent<Projectile>()) {
      projectile->speed = 0;
      projectile->aiDamage = lastAttack->damage;
      projectile->SetDamageAI(DamageObject(bulletDamage, bomb));
    }
    if (auto* box = bomb->GetComponent<engine::BoxCollider>()) box->size = {3, 3, 3};
  }
  engine::Destroy(&gameObject());
}
