/*
 * Passes calls both ways between a unit's logic on the parent object and the animation controller
 * on this child. The logic sets parameters through the setters, which do nothing without an
 * animator. Clip events come back by registered name and are sent on to the parent, either as a
 * message or through its hero, enemy or shared unit interface. Effects, sounds, camera shake and
 * the push are started from here, and longer actions run as routines across frames or physics
 * steps.
 */
#include "combat/units/unit_animator.h"

#include "combat/camera/cam_shake.h"
#include "combat/units/enemy_unit.h"
#include "combat/units/hero_unit.h"
#include "combat/units/math_utilities.h"
#include "core/audio/global_audio_player.h"
#include "core/flow/object_pool.h"
#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/templates.h"

// These strings are the names by which events and messages find the methods, so a renamed method
// keeps its string or its callers change too. FlickerCoroutine returns a Routine and is added with
// AddRoutine.
void UnitAnimator::RegisterMethods(engine::MethodTable& m) {
  m.Add("Ready", &UnitAnimator::Ready);
  m.Add("Check4Hit", &UnitAnimator::Check4Hit);
  m.Add("ShowHitEffect", &UnitAnimator::ShowHitEffect);
  m.Add("ShowDefendEffect", &UnitAnimator::ShowDefendEffect);
  m.Add("ShowDustEffectLand", &UnitAnimator::ShowDustEffectLand);
  m.Add("ShowDustEffectJump", &UnitAnimator::ShowDustEffectJump);
  m.Add("PlaySFX", &UnitAnimator::PlaySFX);
  m.Add("AddForce", &UnitAnimator::AddForce);
  m.Add("CamShake", &UnitAnimator::CamShake);
  m.Add("SlowMo", &UnitAnimator::SlowMo);
  m.Add("SpawnProjectile", &UnitAnimator::SpawnProjectile);
  m.Add("ThrowWeapon", &UnitAnimator::ThrowWeapon);
  m.Add("ShowAxeBossTimer", &UnitAnimator::ShowAxeBossTimer);
  m.Add("SpawnStuckEffect", &UnitAnimator::SpawnStuckEffect);
  m.Add("SpawnAxeStuckEffect", &UnitAnimator::SpawnAxeStuckEffect);
  m.AddRoutine("FlickerCoroutine", &UnitAnimator::FlickerCoroutine);
}

// Start picks the interface to look up by isplayer, so the tag has to be read here first.
void UnitAnimator::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  engine::GameObject* unit = Unit();
  isplayer = unit && unit->CompareTag("Player");
  currentDirection = DIRECTION::Right;
}

// Fills at most one of playerCombat and AI; with no parent both stay empty and Check4Hit does
// nothing.
void UnitAnimator::Start() {
  engine::GameObject* unit = Unit();
  if (!unit) return;
  if (isplayer)
    playerCombat = unit->GetComponent<HeroUnit>();
  else
    AI = unit->GetComponent<EnemyUnit>();
}

engine::GameObject* UnitAnimator::Unit() const {
  engine::Transform* parent = transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

void UnitAnimator::ShowAxeBossTimer() {
  if (engine::GameObject* unit = Unit()) unit->SendMessage("ShowTimer");
}

void UnitAnimator::SpawnStuckEffect() {
  if (engine::GameObject* unit = Unit()) unit->SendMessage("SpawnEffectInvoke");
}

void UnitAnimator::SpawnAxeStuckEffect() {
  // The message shares its name with the event method above, but it goes to the parent object, not
  // to this component.
  if (engine::GameObject* unit = Unit()) unit->SendMessage("SpawnStuckEffect");
}

void UnitAnimator::SetAnimatorTrigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}
void UnitAnimator::SetAnimatorBool(const std::string& name, bool value) {
  if (animator) animator->SetBool(name, value);
}
void UnitAnimator::SetAnimatorFloat(const std::string& name, float value) {
  if (animator) animator->SetFloat(name, value);
}
void UnitAnimator::SetAnimatorInt(const std::string& name, int value) {
  if (animator) animator->SetInteger(name, value);
}
bool UnitAnimator::GetAnimatorBool(const std::string& name) const {
  return animator && animator->GetBool(name);
}
void UnitAnimator::RemoveTriggerNow(const std::string& name) {
  if (animator) animator->ResetTrigger(name);
}
void UnitAnimator::RemoveTrigger(const std::string& name) { StartCoroutine(RemoveTriggerRoutine(name)); }
void UnitAnimator::SetSpeed(float speed) {
  if (animator) animator->speed = speed;
}

// The name is taken by value because the routine outlives the caller's string. A trigger set again
// during the wait is cleared as well.
engine::Routine UnitAnimator::RemoveTriggerRoutine(std::string name) {
  co_await engine::WaitForSeconds{0.1f};
  RemoveTriggerNow(name);
}

// Looks up the shared AnimatedUnit interface, so hero and enemy take the same path.
void UnitAnimator::Ready() {
  engine::GameObject* unit = Unit();
  if (auto* logic = unit ? unit->GetComponent<AnimatedUnit>() : nullptr) logic->Ready();
}

