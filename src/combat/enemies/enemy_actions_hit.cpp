/*
 * Turns a blow on an enemy into its reaction. Hit filters the blow, makes an armed regular enemy
 * drop its weapon first, rolls for a defence and takes damage, then chooses a ground hit, a
 * knockdown flight or a short push. enemyState decides both what is accepted and what follows.
 * Several reactions finish through a delayed Ready, so older timers and routines have to be
 * cancelled before a new reaction starts.
 */
#include <algorithm>

#include "combat/camera/cam_shake.h"
#include "combat/camera/cam_slow_motion_delay.h"
#include "combat/enemies/enemy_actions.h"
#include "combat/enemies/enemy_manager.h"
#include "combat/units/health_system.h"
#include "combat/units/knockdown_flight.h"
#include "combat/units/physics_layers.h"
#include "combat/units/unit_animator.h"
#include "combat/weapons/weapon.h"
#include "core/audio/audio_manager.h"
#include "core/audio/global_audio_player.h"
#include "core/flow/game_manager.h"
#include "core/flow/object_pool.h"
#include "core/saves/game_constants.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "screens/hub/ui_manager.h"

namespace {

// Fallback for a unit without playerCombat: the first active hero in world order, or null.
HeroUnit* FindHero() {
  for (engine::GameObject* object : engine::World::Current().Objects())
    if (auto* combat = object->GetComponent<HeroUnit>(); combat && object->activeInHierarchy()) return combat;
  return nullptr;
}
}  // namespace

void EnemyActions::ShowHitEffectAtPosition(engine::Vector3 position) {
  if (!ObjectPool::instance) return;
  if (engine::GameObject* effect = ObjectPool::instance->InstantiateHitEffectFromPool()) {
    effect->transform().SetPosition(position);
    effect->transform().SetRotation(engine::Quaternion::identity());
  }
}

// An armed regular enemy takes a blow in two passes: the first drops the weapon and repeats the
// blow 0.1 s later, the second finds the hand empty and goes on to the damage. A cut throw is
// taken back first so that its weapon is dropped too.
void EnemyActions::Hit(DamageObject& d) {
  if (isInvincible || !Contains(HitableStates, enemyState)) return;
  TakeBackCutThrow();
  // A boss that shrugs off blows swings on through them: its blow still lands and ends on time.
  const bool swingsOn = bossTraits.shrugsOffBlows && enemyState == UNITSTATE::ATTACK && lastAttack;
  // Measured before lastAttackTime is overwritten: a swing of 0.8 s begun at 10.0 and struck at
  // 10.3 has 0.5 s left.
  const float swingLeft = swingsOn ? std::max(0.0f, lastAttackTime + lastAttack->duration - Now()) : 0;
  if (!swingsOn) lastAttack.reset();
  lastAttackTime = Now();
  damageCounter += 1;
  if (!isBossAI && currentWeapon && !currentWeapon->weaponName.empty()) {
    StartCoroutine(DropCurrentWeapon(0), "DropCurrentWeapon");
    StartCoroutine(HitDelayed(d), "HitDelayed");
    return;
  }
  AgentOn(false);
  triggered = true;
  if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED && !d.isGroundAttack) return;
  StopEverything();
  Move(engine::Vector3::zero(), 0);
  lastAttackTime = Now();
  if (!d.DefenceOverride && Contains(defendableStates, enemyState) && !hasCrate) {
    const int r = engine::Random::Range(0, 100);
    // r runs from 0 to 99, so a defendChance of 30 blocks on 0 to 29. hasCrate is cleared after
    // this roll because a carrier cannot defend.
    if (defendChance > static_cast<float>(r)) {
      Defend();
      return;
    }
  }
  hasCrate = false;
  AnimFloat("HasCrate", 0);
  GlobalAudioPlayer::PlaySFX(d.hitSFX);
  if (GameManager* level = GameManager::instance.Get()) {
    // showHitEffect serves one hit and is then cleared, even if no effect was placed. The height
    // comes from the attacker, the rest of the position from the victim.
    if (level->showHitEffect && d.inflictor) {
      const engine::Vector3 own = transform().position();
      ShowHitEffectAtPosition({own.x, d.inflictor->transform().position().y + d.collHeight, own.z});
    }
    level->showHitEffect = false;
  }
  if (HeroUnit* hero = playerCombat ? playerCombat.Get() : FindHero()) hero->CountThisHit();
  CamShake::ShakeMain(0.02f);
  if (d.slowMotionEffect)
    if (engine::Camera* camera = engine::Camera::main())
      if (auto* slow = camera->GetComponent<CamSlowMotionDelay>()) slow->StartSlowMotionDelay(0.2f);
  if (health) {
    TakeDamage(d);
    if (isDead) return;
  }
  if (AudioManager::instance)
    AudioManager::instance->PlayOneShot(aiGender == Gender::MALE ? AudioManager::AllSounds::MALEHURT
                                                                 : AudioManager::AllSounds::FEMALEHURT);
  if (enemyState == UNITSTATE::KNOCKDOWNGROUNDED) {
    // The knockdown routine could otherwise stand the unit up in the middle of the ground hit.
    StopAllCoroutines();
    enemyState = UNITSTATE::GROUNDHIT;
    StartCoroutine(GroundHit(), "GroundHit");
    return;
  }
  TurnToDir(KnockdownFlight::SideOf(d.inflictor, transform().position().x));
  if (bossTraits.shrugsOffBlows) {
    // Such a boss plays no hit reaction: Ready comes when its swing would have ended, or after
    // hitRecoveryTime if it was not swinging.
    Invoke("Ready", swingsOn ? swingLeft : hitRecoveryTime);
    return;
  }
  if (d.knockDown) {
    if (!isBossAI) StartCoroutine(KnockDownSequence(d.inflictor), "KnockDownSequence");
    return;
  }
  PushHitReaction(d);
}

