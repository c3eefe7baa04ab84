/*
 * Handles what is done to an enemy from outside: a knockdown, the hero's grab, death and the
 * suicide bomb. KnockdownFlight runs the knockdown through OutsideFlightBody, an adapter that
 * reads and moves the enemy it refers to. A grab is a flag and a stored position that the frame
 * update obeys until LeaveGrab clears the flag. Death settles counters and score, shuts the AI
 * down and tells the listeners, while CreateSuicideBomb swaps the enemy for a bomb.
 */
#include "combat/camera/cam_shake.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/pickups/flicker_effect.h"
#include "combat/units/health_system.h"
#include "combat/units/knockdown_flight.h"
#include "combat/units/physics_layers.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/bomb_flicker.h"
#include "combat/weapons/projectile.h"
#include "core/audio/audio_manager.h"
#include "core/audio/global_audio_player.h"
#include "core/flow/game_manager.h"
#include "core/flow/score_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/templates.h"

namespace {
// The fall is pressed down at this speed: fast enough to slam, slow enough not to pass through a floor
// within one physics step.
constexpr float kSlamSpeed = 10;
// Bounds the slam when no floor is met: if a press lasts 0.02 s, ten presses at speed 10 cover
// about 2 units.
constexpr int kSlamPresses = 10;
}  // namespace

void EnemyAI::Knockdown(engine::GameObject* inflictor) {
  if (isBossAI || isDead) return;
  AgentOn(false);
  AnimReset("Defend");
  // The old sequence is stopped by name first, so a second knockdown starts over instead of two
  // flights steering one body.
  StopCoroutine("KnockDownSequence");
  StartCoroutine(KnockDownSequenceAI(inflictor), "KnockDownSequence");
}

// Knocked from outside, an enemy is thrown by one velocity, pressed to the floor on the falling
// layer, lies KnockdownTimeout seconds and is idle 0.2 s after it starts to get up.
struct EnemyAI::OutsideFlightBody {
  // Held by reference, so a copy of this adapter acts on the same enemy, which must outlive the
  // flight.
  EnemyAI& unit;

  float X() const { return unit.transform().position().x; }
  void Begin() {
    if (unit.rb) unit.rb->SetVelocity(engine::Vector3::zero());
    unit.Invoke("GoToIdle", 1);
    // KNOCKDOWN is the one state in which the stop at the end of FixedUpdate leaves the velocity
    // alone, so the launch needs it.
    unit.enemyState = UNITSTATE::KNOCKDOWN;
    if (UnitAnimator* a = unit.Anim()) a->StopAllCoroutines();
  }
  void Face(int dir) { unit.FaceKnockdown(dir); }
  // The whole launch is one velocity, given on step 0. With dir 1, KnockbackForce 3 and
  // KnockdownUpForce 5 it is {-3, 6, 0}: against dir, with a fifth added to the lift.
  bool Launch(int dir, int step) {
    if (step > 0) return false;
    if (unit.rb)
      unit.rb->SetVelocity({unit.KnockbackForce * static_cast<float>(-dir), unit.KnockdownUpForce * 1.2f, 0});
    return true;
  }
  bool Rising() const { return unit.rb && unit.rb->velocity().y > 0.1f; }
  KnockdownFlight::TopWait Top() {
    unit.AnimTrigger("KnockDown_Down");
    return KnockdownFlight::TopWait::None;
  }
  bool PressDown(int press) {
    if (press >= kSlamPresses || unit.TrackGround()) return false;
    if (unit.rb) unit.rb->SetVelocity({0, -kSlamSpeed, 0});
    return true;
  }
  void Fall() {
    if (unit.rb) unit.rb->SetVelocity(engine::Vector3::zero());
    unit.AnimReset("JumpKick");
    unit.AnimBool("JumpKickActive", false);
    unit.AnimTrigger("KnockDown_End");
  }
  bool OnGround() { return unit.TrackGround(); }
  void FallStep() {
    // The falling layer stays on until Landed restores the enemy layer.
    unit.gameObject().layer = PhysicsLayers::kFallingEnemy;
    if (unit.rb && unit.rb->velocity().y < 0) unit.rb->SetVelocity({0, -5, 0});
  }
  void Landed() {
    unit.gameObject().layer = PhysicsLayers::kEnemy;
    unit.AnimTrigger("KnockDown_End");
    CamShake::ShakeMain(0.04f);
    if (UnitAnimator* a = unit.Anim()) a->ShowDustEffectLand();
  }
  engine::Vector3 Velocity() const { return unit.rb ? unit.rb->velocity() : engine::Vector3::zero(); }
  bool HasBody() const { return static_cast<bool>(unit.rb); }
  bool SlidesOnFrames() const { return true; }
  void Slide(engine::Vector3 landing, float t) { unit.SlideStep(landing, {0, -2, 0}, t); }
  void Rest() { unit.SetVelocity(engine::Vector3::zero()); }
  float RestSeconds() const { return unit.KnockdownTimeout; }
  void StandUp() {
    unit.enemyState = UNITSTATE::STANDUP;
    unit.AnimTrigger("StandUp");
    unit.AnimReset("StandUp");
  }
  float GetUpSeconds() const { return 0.2f; }
  // UsePath turns the agent on only in IDLE or WALK, so leaving STANDUP lets the enemy follow
  // paths again.
  void Stood() { unit.enemyState = UNITSTATE::IDLE; }
};