void UnitAnimator::Check4Hit() {
  if (playerCombat) playerCombat->CheckForHit();
  if (AI) AI->CheckForHit();
}

void UnitAnimator::ThrowWeapon() {
  engine::GameObject* unit = Unit();
  if (auto* enemy = unit ? unit->GetComponent<EnemyUnit>() : nullptr) enemy->ThrowWornWeapon();
}

void UnitAnimator::Spawn(const std::string& effect, float up) {
  if (effect.empty()) return;
  engine::Templates::Instantiate(effect, transform().position() + engine::Vector3::up() * up);
}

// The effect comes from a pool and may have been used elsewhere, so both position and rotation are
// set anew. Without a pool, or when it hands out nothing, no effect is shown.
void UnitAnimator::ShowHitEffect() {
  if (!ObjectPool::instance) return;
  if (engine::GameObject* effect = ObjectPool::instance->InstantiateHitEffectFromPool()) {
    effect->transform().SetPosition(transform().position() + engine::Vector3::up() * 1.6f);
    effect->transform().SetRotation(engine::Quaternion::identity());
  }
}

void UnitAnimator::ShowDefendEffect() { Spawn(DefendEffect, 1.3f); }
void UnitAnimator::ShowDustEffectLand() { Spawn(DustEffectLand, 0.13f); }
void UnitAnimator::ShowDustEffectJump() { Spawn(DustEffectJump, 0.13f); }

void UnitAnimator::PlaySFX(std::string sfxName) {
  GlobalAudioPlayer::PlaySFXAtPosition(sfxName, transform().position() + engine::Vector3::up());
}

void UnitAnimator::AddForce(float force) { StartCoroutine(PushRoutine(force), "PushRoutine"); }

engine::Routine UnitAnimator::PushRoutine(float force) {
  engine::GameObject* unit = Unit();
  engine::Rigidbody* body = unit ? unit->GetComponent<engine::Rigidbody>() : nullptr;
  if (!body) co_return;
  // The body can be destroyed while the routine waits; the handle then tests false and ends the
  // loop.
  engine::Handle<engine::Rigidbody> held = body;
  // Read once, so a unit that turns during the push is still pushed the way it first faced.
  const float d = Sign(currentDirection);
  float t = 0;
  while (t < 1 && held) {
    const engine::Vector3 v = held->velocity();
    held->SetVelocity({d * engine::Mathf::Lerp(force, v.y, MathUtilities::Sinerp(0, 1, t)), 0, 0});
    // With a physics step of 0.02 s, t grows by 0.16 a step, which makes seven pushes, the last at
    // t = 0.96.
    t += engine::Time::FixedDeltaTime() * 8;
    co_await engine::WaitForFixedUpdate{};
  }
}

// The type is written ::CamShake because inside this class the plain name means this method. No
// main camera, or one without the component, means no shake.
void UnitAnimator::CamShake(float intensity) {
  if (engine::Camera* camera = engine::Camera::main())
    if (auto* shake = camera->GetComponent<::CamShake>()) shake->Shake(intensity);
}

// Changes this animator's playback speed only, not the game clock, and it lasts until the speed is
// set again.
void UnitAnimator::SlowMo(float speed) { SetSpeed(speed); }

void UnitAnimator::SpawnProjectile(std::string name) {
  engine::Log::Info(engine::Str("got grenade ", name));
  engine::GameObject* unit = Unit();
  if (!unit) return;
  if (auto* enemy = unit->GetComponent<EnemyUnit>())
    enemy->LaunchProjectile(name);
  else if (auto* hero = unit->GetComponent<HeroUnit>())
    hero->LaunchProjectile(name);
}

engine::Routine UnitAnimator::FlickerCoroutine(float delayBeforeStart) {
  co_await engine::WaitForSeconds{delayBeforeStart};
  // The drawings are gathered once, after the delay, and held by handle since one may be destroyed
  // between frames.
  std::vector<engine::Handle<engine::Drawable>> drawings;
  for (engine::Drawable* d : gameObject().GetComponentsInChildren<engine::Drawable>(true))
    drawings.push_back(d);
  engine::GameObject* unit = Unit();
  if (!drawings.empty()) {
    float t = 0;
    while (t < 1) {
      // The blinking quickens, slowly at first: 15 at t = 0, about 20.9 at t = 0.5, and close to
      // 35 at the end.
      const float frequency = engine::Mathf::Lerp(15, 35, MathUtilities::Coserp(0, 1, t));
      const bool visible = std::sin(frequency * static_cast<float>(engine::Time::GameTime())) > 0;
      for (auto& d : drawings)
        if (d && !d->CompareTag("Unflicker")) d->visible = visible;
      t += engine::Time::DeltaTime() * 0.5f;
      co_await engine::NextFrame{};
    }
    // Ends the blinking hidden whatever the sine gave last, including the "Unflicker" drawings
    // that stayed out of it.
    for (auto& d : drawings)
      if (d) d->visible = false;
  }
  // Destroying the parent takes this child along; an animator without a parent removes its own
  // object.
  engine::Destroy(unit ? unit : &gameObject());
}
