#pragma once

namespace content {

// Name of the first scene, which holds the persistent services.
inline constexpr const char* kBootScene = "Boot";

// Registers every scene builder, object template and data asset of the game with the current world.
void RegisterAll();

}  // namespace content
