#pragma once

#include <memory>

#include "engine/store/settings_store.h"

namespace engine {

class World;

// The current world's settings store. A world without one gets an in-memory store (logged once).
SettingsStore& Settings();
// Installs the store the world's game code reads and writes.
void InstallSettings(World& world, std::unique_ptr<SettingsStore> store);

}  // namespace engine