// The reward needs isDead as well as zero health, so the death has to be flagged by the time
// SubstractHealth returns. With 10 health left, a blow of 12 in the air changes nothing, while one
// of 9 counts.
void EnemyActions::TakeDamage(DamageObject& d) {
  gotHit = true;
  if (canPickUpWeapon) StartCoroutine(DropCurrentWeapon(0), "DropCurrentWeapon");
  // A lethal blow lands only on a unit that stands on the ground; in the air it does nothing.
  if (d.damage < health->CurrentHp || IsGrounded()) health->SubstractHealth(d.damage);
  if (health->CurrentHp > 0 || !isDead) return;
  UIManager::NotifyEnemyEvent("DEFEATED!");
  Reward();
  if (IsType(AllEnemyTypes::SuicideBomber)) {
    AnimTrigger("SuicideBomb");
    Invoke("CreateSuicideBomb", 3);
  }
}

// A maximum of 3 at LevelType 1 pays 3 * 2 = 6, and a maximum of 0 counts as 1. The coins are
// credited even when the pool gives no bundle.
void EnemyActions::Reward() {
  const int coins =
      std::max(1, maxNumOfCoinsRewarded) * (static_cast<int>(GameConstants::LevelType.Get()) + 1);
  if (ObjectPool::instance)
    if (engine::GameObject* bundle = ObjectPool::instance->InstantiateEnemyCoinFromPool(coins)) {
      bundle->transform().SetPosition(transform().position() + engine::Vector3{0, 2.5f, 0});
      bundle->transform().SetRotation(engine::Quaternion::identity());
    }
  if (GameManager::instance) GameManager::instance->coinsCollected += coins;
  if (UIManager* hub = UIManager::instance.Get()) hub->UpdateCoins();
}

// Range leaves out its upper bound, so the trigger is Hit1 or Hit2. A unit not yet engaging turns
// aggressive, except crate enemies and bosses that keep their tactic.
void EnemyActions::PushHitReaction(const DamageObject& d) {
  AnimTrigger("Hit" + std::to_string(engine::Random::Range(1, 3)));
  enemyState = UNITSTATE::HIT;
  if (d.inflictor) LookAtTarget(d.inflictor.Get());
  if (UnitAnimator* a = Anim()) a->AddForce(-KnockbackForce);
  const bool keepsTactic = IsType(AllEnemyTypes::Crate) || bossTraits.keepsTacticWhenHit;
  if (enemyTactic != ENEMYTACTIC::ENGAGE && !keepsTactic) EnemyManager::setAgressive(&gameObject());
  Invoke("Ready", hitRecoveryTime);
}

void EnemyActions::Defend() {
  if (rb) rb->AddForce(Facing() * -40);
  enemyState = UNITSTATE::DEFEND;
  if (UnitAnimator* a = Anim()) {
    a->ShowDefendEffect();
    a->SetDirection(static_cast<DIRECTION>(currentDirection));
  }
  AnimTrigger("Defend");
  if (AudioManager::instance) AudioManager::instance->PlayOneShot(AudioManager::AllSounds::DEFEND);
}

// Owns a copy of the blow, since the caller's object may be gone 0.1 s later. Going through Hit
// again means invincibility and state are judged afresh.
engine::Routine EnemyActions::HitDelayed(DamageObject d) {
  co_await engine::WaitForSeconds{0.1f};
  Hit(d);
}

