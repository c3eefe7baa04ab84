/*
 * Assembles the level interface as one template: a root with the UIManager hub, a canvas holding
 * the pause, revive, win, lose, power-up and skip screens, and the HUD built directly under the
 * root. Each builder's result is stored in the hub.
 */
#include "content/templates/level_ui_content.h"

#include "content/templates/end_screens_content.h"
#include "content/templates/hud_content.h"
#include "content/templates/pause_screens_content.h"
#include "content/templates/ui_parts.h"
#include "core/flow/level_init.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/level_end/ui_lose.h"
#include "screens/level_end/ui_win.h"
#include "screens/pause/ui_pause.h"
#include "screens/pause/ui_skip.h"
#include "screens/power_up/initial_power_up.h"
#include "screens/revive/ui_revive.h"

namespace content {
namespace {

constexpr int kScreensSortOrder = 20;

engine::GameObject* BuildLevelUi() {
  engine::GameObject* root = engine::GameObject::Create(LevelInit::kUiTemplate);
  auto* hub = root->AddComponent<UIManager>();
  engine::GameObject* screens = MakeCanvas("Screens", kScreensSortOrder);
  // Passing false keeps the canvas's local placement as it was made rather than preserving its
  // world placement.
  screens->transform().SetParent(&root->transform(), false);
  hub->pauseUI = BuildPauseScreen(*screens);
  hub->reviveUI = BuildReviveScreen(*screens);
  hub->winUI = BuildWinScreen(*screens, *hub);
  hub->loseUI = BuildLoseScreen(*screens, *hub);
  hub->powerUpUI = BuildPowerUpPanel(*screens);
  // The HUD comes before the skip screen, which takes the UIGame by reference and so needs it to
  // exist.
  UIGame* game = BuildHud(*root, *hub);
  hub->gameUI = game;
  hub->skipUI = BuildSkipScreen(*screens, *game);
  return root;
}

}  // namespace

void RegisterLevelUi() {
  RegisterHudTemplates();
  engine::Templates::Get().Register(LevelInit::kUiTemplate, BuildLevelUi);
}

}  // namespace content
