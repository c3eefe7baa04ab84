/*
 * Repeats one attack pass for as long as the boss has a target: line up in depth, throw a star,
 * then, if the hero is near enough, charge the sword, strike and dash across the arena. Update
 * starts the first pass once GetReady has made the boss IDLE and no dialog is open; after that
 * AttackPass restarts itself through StartAttack. The flags swordCharging, dashAhead and
 * isAttackRunning record how far a pass has come. OnDisable and the death branch of Update use or
 * clear them, since a stopped routine cannot tidy up after itself.
 */
#include "combat/bosses/boss3_12.h"

#include <cmath>

#include "combat/bosses/boss_hit_points.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/units/health_system.h"
#include "core/flow/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/nav/nav_mesh_agent.h"
#include "screens/story/dialog_manager.h"

namespace {
void Animate(EnemyAI& ai, const char* trigger) {
  if (UnitAnimator* anim = ai.animator.Get()) anim->SetAnimatorTrigger(trigger);
}

void AnimateBool(EnemyAI& ai, const char* name, bool on) {
  if (UnitAnimator* anim = ai.animator.Get()) anim->SetAnimatorBool(name, on);
}

}  // namespace

// Start reaches GetReady by name through Invoke, so the two strings must match.
void Boss3_12::RegisterMethods(engine::MethodTable& m) {
  m.Add("GetReady", &Boss3_12::GetReady);
  m.Add("StartAttack", &Boss3_12::StartAttack);
}

void Boss3_12::Start() {
  if (!myEnemy) myEnemy = GetComponent<EnemyAI>();
  if (!health) health = GetComponent<HealthSystem>();
  KeepNormalLook();
  SetBodyLook(normalMat);
  if (EnemyAI* ai = myEnemy.Get()) ai->currentWeapon = Star(*ai);
  if (HealthSystem* hp = health.Get())
    ApplyBossHitPoints(*hp, BossStatsFor(EnemyActions::AllEnemyTypes::Boss_3_12, CurrentHeroLevels()).hitPoints);
  Invoke("GetReady", kReadyAfter);
}

// The deathHandled_ test matters because death also uses OTHER: without it a late call could set a
// dead boss attacking again.
void Boss3_12::GetReady() {
  if (curState == allStates::OTHER && !deathHandled_) curState = allStates::IDLE;
}

// Either sign is enough, so a death that the body has already marked is handled here too.
bool Boss3_12::Dead() const {
  const HealthSystem* hp = health.Get();
  const EnemyAI* ai = myEnemy.Get();
  return (hp && hp->CurrentHp <= 0) || (ai && ai->isDead);
}

void Boss3_12::Update() {
  EnemyAI* ai = myEnemy.Get();
  if (!ai) return;
  if (Dead()) {
    if (deathHandled_) return;
    deathHandled_ = true;
    // Stopped before the flags and the look are reset, so no pass or flash under way can change
    // them again.
    StopAllCoroutines();
    CancelInvoke();
    isAttackRunning = dashAhead = swordCharging = false;
    curState = allStates::OTHER;
    SetBodyLook(normalMat);
    AnimateBool(*ai, "HoldSword", false);
    AnimateBool(*ai, "BossDash", false);
    Animate(*ai, "Death");
    ai->isInvincible = false;
    ai->Death();
    ai->isDead = true;
    return;
  }
  if (curState == allStates::IDLE && !DialogManager::instance) {
    curState = allStates::SHOOTING;
    StartAttack();
  }
}

void Boss3_12::OnDisable() {
  StopAllCoroutines();
  swordCharging = false;
  // dashAhead covers the dash charge as well as the dash, so a boss switched off in either one
  // still gets its velocity cleared and its invincibility back.
  if (dashAhead) EndDash();
  SetBodyLook(normalMat);
  if (EnemyAI* ai = myEnemy.Get()) AnimateBool(*ai, "HoldSword", false);
  // Makes Update begin a new pass once the boss is switched on again; OTHER stays, for a boss that
  // is dead or not yet ready.
  if (curState == allStates::SHOOTING) curState = allStates::IDLE;
}

// Stops the previous pass first, so two never overlap. AttackPass calls this itself, so nothing in
// a pass may depend on running after the call.
void Boss3_12::StartAttack() {
  StopCoroutine(mainC_);
  mainC_ = StartCoroutine(AttackPass(), "AttackPass");
}

engine::Routine Boss3_12::AttackPass() {
  engine::Log::Info("starting attack");
  const engine::RoutineHandle lineUp = StartCoroutine(LineUp(), "LineUp");
  co_await lineUp;
  EnemyAI* ai = myEnemy.Get();
  // Without a target the pass ends without a restart, and curState stays SHOOTING.
  if (!ai || !ai->target) co_return;
  ai->currentWeapon = Star(*ai);
  ai->ATTACK(true, "ThrowShuriken");
  PlayHere("Boss5_ThrowStars");
  co_await engine::WaitForSeconds{kAfterStar};
  if (!ai->target) co_return;
  // Too far away for the sword: the next pass begins at once, so a distant hero meets stars alone.
  if (ai->distanceToTarget.magnitude() > kChargeRange) {
    StartAttack();
    co_return;
  }
  // The sword charge: the one time it can be struck before the dash.
  if (auto* agent = ai->agent.Get()) agent->SetEnabled(false);
  // EndDash sets this back to true, so the opening reaches past the charge.
  ai->isInvincible = false;
  SetBodyLook(chargeMat);
  Animate(*ai, "StartHoldSword");
  AnimateBool(*ai, "HoldSword", true);
  swordCharging = true;
  // Not awaited: the flashing runs alongside the charge time that is waited for below.
  StartCoroutine(Flash(kChargeFlashes), "Flash");
  co_await engine::WaitForSeconds{kCharge};
  swordCharging = false;
  SetBodyLook(normalMat);
  AnimateBool(*ai, "HoldSword", false);
  ai->ATTACK(false, "SwordAttack1");
  co_await engine::WaitForSeconds{kStrikeSound};
  PlayHere("Boss5_GroundSlam");
  co_await engine::WaitForSeconds{kAfterStrike};
  SetBodyLook(chargeMat);
  dashAhead = true;
  StartCoroutine(Flash(kDashChargeFlashes), "Flash");
  Animate(*ai, "SwordBoost");
  PlayHere("Boss5_Charge");
  co_await engine::WaitForSeconds{kDashCharge};
  const engine::RoutineHandle dash = StartCoroutine(Dash(), "Dash");
  co_await dash;
  StartAttack();
}

