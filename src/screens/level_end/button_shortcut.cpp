/*
 * Polls the key once per update and passes a fresh press on.
 */
#include "screens/level_end/button_shortcut.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"

void ButtonShortcut::Update() {
  if (!engine::Input::GetKeyDown(key)) return;
  if (auto* button = GetComponent<engine::Button>()) button->Press();
}