engine::Routine EnemyAI::KnockDownSequenceAI(engine::Handle<engine::GameObject> inflictor) {
  return KnockdownFlight::Run(OutsideFlightBody{*this}, inflictor);
}

bool EnemyAI::Grabbed() {
  AgentOn(false);
  grabbed = true;
  enemyState = UNITSTATE::GRABBED;
  // Update writes this position back each frame while grabbed is set, so it is taken at the moment
  // of the grab.
  fixedPos = transform().position();
  AnimBool("Grabbed", true);
  return true;
}

void EnemyAI::BreakGrab() { AnimTrigger("BreakGrab"); }

void EnemyAI::LeaveGrab() {
  grabbed = false;
  // The agent stays off here; UsePath or FixedUpdate can switch it on again now that the state is
  // IDLE.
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
  if (HeroUnit* hero = playerCombat.Get(); isBossAI && hero) hero->BecomeInvincible();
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
  // In the air the body stays dynamic and the capsule solid, so the corpse can drop to the floor
  // before it is frozen.
  if (isGrounded) {
    if (rb) rb->isKinematic = true;
    if (capsule) capsule->SetEnabled(false);
  }
  if (agent) agent->speed = 0;
  AgentOn(false);
  enableAI = false;
  isDead = true;
  const bool bomber = IsType(AllEnemyTypes::SuicideBomber);
  if (bomber) FlickerBombs();
  if (!bomber) AnimBool("isDead", true);
  Move(engine::Vector3::zero(), 0);
  EnemyManager::RemoveEnemyFromList(&gameObject());
  gameObject().layer = PhysicsLayers::kDefault;
  // enemyState still holds the state from before death here; setting DEATH any earlier would make
  // this test fail for an enemy on the floor.
  if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED)
    StartCoroutine(GroundHit(), "GroundHit");
  else if (!bomber)
    AnimTrigger(engine::Random::Range(0, 2) == 0 ? "Death" : "Death2");
  if (UnitAnimator* a = Anim()) a->StartCoroutine(a->FlickerCoroutine(2), "FlickerCoroutine");
  enemyState = UNITSTATE::DEATH;
  DestroyUnit();
}

void EnemyAI::FlickerBombs() {
  const std::vector<BombFlicker*> bombs = gameObject().GetComponentsInChildren<BombFlicker>();
  for (size_t i = 0; i < bombs.size() && i < 2; ++i) bombs[i]->Flicker();
  for (FlickerEffect* fuse : gameObject().GetComponentsInChildren<FlickerEffect>()) fuse->SetEnabled(true);
}

// Only tells the listeners, if there are any; the object itself is not removed here.
void EnemyAI::DestroyUnit() {
  if (OnUnitDestroy.count() > 0) OnUnitDestroy.Invoke(&gameObject());
}

void EnemyAI::CreateSuicideBomb() {
  engine::GameObject* bomb = engine::Templates::Instantiate("SuicideBomb", transform().position());
  if (bomb) {
    lastAttack = DamageObject(bulletDamage * GameConstants::curWeaponMultiplier.Get(), bomb);
    if (auto* projectile = bomb->GetComponent<Projectile>()) {
      // Zero speed leaves the bomb where the enemy stood.
      projectile->speed = 0;
      projectile->aiDamage = lastAttack->damage;
      projectile->SetDamageAI(DamageObject(bulletDamage, bomb));
    }
    if (auto* box = bomb->GetComponent<engine::BoxCollider>()) box->size = {3, 3, 3};
  }
  // The enemy is removed even if no bomb could be made.
  engine::Destroy(&gameObject());
}