// Lines up with the hero in depth, facing it; gives up after kChaseTimeout, and stops when the hero
// is gone.
engine::Routine Boss3_12::LineUp() {
  const double start = engine::Time::GameTime();
  EnemyAI* ai = myEnemy.Get();
  // Three things end the chase: no target, the hero within range, or the timeout. The star is
  // thrown after a timeout too.
  while (ai && ai->target && !ai->PlayerIsWithinRange() && engine::Time::GameTime() - start < kChaseTimeout) {
    FaceTarget(*ai);
    engine::Vector3 at = transform().position();
    const float heroZ = ai->target->transform().position().z;
    // Moves z alone by a share of the gap, so the boss slows as it nears the hero's depth and x
    // stays put.
    at.z = engine::Mathf::Lerp(at.z, heroZ, engine::Time::DeltaTime() * kDepthCatchUp);
    transform().SetPosition(at);
    if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorFloat("MovementSpeed", 1);
    co_await engine::WaitForSeconds{kChaseStep};
    // Fetched again because the body may have gone during the wait.
    ai = myEnemy.Get();
  }
  if (!ai) co_return;
  ai->SetVelocity(engine::Vector3::zero());
  if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorFloat("MovementSpeed", 0);
  co_await engine::WaitForSeconds{kAfterLineUp};
}

float Boss3_12::ArenaMiddle() const {
  const EnemyAI* ai = myEnemy.Get();
  return ai ? ai->lockCameraPos.x : transform().position().x;
}

engine::Routine Boss3_12::Dash() {
  EnemyAI* ai = myEnemy.Get();
  SetBodyLook(normalMat);
  Animate(*ai, "StartBossDash");
  const bool over = GameManager::instance && GameManager::instance->gameOver;
  AnimateBool(*ai, "BossDash", !over);
  PlayHere("Boss5_Charge");
  isAttackRunning = true;
  const int direction = moveRight ? -1 : 1;  // right on screen runs towards negative x
  // The goal lies on the far side of the arena's middle, not at a fixed distance from the boss, so
  // dashes do not drift off to one side.
  const float end = ArenaMiddle() + static_cast<float>(direction) * kDashHalfSpan;
  const double start = engine::Time::GameTime();
  double nextStep = start;
  auto passed = [&] { return moveRight ? transform().position().x <= end : transform().position().x >= end; };
  bool struck = false;
  // The timeout ends a dash that is held up before it reaches its goal.
  while (!passed() && engine::Time::GameTime() - start < kDashTimeout) {
    if (engine::Time::GameTime() >= nextStep) {
      // Advances from the planned time, not the current one, so late frames do not shift the beat.
      // The first strike falls on the first frame.
      nextStep += kDashStep;
      DashStrike(direction);
      struck = false;
      engine::Log::Info("Boss is attacking should damage ");
    }
    ai->SetVelocity(engine::Vector3{static_cast<float>(direction) * kDashSpeed, 0, 0});
    // One blow per step, when it runs into the hero.
    if (!struck && ai->target &&
        std::abs(ai->target->transform().position().x - transform().position().x) < kDashHitSize / 2) {
      // struck holds this to one hit check per step; DashStrike has put the blow in lastAttack
      // beforehand.
      ai->CheckForHit();
      struck = true;
    }
    co_await engine::NextFrame{};
  }
  EndDash();
}

void Boss3_12::DashStrike(int direction) {
  EnemyAI* ai = myEnemy.Get();
  Face(*ai, direction);
  ai->canPunch = true;
  ai->enemyState = UNITSTATE::ATTACK;
  ai->lastAttackTime = ai->Now();
  // A copy, so the changes below leave the AttackList entry as it was. An empty list falls back on
  // the bullet damage.
  DamageObject cut = ai->AttackList.empty() ? DamageObject(ai->bulletDamage, nullptr) : ai->AttackList.front();
  cut.inflictor = &gameObject();
  cut.CollSize = kDashHitSize;
  cut.collDistance = 0;
  cut.DefenceOverride = true;
  cut.knockDown = true;
  ai->lastAttack = cut;
}

void Boss3_12::EndDash() {
  EnemyAI* ai = myEnemy.Get();
  isAttackRunning = dashAhead = false;
  if (!ai) return;
  AnimateBool(*ai, "BossDash", false);
  ai->SetVelocity(engine::Vector3::zero());
  ai->enemyState = UNITSTATE::IDLE;
  FaceTarget(*ai);
  ai->isInvincible = true;
  // Picks the next dash from the side it stands on now, even after a dash cut short: with the
  // middle at 0, stopping at 4 gives true, and the next dash runs towards negative x.
  moveRight = transform().position().x > ArenaMiddle();
}
