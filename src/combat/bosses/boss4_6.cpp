/*
 * Adds a repeating spin attack to a body that otherwise fights by itself. StartSpinAttack runs
 * Cycle, which steps through the spin while SinkAndRise moves the boss under the floor and up
 * again in parallel; Update turns the figure meanwhile. spinAhead_ covers wind-up and spin,
 * spinning_ the spin alone, and sunk_ the time off the floor, so an interruption knows what to
 * undo. EndSpin gives the fight back to the body, and StandOnTheFloor repairs height and physics
 * after a death or a switch-off.
 */
#include "combat/bosses/boss4_6.h"

#include "combat/enemies/enemy_ai.h"
#include "combat/units/health_system.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/quaternion.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"

void Boss4_6::RegisterMethods(engine::MethodTable& m) {
  m.Add("StartSpinAttack", &Boss4_6::StartSpinAttack);
  m.Add("Unstunned", &Boss4_6::Unstunned);
}

void Boss4_6::Start() {
  if (!myEnemy) myEnemy = GetComponent<EnemyAI>();
  if (!health) health = GetComponent<HealthSystem>();
  started_ = true;
  Invoke("StartSpinAttack", kFirstCycle);
}

void Boss4_6::OnEnable() {
  // An enable that comes before Start queues nothing, so the first cycle is not asked for twice.
  if (started_) Invoke("StartSpinAttack", kFirstCycle);
}

void Boss4_6::Update() {
  const HealthSystem* hp = health.Get();
  if (hp && hp->CurrentHp <= 0) {
    StopAllCoroutines();
    CancelInvoke();
    // This clears spinAhead_ before the script is switched off, so OnDisable does not go through
    // EndSpin and send a dead body back into the fight.
    StandOnTheFloor();
    SetEnabled(false);
    return;
  }
  if (!spinning_) return;
  // The turn follows the frame time: at 60 frames a second it is 360 * 2 / 60 = 12 degrees a
  // frame.
  if (engine::GameObject* turned = figure.Get())
    turned->transform().SetLocalRotation(turned->transform().localRotation() *
                                         engine::Quaternion::Euler(0, 360 * kTurnsPerSecond * engine::Time::DeltaTime(), 0));
}

void Boss4_6::OnDisable() {
  StopAllCoroutines();
  // Only the next cycle is cancelled. A pending Unstunned has to stay, or the animator would keep
  // its Stunned flag.
  CancelInvoke("StartSpinAttack");
  if (spinAhead_) EndSpin();
  StandOnTheFloor();
}

void Boss4_6::StartSpinAttack() {
  StopCoroutine(spin_);
  spin_ = StartCoroutine(Cycle(), "Cycle");
}

void Boss4_6::Unstunned() {
  if (EnemyAI* ai = myEnemy.Get())
    if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorBool("Stunned", false);
}

// One cycle takes 2 s of calm, 0.5 s of wind-up, 8 s of spin and 2 s of pause, 12.5 s in all, and
// then starts the next.
engine::Routine Boss4_6::Cycle() {
  co_await engine::WaitForSeconds{kCalmBefore};
  EnemyAI* ai = myEnemy.Get();
  if (!ai) co_return;
  engine::Log::Info("should start spin attack");
  // Set before the body is changed, so a switch-off during the wind-up already runs EndSpin and
  // takes back invincibility and reach.
  spinAhead_ = true;
  ai->isInvincible = true;
  ai->attackRangeDistance = kSpinReach;
  if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorTrigger("StartAxeSpin");
  co_await engine::WaitForSeconds{kWindUp};
  StartSpin();
  // 16 steps of 0.5 s make 8 s, as long as SinkAndRise needs with 2 + 3 + 3. Change them together:
  // SpinStep makes the body kinematic, EndSpin does not release it, and a step after the rise
  // would leave it so.
  for (int step = 0; step < kSpinSteps; ++step) {
    SpinStep(step);
    co_await engine::WaitForSeconds{kSpinStep};
  }
  EndSpin();
  co_await engine::WaitForSeconds{kPauseAfterSpin};
  StartSpinAttack();
}

void Boss4_6::StartSpin() {
  EnemyAI* ai = myEnemy.Get();
  if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorBool("AxeSpin", true);
  // While it spins the body leaves it to this script: no walking, no turning, no blows of its own.
  ai->triggered = false;
  ai->SetVelocity(engine::Vector3::zero());
  ai->axeStuck = false;
  ai->spinningBoss = true;
  spinning_ = true;
  StartCoroutine(SinkAndRise(kSinkSeconds), "SinkAndRise");
  // SinkAndRise detached the whirl in the spin before, so it is hung on the boss again here. It is
  // shown only from the second step on.
  if (engine::GameObject* whirl = spinParticles.Get()) {
    whirl->transform().SetParent(&transform(), false);
    whirl->transform().SetLocalPosition(engine::Vector3::zero());
  }
}

