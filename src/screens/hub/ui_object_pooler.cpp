/*
 * Keeps pools of ready-made objects and hands out inactive ones, so icons are reused instead of
 * created each time. itemsToPool, pooledObjectsList and positions run in parallel: one index names
 * the same pool in all three. Awake builds the listed pools and AddObject appends further ones.
 */
#include "screens/hub/ui_object_pooler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

void UIObjectPooler::Awake() {
  pooledObjectsList.clear();
  positions.clear();
  for (const ObjectPoolItem& item : itemsToPool) BuildPool(item);
}

engine::GameObject* UIObjectPooler::MakeCopy(const ObjectPoolItem& item) {
  engine::GameObject* copy =
      engine::Templates::Instantiate(item.objectToPool, {}, engine::Quaternion::identity(), &gameObject());
  // Inactive is what marks an object as free, so a copy has to start that way.
  if (copy) copy->SetActive(false);
  return copy;
}

void UIObjectPooler::BuildPool(const ObjectPoolItem& item) {
  Pool& pool = pooledObjectsList.emplace_back();
  positions.push_back(0);
  for (int i = 0; i < item.amountToPool; ++i)
    if (engine::GameObject* copy = MakeCopy(item)) pool.emplace_back(copy);
}

// The object comes back still inactive. The caller must activate it, or a later call may hand it
// out again.
engine::GameObject* UIObjectPooler::GetPooledObject(int index) {
  if (!Known(index)) {
    engine::Log::Warning(engine::Str("UIObjectPooler: no pool ", index));
    return nullptr;
  }
  const size_t i = static_cast<size_t>(index);
  Pool& pool = pooledObjectsList[i];
  const int n = static_cast<int>(pool.size());
  // The object handed out last is not looked at: it was taken most recently.
  for (int step = 1; step < n; ++step) {
    // Wraps round the pool: with 4 objects and position 2 it tries 3, 0, then 1.
    const int candidate = (positions[i] + step) % n;
    engine::GameObject* object = pool[static_cast<size_t>(candidate)].Get();
    if (object && !object->activeInHierarchy()) {
      positions[i] = candidate;
      return object;
    }
  }
  if (i >= itemsToPool.size() || !itemsToPool[i].shouldExpand) return nullptr;
  engine::GameObject* copy = MakeCopy(itemsToPool[i]);
  if (copy) pool.emplace_back(copy);
  return copy;
}

const UIObjectPooler::Pool& UIObjectPooler::GetAllPooledObjects(int index) const {
  // Static, so the returned reference stays valid after the call.
  static const Pool kNone;
  return Known(index) ? pooledObjectsList[static_cast<size_t>(index)] : kNone;
}

int UIObjectPooler::AddObject(const std::string& objectTemplate, int amount, bool expand) {
  itemsToPool.emplace_back(objectTemplate, amount, expand);
  BuildPool(itemsToPool.back());
  return static_cast<int>(pooledObjectsList.size()) - 1;
}
