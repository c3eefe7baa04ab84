/*
 * Picks one of three fixed layouts for the touch area from the screen's shape and writes it to a
 * rect transform. Start lays it out directly, while OnEnable asks for a later pass by the name
 * that RegisterMethods lists.
 */
#include "combat/controls/trackpad_area.h"

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

void TrackpadArea::RegisterMethods(engine::MethodTable& m) {
  m.Add("UpdateLayout", &TrackpadArea::UpdateLayout);
}

engine::Rect TrackpadArea::AreaForAspect(float aspect) {
  // 1024 x 768 (1.33) takes the first layout, 1920 x 1080 (1.78) the second and 2340 x 1080 (2.17)
  // the last.
  if (aspect < 1.4f) return {104, 125, 580, 559};
  if (aspect < 1.9f) return {160, 144, 606, 484};
  return {124, 132, 887, 442};
}

void TrackpadArea::Start() { UpdateLayout(); }

void TrackpadArea::OnEnable() { Invoke("UpdateLayout", 1); }

void TrackpadArea::UpdateLayout() {
  // A height of 0 would make the division below meaningless, so the old layout stays.
  if (!myTransform || engine::Screen::height() <= 0) return;
  const float aspect =
      static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const engine::Rect area = AreaForAspect(aspect);
  myTransform->anchoredPosition = {area.x, area.y};
  myTransform->SetSize({area.width, area.height});
}
