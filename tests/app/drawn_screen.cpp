#include "app/drawn_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace app_testing {

DrawnTexts ReadDrawnTexts(const engine::GameObject& root) {
  DrawnTexts drawn;
  for (const engine::UiText* text : root.GetComponentsInChildren<engine::UiText>()) {
    drawn.missingGlyphs += text->layout().missingGlyphs;
    drawn.lines += static_cast<int>(text->layout().lines.size());
    for (const engine::LaidOutLine& line : text->layout().lines) drawn.rightToLeftLines += line.rightToLeft;
  }
  return drawn;
}

void ClickWithMouse(engine::World& world, const engine::Button& button) {
  const engine::Rect rect =
      engine::UiSystem::Current()->ScreenRect(*button.GetComponent<engine::RectTransform>());
  const engine::Vector2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
  auto& input = static_cast<engine::ScriptedInput&>(world.Service<engine::InputSystem>()->source());
  const int64_t next = input.framesSampled() + 1;
  input.Touch(next, 0, engine::PointerPhase::Down, middle)
      .Touch(next + 1, 0, engine::PointerPhase::Up, middle);
}

}  // namespace app_testing
