#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

// The level's pools of short-lived objects: floor coins, enemy coin bundles, hit effects, broken
// crates and suicide bombs. Taking an object activates the first inactive one of its kind, or makes
// a new one when all are in use; an object is free again once it deactivates itself.
class ObjectPool : public engine::Component {
 public:
  using Pool = std::vector<engine::Handle<engine::GameObject>>;

  // The newest pool; set when the component is created.
  static inline engine::Handle<ObjectPool> instance;

  std::string objPrefab;  // templates of each kind
  Pool objPool;
  std::string enemyCoinObject;
  Pool enemyCoinPool;
  std::string objPrefabHitEffect;
  Pool objPoolHitEffect;
  std::string destroyedCrate;
  Pool destroyedCratePool;
  std::string suicideBomb;
  Pool suicideBombPool;

  void Awake() override;
  // Fills the pools: 8 coins, 5 coin bundles, 2 hit effects, 4 broken crates, no suicide bombs.
  void Start() override;

  // An active floor coin; counts it in the level's spawned coins.
  engine::GameObject* InstantiateCoinFromPool();
  // An active coin bundle of an enemy.
  engine::GameObject* InstantiateEnemyCoinFromPool(int count);
  // An active hit effect.
  engine::GameObject* InstantiateHitEffectFromPool();
  // An active broken crate for "DestroyedCrate", an active suicide bomb for "SuicideBomb", else nullptr.
  engine::GameObject* InstantiateFromPool(std::string_view objName);
  // Whether the object is one of the pooled ones (it goes back by deactivating, never by Destroy).
  bool Holds(const engine::GameObject& object) const;

 private:
  static void Fill(Pool& pool, const std::string& prefab, int count);
  static engine::GameObject* Take(Pool& pool, const std::string& prefab);
};
