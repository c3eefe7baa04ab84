#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"
#include "engine/core/vector3.h"

namespace engine {
class Camera;
class Collider;
class Rigidbody;
}  // namespace engine

// A coin, life or gem that bursts out of a broken crate, lands and is collected by the hero's touch.
// The object carries a rigid body with a solid collider to land on, and a child trigger (the reach)
// that the hero touches. Coins come from the level's pool and go back to it; lives and gems are
// destroyed once collected. Every pick-up is collected at most once.
class CollectableCoin : public engine::Component {
 public:
  enum class collectableTypes { COIN = 0, LIFE = 1, GEM = 2 };

  static constexpr float kLaunchForce = 800;
  static constexpr float kReadyDelay = 1, kAutoCollectDelay = 5, kFlyTime = 0.5f;

  collectableTypes type = collectableTypes::COIN;
  int addLife = 10;  // hit points a life gives
  engine::Handle<engine::Rigidbody> rigid;
  engine::Handle<engine::Collider> reach;  // the trigger the hero touches; on once ready
  bool readyToCollect = false;
  engine::Handle<engine::Camera> cam;
  engine::Vector3 screenPos;  // where the collected pick-up flies: the screen's top-left at depth 10

  static void RegisterMethods(engine::MethodTable& methods);
  void Awake() override;
  // A coin launches each time it is enabled.
  void OnEnable() override;
  // A life or gem launches once, when it starts.
  void Start() override;
  // A coin drops its pending calls and resets, ready for its next launch.
  void OnDisable() override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnTriggerStay(engine::Collider& other) override;

  // Credits the pick-up and sends it flying to the HUD; nothing unless ready and not yet collected.
  // Cancels the pending auto-collect either way.
  void Collect();
  // Reach on, ready to collect.
  void EnableCollider();
  // Reach off, not ready.
  void ResetObj();
  // Collects every pick-up still lying in the scene, ready or not (the level is won).
  static void CollectAll();

  bool collected() const { return collected_; }

 private:
  void Launch();
  void Touch(engine::GameObject& other);
  void Credit();
  engine::Routine Fly();
  bool collected_ = false;
};
