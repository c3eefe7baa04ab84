/*
 * Start divides width by height once and replaces only x, leaving y alone.
 */
#include "combat/controls/turbo_buttons_pos.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

float TurboButtonsPos::XForAspect(float aspect) {
  // Both limits are strict: 1920x1080 gives 1.78 and so -38, exactly 2:1 also -38.
  if (aspect > 2) return -27;
  if (aspect > 1.4f) return -38;
  return -61;
}

void TurboButtonsPos::Start() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect || engine::Screen::height() <= 0) return;
  const float aspect =
      static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  rect->anchoredPosition.x = XForAspect(aspect);
}
