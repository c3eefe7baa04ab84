/*
 * Returns the current world's Assets service, creating and registering it on first use.
 */
#include "engine/scene/assets.h"

#include "engine/core/world.h"

namespace engine {

Assets& Assets::Get() {
  World& world = World::Current();
  if (auto* a = world.Service<Assets>()) return *a;
  return world.SetService(std::make_unique<Assets>());
}

}  // namespace engine
