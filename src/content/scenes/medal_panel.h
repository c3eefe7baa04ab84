#pragma once

namespace engine {
class GameObject;
}
class UIChaperSelectHandler;

namespace content {

// Builds chapter select's medal button and medal panel under root and wires them to the screen.
void BuildMedalPanel(UIChaperSelectHandler& screen, engine::GameObject* root);

}  // namespace content
