#include "screens/level_end/ui_win.h"

#include "engine/core/game_object.h"

void UIWin::ToggleObject(bool show) { gameObject().SetActive(show); }
