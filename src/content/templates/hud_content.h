#pragma once

namespace engine {
class GameObject;
}
class UIGame;
class UIManager;

namespace content {

// Registers the HUD's fly-icon templates and pictures.
void RegisterHudTemplates();
// The HUD canvas under the level interface's root: the hero's and the enemies' health bars, the
// rage meter, the live stars, the counters with their fly icons, the pause and skip buttons, the
// hit popups and the resume countdown; wires the hub's HUD fields.
UIGame* BuildHud(engine::GameObject& root, UIManager& hub);

}  // namespace content
