#pragma once

#include "engine/core/draw_list_2d.h"

namespace app {

inline constexpr const char* kSandboxScene = "Sandbox";

struct SandboxOptions {
  int figures = 6;        // figures cycling through their poses, in rows facing the camera
  int extraHudQuads = 0;  // small quads added to the interface, as a busy HUD has
};

// Registers the sandbox scene: a lit floor, a few props, figures cycling through every pose, the
// main camera, and a portrait camera that draws one figure on the portrait layer into a texture.
void RegisterSandboxScene(const SandboxOptions& options = {});

// Fills the sandbox's interface: a top bar, a health bar, a round timer, the portrait panel and the
// extra quads. Draws nothing while the sandbox is not loaded.
void DrawSandboxInterface(engine::DrawList2D& list);

}  // namespace app
