#pragma once

namespace content {

// Registers the first scene: the persistent services the rest of the game finds by their instances.
void RegisterBootScene();

}  // namespace content
