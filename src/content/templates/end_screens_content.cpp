#include "content/templates/end_screens_content.h"

#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "screens/level_end/ui_lose.h"
#include "screens/level_end/ui_win.h"
#include "screens/power_up/initial_power_up.h"
#include "screens/revive/ui_revive.h"

namespace content {
namespace {
template <class Screen>
Screen* MakeScreen(const char* name, engine::GameObject& canvas) {
  engine::GameObject* root = &MakeFullScreen(name, &canvas)->gameObject();
  return root->AddComponent<Screen>();
}
}  // namespace

UIRevive* BuildReviveScreen(engine::GameObject& canvas) {
  return MakeScreen<UIRevive>("ReviveScreen", canvas);
}
UIWin* BuildWinScreen(engine::GameObject& canvas) { return MakeScreen<UIWin>("WinScreen", canvas); }
UILose* BuildLoseScreen(engine::GameObject& canvas, UIManager&) {
  return MakeScreen<UILose>("LoseScreen", canvas);
}
InitialPowerUp* BuildPowerUpPanel(engine::GameObject& canvas) {
  return MakeScreen<InitialPowerUp>("PowerUpPanel", canvas);
}

}  // namespace content
