/*
 * Finds the current world's settings store, or installs one in memory when there is none.
 */
#include "engine/store/settings.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/memory_settings_store.h"

namespace engine {

SettingsStore& Settings() {
  World& world = World::Current();
  if (auto* store = world.Service<SettingsStore>()) return *store;
  Log::Warning("no settings store was installed; progress is kept in memory only");
  // The fallback becomes the world's service, so later calls find it and keep its values without
  // warning again.
  return world.SetService<SettingsStore>(std::make_unique<MemorySettingsStore>());
}

void InstallSettings(World& world, std::unique_ptr<SettingsStore> store) {
  world.SetService<SettingsStore>(std::move(store));
}

}  // namespace engine
