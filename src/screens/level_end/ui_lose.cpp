#include "screens/level_end/ui_lose.h"

#include "engine/core/game_object.h"

void UILose::ToggleObject(bool show) { gameObject().SetActive(show); }
