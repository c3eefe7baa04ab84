#pragma once

#include <filesystem>

namespace content {

// Registers the first scene: the persistent services the rest of the game finds by their instances.
// The music and sounds are made from the recipes in the data folder.
void RegisterBootScene(const std::filesystem::path& dataDir);

}  // namespace content
