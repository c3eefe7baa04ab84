#pragma once

#include <vector>

#include "engine/core/draw_list_2d.h"

namespace engine {
class World;
}

namespace app {

// One pointer change between the input service and the interface, which name their pointer types
// alike; kept apart so no file sees both.
struct ScreenPointer {
  int id = 0;
  int phase = 0;  // 0 down, 1 move, 2 up
  float x = 0, y = 0;
};

// The pointer changes the input service sampled this frame.
std::vector<ScreenPointer> SampledPointers();
// Installs the interface service on the world and routes each frame's pointer changes into it.
void InstallInterface(engine::World& world);
// Copies what the interface drew in the last rebuild.
void DrawInterface(engine::DrawList2D& list);

}  // namespace app
