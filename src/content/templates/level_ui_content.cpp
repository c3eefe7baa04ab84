#include "content/templates/level_ui_content.h"

#include "content/templates/end_screens_content.h"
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

constexpr int kHudSortOrder = 10;
constexpr int kScreensSortOrder = 20;

engine::GameObject* BuildLevelUi() {
  engine::GameObject* root = engine::GameObject::Create(LevelInit::kUiTemplate);
  auto* hub = root->AddComponent<UIManager>();
  engine::GameObject* hud = MakeCanvas("HUD", kHudSortOrder);
  hud->transform().SetParent(&root->transform(), false);
  hub->gameUI = hud->AddComponent<UIGame>();
  engine::GameObject* screens = MakeCanvas("Screens", kScreensSortOrder);
  screens->transform().SetParent(&root->transform(), false);
  hub->pauseUI = MakeFullScreen("PauseScreen", screens)->gameObject().AddComponent<UIPause>();
  hub->skipUI = MakeFullScreen("SkipScreen", screens)->gameObject().AddComponent<UISkip>();
  hub->reviveUI = BuildReviveScreen(*screens);
  hub->winUI = BuildWinScreen(*screens, *hub);
  hub->loseUI = BuildLoseScreen(*screens, *hub);
  hub->powerUpUI = BuildPowerUpPanel(*screens);
  return root;
}

}  // namespace

void RegisterLevelUi() { engine::Templates::Get().Register(LevelInit::kUiTemplate, BuildLevelUi); }

}  // namespace content
