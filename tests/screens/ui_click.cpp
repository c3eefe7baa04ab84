/*
 * Turns a click on an object into pointer events at the middle of its screen rectangle, once a
 * raycast there has shown that the object or something inside it is what the pointer hits.
 */
#include "screens/ui_click.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

namespace screens_testing {

bool ClickOnScreen(testing_support::TestWorld& t, engine::GameObject* object, int clicks) {
  auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (!rect || !ui || !object->activeInHierarchy()) return false;
  ui->Rebuild();
  const engine::Rect onScreen = ui->ScreenRect(*rect);
  const engine::Vector2 middle{onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2};
  // The pointer must reach the element itself (or its caption), not something drawn over it.
  engine::GameObject* hit = ui->Raycast(middle);
  // Climbs from the element hit towards the root, since a caption is a child of its button.
  // Passing the root without meeting the object leaves null, which refuses the click.
  while (hit && hit != object)
    hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr;
  if (!hit) return false;
  for (int i = 0; i < clicks; ++i) {
    ui->HandlePointer({0, engine::PointerPhase::Down, middle});
    ui->HandlePointer({0, engine::PointerPhase::Up, middle});
  }
  t.Step();
  return true;
}

}  // namespace screens_testing
