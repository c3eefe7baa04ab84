#pragma once

#include <vector>

#include "core/flow/object_pool_item.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

// The HUD's pools of fly icons, one per entry of itemsToPool, kept as inactive children of the
// pooler; an icon is free again once it deactivates itself.
class UIObjectPooler : public engine::Component {
 public:
  using Pool = std::vector<engine::Handle<engine::GameObject>>;

  std::vector<ObjectPoolItem> itemsToPool;
  std::vector<Pool> pooledObjectsList;
  std::vector<int> positions;  // per pool, the index handed out last

  // Builds one pool per entry.
  void Awake() override;
  // A free object of pool index, starting after the one handed out last; a new one when none is
  // free and the pool may grow; nullptr otherwise, for an empty pool or an unknown index.
  engine::GameObject* GetPooledObject(int index);
  // Pool index's objects; empty for an unknown index.
  const Pool& GetAllPooledObjects(int index) const;
  // Adds a pool of amount copies of the template; its index.
  int AddObject(const std::string& objectTemplate, int amount, bool expand);

 private:
  void BuildPool(const ObjectPoolItem& item);
  engine::GameObject* MakeCopy(const ObjectPoolItem& item);
  bool Known(int index) const { return index >= 0 && index < static_cast<int>(pooledObjectsList.size()); }
};
