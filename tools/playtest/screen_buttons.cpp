/*
 * Finds the buttons of the end-of-round screens and clicks them through the interface's own hit
 * test, so a covered button cannot be pressed. The finders return nullptr at any missing link, and
 * a caller passes Click a button they did return.
 */
#include "playtest/screen_buttons.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "screens/hub/ui_manager.h"
#include "screens/level_end/ui_win.h"
#include "screens/revive/ui_revive.h"

namespace playtest {
namespace {
engine::GameObject* Shown(const engine::Handle<engine::GameObject>& button) {
  engine::GameObject* object = button.Get();
  return object && object->activeInHierarchy() ? object : nullptr;
}
}  // namespace

engine::GameObject* ScreenButtons::ReviveWatchButton() {
  UIManager* hub = UIManager::instance.Get();
  UIRevive* revive = hub ? hub->ReviveUI() : nullptr;
  return revive && revive->waiting() ? Shown(revive->watchAdButtonGameObject) : nullptr;
}

engine::GameObject* ScreenButtons::WinNextButton() {
  UIManager* hub = UIManager::instance.Get();
  UIWin* win = hub ? hub->WinUI() : nullptr;
  // Once the click has been registered, the button is no longer offered, which prevents a second
  // click while the screen is still visible.
  return win && !win->buttonClicked ? Shown(win->nextButtonGameObject) : nullptr;
}

bool ScreenButtons::Click(engine::GameObject& button) {
  engine::UiSystem* ui = engine::UiSystem::Current();
  auto* rect = button.GetComponent<engine::RectTransform>();
  if (!ui || !rect) return false;
  const engine::Vector2 middle = ui->ScreenRect(*rect).center();
  // The topmost hit may be a child of the button, such as its label, so the walk goes up through
  // the parents until it meets the button or runs out.
  engine::GameObject* hit = ui->Raycast(middle);
  bool onButton = false;
  for (engine::GameObject* o = hit; o && !onButton;
       o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    onButton = o == &button;
  // Leaves before any pointer event is sent, so whatever covers the button is not clicked by
  // mistake.
  if (!onButton) return false;
  ui->HandlePointer({0, engine::PointerPhase::Down, middle});
  ui->HandlePointer({0, engine::PointerPhase::Up, middle});
  return true;
}

}  // namespace playtest