// Sets the body's state anew each half second and strikes if the blades are high enough. Sinking
// from 0, the boss is at -0.67 at 2.5 s and still strikes, but at 3 s it is at -1.33 and does not.
// On the way up only the last step, at 7.5 s and about -0.42, strikes again.
void Boss4_6::SpinStep(int step) {
  EnemyAI* ai = myEnemy.Get();
  if (!ai) return;
  if (auto* rb = ai->rb.Get()) rb->isKinematic = true;
  ai->enemyState = UNITSTATE::ATTACK;
  if (UnitAnimator* anim = ai->animator.Get()) anim->SetAnimatorBool("AxeSpin", true);
  ai->axeStuck = false;
  ai->lastAttackTime = ai->Now();
  // The spin's blow is its first blow made to strike all round it; the blow itself stays as it is.
  DamageObject whirl = ai->AttackList.empty() ? DamageObject(ai->punchDamage, nullptr) : ai->AttackList.front();
  whirl.inflictor = &gameObject();
  whirl.CollSize = kSpinHitSize;
  whirl.collDistance = 0;
  whirl.DefenceOverride = true;
  whirl.knockDown = true;
  ai->lastAttack = whirl;
  if (auto* agent = ai->agent.Get()) agent->SetEnabled(false);
  ai->SetVelocity(engine::Vector3::zero());
  if (engine::GameObject* particles = spinParticles.Get(); particles && step > 0) particles->SetActive(true);
  // Under the floor its blades strike nothing; coming up under the hero they do again.
  if (transform().position().y > -kBladesReach) ai->CheckForHit();
}

void Boss4_6::EndSpin() {
  spinning_ = spinAhead_ = false;
  EnemyAI* ai = myEnemy.Get();
  if (!ai) return;
  ai->attackRangeDistance = kReach;
  ai->SetVelocity(engine::Vector3::zero());
  if (engine::GameObject* whirl = spinParticles.Get()) whirl->SetActive(false);
  ai->isInvincible = false;
  ai->spinningBoss = false;
  // The body takes up the fight again once the spin is over.
  ai->triggered = true;
  ai->Ready();
  // Update leaves the figure at whatever angle it had reached, so it is set straight here.
  if (engine::GameObject* turned = figure.Get()) turned->transform().SetLocalRotation(engine::Quaternion::identity());
  if (UnitAnimator* anim = ai->animator.Get()) {
    anim->SetAnimatorBool("Stunned", true);
    anim->SetAnimatorBool("AxeSpin", false);
    // A spin ended during its wind-up may leave this trigger waiting, and it could start the
    // animation later.
    anim->RemoveTriggerNow("StartAxeSpin");
  }
  Invoke("Unstunned", kStunned);
}

engine::Routine Boss4_6::SinkAndRise(float seconds) {
  co_await engine::WaitForSeconds{kSinkAfter};
  const engine::Vector3 from = transform().position();
  // Set before the first move, so that StandOnTheFloor lifts the boss wherever the routine is
  // stopped.
  sunk_ = true;
  const engine::RoutineHandle down = StartCoroutine(MoveBody(from, from + engine::Vector3{0, -kSinkDepth, 0}, seconds), "MoveBody");
  co_await down;
  // The whirl stays at floor height where the boss went down, instead of following it underground.
  if (engine::GameObject* whirl = spinParticles.Get()) {
    whirl->transform().SetParent(nullptr);
    const engine::Vector3 at = transform().position();
    whirl->transform().SetPosition({at.x, 0, at.z});
  }
  // The hero's place is read once, when the boss is fully down, so a hero who keeps moving during
  // the 3 s rise can get clear. With no hero it comes up where it sank.
  const engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  const engine::Vector3 under = hero ? hero->transform().position() : from;
  const engine::RoutineHandle up = StartCoroutine(MoveBody({under.x, -kSinkDepth, under.z}, {under.x, kRiseTo, under.z}, seconds), "MoveBody");
  co_await up;
  sunk_ = false;
  if (EnemyAI* ai = myEnemy.Get())
    if (auto* rb = ai->rb.Get()) rb->isKinematic = false;
}

engine::Routine Boss4_6::MoveBody(engine::Vector3 from, engine::Vector3 to, float seconds) {
  const double start = engine::Time::GameTime();
  for (double t = 0; t < seconds; t = engine::Time::GameTime() - start) {
    transform().SetPosition(engine::Vector3::Lerp(from, to, static_cast<float>(t) / seconds));
    co_await engine::WaitForEndOfFrame{};
  }
  // The loop stops short of the end, so the exact target is set here. With zero seconds the loop
  // is skipped, and so is its division.
  transform().SetPosition(to);
}

// Can be called at any time: height is corrected only when sunk, but the body is released in any
// case, since the spin makes it kinematic before it sinks.
void Boss4_6::StandOnTheFloor() {
  spinning_ = spinAhead_ = false;
  EnemyAI* ai = myEnemy.Get();
  if (sunk_) {
    const engine::Vector3 at = transform().position();
    transform().SetPosition({at.x, kRiseTo, at.z});
    sunk_ = false;
  }
  if (ai)
    if (auto* rb = ai->rb.Get()) rb->isKinematic = false;
}
