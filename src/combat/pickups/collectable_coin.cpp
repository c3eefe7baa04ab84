/*
 * Takes a pick-up from its launch through landing to credit and removal. Launch throws the body
 * and schedules EnableCollider and, for coins and gems, Collect; a touch of the ground makes the
 * pick-up ready early, and a touch of the hero collects it. Collect credits it and starts Fly,
 * with readyToCollect and collected_ guarding against early or repeated collection. Coins end up
 * deactivated and reset for reuse, while lives and gems are destroyed.
 */
#include "combat/pickups/collectable_coin.h"

#include <algorithm>

#include "combat/units/health_system.h"
#include "combat/units/hero_unit.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"

namespace {
using Type = CollectableCoin::collectableTypes;

void PlaySound(Type type) {
  AudioManager* audio = AudioManager::instance.Get();
  if (!audio) return;
  switch (type) {
    case Type::COIN:
      return audio->PlayOneShot(AudioManager::AllSounds::COIN_COLLECT);
    case Type::LIFE:
      return audio->PlayOneShot(AudioManager::AllSounds::LIFE_COLLECT);
    case Type::GEM:
      return audio->PlayOneShot(AudioManager::AllSounds::GEM_COLLECT);
  }
}
}  // namespace

// Invoke and CancelInvoke refer to these methods by name, so the strings must match those in
// Launch, Touch and Collect.
void CollectableCoin::RegisterMethods(engine::MethodTable& m) {
  m.Add("EnableCollider", &CollectableCoin::EnableCollider);
  m.Add("Collect", &CollectableCoin::Collect);
}

void CollectableCoin::Awake() {
  rigid = GetComponent<engine::Rigidbody>();
  // With several triggers the last one found becomes the reach. The search has to precede
  // ResetObj, which switches the reach off.
  for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider>(true))
    if (collider->isTrigger) reach = collider;
  ResetObj();
}

void CollectableCoin::OnEnable() {
  if (type == Type::COIN) Launch();
}

void CollectableCoin::Start() {
  if (type != Type::COIN) Launch();
}

// Timers must not outlive this use of the coin: a leftover Collect could cut the next launch
// short. collected_ is cleared here and not in ResetObj, because Fly calls ResetObj while the coin
// still counts as collected.
void CollectableCoin::OnDisable() {
  if (type != Type::COIN) return;
  CancelInvoke();
  StopAllCoroutines();
  ResetObj();
  collected_ = false;
}

void CollectableCoin::Launch() {
  if (engine::Rigidbody* body = rigid.Get()) {
    // Collect leaves the body kinematic, so a reused coin must be made dynamic again before it can
    // be thrown.
    body->isKinematic = false;
    // One physics step of the push, written as the velocity it gives: a coin parked in the pool
    // keeps no force for its next launch.
    engine::Vector3 push = transform().up() * kLaunchForce;
    if (type != Type::LIFE) push += transform().right() * static_cast<float>(engine::Random::Range(-30, 30));
    // Velocity is force x step / mass: with a 0.02 s step and mass 2, a push of 800 gives 8
    // units/s. The sideways part stays below 4 percent of that. The 0.01 minimum keeps a zero mass
    // from dividing by zero.
    body->SetVelocity(push * (engine::Time::FixedDeltaTime() / std::max(body->mass, 0.01f)));
  }
  Invoke("EnableCollider", kReadyDelay);
  cam = engine::Camera::main();
  // A life waits for the hero's touch. A coin or gem collects itself after 5 s, by which time the
  // 1 s timer has made it ready.
  if (type != Type::LIFE) Invoke("Collect", kAutoCollectDelay);
}

// Stay rather than enter: a hero already in contact when the pick-up becomes ready still collects
// it on a later call.
void CollectableCoin::OnCollisionStay(const engine::Collision& collision) {
  if (collision.gameObject) Touch(*collision.gameObject);
}

void CollectableCoin::OnTriggerStay(engine::Collider& other) { Touch(other.gameObject()); }

