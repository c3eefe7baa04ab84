#pragma once

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine

namespace app_testing {

// What a screen's texts showed when they were last drawn.
struct DrawnTexts {
  int missingGlyphs = 0;
  int rightToLeftLines = 0;
  int lines = 0;
  // Texts whose glyphs reach past their rectangle, each as "text: ink W x H in rectangle W x H".
  std::vector<std::string> overflowing;
};

// The active texts under root, as last laid out.
DrawnTexts ReadDrawnTexts(const engine::GameObject& root);

// A mouse click in the middle of a button over the next frames, through the game's scripted input.
void ClickWithMouse(engine::World& world, const engine::Button& button);

}  // namespace app_testing
