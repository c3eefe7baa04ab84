/*
 * Recycles game objects by switching them on and off instead of creating and destroying them.
 * Start pre-fills four pools with inactive objects, and the public getters then go through Take,
 * which reuses an inactive object or grows the pool. The active flag is the sole record of what is
 * in use, so callers give an object back by deactivating it.
 */
#include "core/flow/object_pool.h"

#include <algorithm>

#include "combat/pickups/coin_from_enemy.h"
#include "core/flow/game_manager.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

void ObjectPool::Awake() { instance = this; }

void ObjectPool::Start() {
  Fill(objPool, objPrefab, 8);
  Fill(enemyCoinPool, enemyCoinObject, 5);
  Fill(objPoolHitEffect, objPrefabHitEffect, 2);
  Fill(destroyedCratePool, destroyedCrate, 4);
}

// Stops at the first failed instantiation and leaves the pool shorter than asked; Take makes up
// the difference on demand.
void ObjectPool::Fill(Pool& pool, const std::string& prefab, int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* object = engine::Templates::Instantiate(prefab);
    if (!object) return;
    // Take reads inactive as free, so a filled object left active would count as in use.
    object->SetActive(false);
    pool.push_back(object);
  }
}

engine::GameObject* ObjectPool::Take(Pool& pool, const std::string& prefab) {
  // Objects destroyed by someone else (a scene unload, a stray Destroy) leave the pool.
  std::erase_if(pool, [](const engine::Handle<engine::GameObject>& h) { return !h; });
  for (const auto& handle : pool) {
    // This tests the whole hierarchy, so an object under an inactive parent also counts as free.
    if (!handle->activeInHierarchy()) {
      handle->SetActive(true);
      return handle.Get();
    }
  }
  // Growth is permanent: with 5 coin bundles all active, a sixth request adds a sixth handle, and
  // later requests can reuse it.
  engine::GameObject* object = engine::Templates::Instantiate(prefab);
  if (!object) return nullptr;
  pool.push_back(object);
  object->SetActive(true);
  return object;
}

engine::GameObject* ObjectPool::InstantiateCoinFromPool() {
  if (GameManager::instance) {
    engine::Log::Info(engine::Str("creating coin ", GameManager::instance->coinsSpawned));
    GameManager::instance->coinsSpawned += 1;
  }
  return Take(objPool, objPrefab);
}

engine::GameObject* ObjectPool::InstantiateEnemyCoinFromPool(int count) {
  engine::GameObject* bundle = Take(enemyCoinPool, enemyCoinObject);
  if (auto* label = bundle ? bundle->GetComponent<CoinFromEnemy>() : nullptr) label->UpdateTextData(count);
  return bundle;
}

engine::GameObject* ObjectPool::InstantiateHitEffectFromPool() {
  return Take(objPoolHitEffect, objPrefabHitEffect);
}

engine::GameObject* ObjectPool::InstantiateFromPool(std::string_view objName) {
  if (objName == "DestroyedCrate") return Take(destroyedCratePool, destroyedCrate);
  // Start does not fill this pool, so the first bomb is instantiated here.
  if (objName == "SuicideBomb") return Take(suicideBombPool, suicideBomb);
  return nullptr;
}

bool ObjectPool::Holds(const engine::GameObject& object) const {
  for (const Pool* pool :
       {&objPool, &enemyCoinPool, &objPoolHitEffect, &destroyedCratePool, &suicideBombPool})
    for (const auto& handle : *pool)
      if (handle.Get() == &object) return true;
  return false;
}
