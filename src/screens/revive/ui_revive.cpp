#include "screens/revive/ui_revive.h"

#include "engine/core/game_object.h"

void UIRevive::ToggleObject(bool show) { gameObject().SetActive(show); }