// Timers are cancelled first so that an older Ready cannot cut the wait short; a unit that died
// during the wait stays down.
engine::Routine EnemyActions::GroundHit() {
  CancelInvoke();
  GlobalAudioPlayer::PlaySFXAtPosition("EnemyGroundPunchHit", transform().position());
  AnimTrigger("GroundHit");
  co_await engine::WaitForSeconds{KnockdownTimeout};
  if (isDead) co_return;
  AnimTrigger("StandUp");
  Invoke("Ready", standUpTime);
}

// A struck enemy is pushed off the ground by forces and flies on the airborne layer; it lies 0.5 s and
// is ready standUpTime after it starts to get up. A boss is not launched.
struct EnemyActions::FlightBody {
  EnemyActions& unit;

  float X() const { return unit.transform().position().x; }
  // A Ready left from an earlier reaction could end the KNOCKDOWN state in mid-flight.
  void Begin() {
    unit.CancelInvoke("Ready");
    unit.AgentOn(false);
    unit.enemyState = UNITSTATE::KNOCKDOWN;
  }
  void Face(int dir) {
    unit.gameObject().layer = PhysicsLayers::kAirborne;
    unit.FaceKnockdown(dir);
  }
  // Scaled by the physics step rather than the frame time, so the flight does not depend on the frame rate.
  bool Launch(int dir, int) {
    if (!unit.rb || unit.isBossAI || !unit.TrackGround()) return false;
    const float dt = engine::Time::FixedDeltaTime();
    // The push goes against dir, which the unit faces, so it flies backwards: a step of 0.02 and
    // KnockbackForce 4 with dir 1 give 0.02 * 4 * 2200 = 176 towards negative x.
    unit.rb->AddForce(
        {dt * unit.KnockbackForce * 2200 * static_cast<float>(-dir), unit.KnockdownUpForce * 3500 * dt, 0});
    return true;
  }
  bool Rising() const { return unit.rb && unit.rb->velocity().y > 0; }
  // The airborne layer set in Face ends here, so the unit comes down on the enemy layer.
  KnockdownFlight::TopWait Top() {
    unit.gameObject().layer = PhysicsLayers::kEnemy;
    unit.AnimTrigger("KnockDown_Down");
    return KnockdownFlight::TopWait::NextFrame;
  }
  void Fall() {}
  bool OnGround() { return unit.TrackGround(); }
  // Once the state is KNOCKDOWNGROUNDED, Hit accepts ground attacks and turns other blows away.
  void Landed() {
    unit.canWalkKnocked = false;
    unit.AnimTrigger("KnockDown_End");
    unit.AnimFloat("MovementSpeed", 0);
    if (UnitAnimator* a = unit.Anim()) a->ShowDustEffectLand();
    unit.enemyState = UNITSTATE::KNOCKDOWNGROUNDED;
    unit.Move(engine::Vector3::zero(), 0);
  }
  engine::Vector3 Velocity() const { return unit.rb ? unit.rb->velocity() : engine::Vector3::zero(); }
  bool HasBody() const { return static_cast<bool>(unit.rb); }
  bool SlidesOnFrames() const { return false; }
  // Reads rb without a check, so HasBody has to be true before this is called.
  void Slide(engine::Vector3 landing, float t) { unit.SlideStep(landing, {0, unit.rb->velocity().y, 0}, t); }
  void Rest() { unit.Move(engine::Vector3::zero(), 0); }
  float RestSeconds() const { return 0.5f; }
  void StandUp() {
    if (unit.rb) unit.rb->mass = 3;
    unit.enemyState = UNITSTATE::STANDUP;
    unit.AnimTrigger("StandUp");
    unit.Invoke("Ready", unit.standUpTime);
  }
  float GetUpSeconds() const { return 0.5f; }
  void Stood() { unit.canWalkKnocked = true; }
};

void EnemyActions::FaceKnockdown(int dir) {
  currentDirection = dir;
  SetAnimDirection();
  TurnToDir(dir);
  AnimTrigger("KnockDown_Up");
}

// Not a coroutine itself: the message goes out on the call, and the routine returned is the
// flight's. FlightBody refers to this unit, which must outlive the flight.
engine::Routine EnemyActions::KnockDownSequence(engine::Handle<engine::GameObject> inflictor) {
  if (inflictor && inflictor->CompareTag("Player")) UIManager::NotifyEnemyEvent("KNOCKDOWN");
  return KnockdownFlight::Run(FlightBody{*this}, inflictor);
}