void CollectableCoin::Touch(engine::GameObject& other) {
  if (collected_) return;
  if (other.CompareTag("Player")) {
    if (readyToCollect) Collect();
  } else if (other.CompareTag("Ground") && !readyToCollect) {
    // Landed before its second was up: collectable at once.
    CancelInvoke("EnableCollider");
    EnableCollider();
  }
}

void CollectableCoin::EnableCollider() {
  if (engine::Collider* trigger = reach.Get()) trigger->SetEnabled(true);
  readyToCollect = true;
}

void CollectableCoin::ResetObj() {
  if (engine::Collider* trigger = reach.Get()) trigger->SetEnabled(false);
  readyToCollect = false;
}

void CollectableCoin::Collect() {
  CancelInvoke("Collect");
  if (!readyToCollect || collected_) return;
  // Both flags change before the credit, so a further touch or CollectAll finds the pick-up
  // already spent.
  collected_ = true;
  readyToCollect = false;
  Credit();
  const engine::Camera* camera = cam.Get();
  // Without a camera the target is the pick-up's own position, so a life stays in place for the
  // flight time.
  screenPos = camera ? camera->ScreenToWorldPoint({0, static_cast<float>(engine::Screen::height()), 10})
                     : transform().position();
  // Kinematic, so that gravity does not pull against the positions Fly sets.
  if (engine::Rigidbody* body = rigid.Get()) body->isKinematic = true;
  if (engine::Collider* trigger = reach.Get()) trigger->SetEnabled(false);
  PlaySound(type);
  StartCoroutine(Fly(), "Fly");
}

// With no level, a coin or gem adds to no tally, and a life gives nothing when the hero is missing
// or dead. The pick-up is used up all the same.
void CollectableCoin::Credit() {
  GameManager* level = GameManager::instance.Get();
  switch (type) {
    case Type::COIN:
      if (level) level->coinsCollected += 1;
      break;
    case Type::GEM:
      // The level's tally only: the win credits it to the saved gems, once.
      if (level) level->gemsCollected += 1;
      break;
    case Type::LIFE: {
      engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
      if (!hero) break;
      auto* health = hero->GetComponent<HealthSystem>();
      const auto* unit = hero->GetComponent<HeroUnit>();
      // A hero lying dead waits for its revive; a life does not raise it.
      if (health && !health->isDead() && !(unit && unit->IsDead())) health->AddHealth(addLife);
      break;
    }
  }
}

engine::Routine CollectableCoin::Fly() {
  if (type == Type::LIFE) {
    const engine::Vector3 from = transform().position();
    for (float t = 0; t < 1;) {
      co_await engine::NextFrame{};
      // The cap at 1 stops a long frame from overshooting. At 0.1 s a frame t grows by 0.2, so the
      // flight takes about five frames and ends on screenPos.
      t = std::min(1.0f, t + engine::Time::DeltaTime() / kFlyTime);
      transform().SetPosition(engine::Vector3::Lerp(from, screenPos, t));
    }
    engine::Destroy(&gameObject());
    co_return;
  }
  // The HUD shows the flight to its counter; the pick-up itself goes at once.
  UIGame* hud = UIManager::instance ? UIManager::instance->GameUI() : nullptr;
  if (type == Type::GEM) {
    if (hud) hud->TriggerGemEffect(transform().position());
    engine::Destroy(&gameObject());
    co_return;
  }
  if (hud) hud->TriggerCoinEffect(transform().position());
  ResetObj();
  // Deactivating runs OnDisable, which clears collected_ and so readies the coin for its next
  // launch.
  gameObject().SetActive(false);
}

void CollectableCoin::CollectAll() {
  for (CollectableCoin* pickUp : engine::World::Current().FindObjectsOfType<CollectableCoin>()) {
    // Inactive coins, such as those waiting in the pool, must not be credited. Lives are left
    // lying.
    if (pickUp->collected_ || !pickUp->gameObject().activeInHierarchy() || pickUp->type == Type::LIFE)
      continue;
    // Forced on, since Collect refuses a pick-up whose ready timer is still running.
    pickUp->readyToCollect = true;
    pickUp->Collect();
  }
}
