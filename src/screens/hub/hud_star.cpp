/*
 * Sets the star's picture for won or lost and animates its object through UiPops; counting a star
 * leaves the picture alone.
 */
#include "screens/hub/hud_star.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "screens/effects/ui_pops.h"

void HudStar::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnStarGained", &HudStar::OnStarGained);
  m.Add("OnStarLost", &HudStar::OnStarLost);
  m.Add("OnStarCounted", &HudStar::OnStarCounted);
}

void HudStar::OnStarGained() {
  if (image) image->SetPicture("star");
  // Comes after the picture change, so the pop shows the new look; without an image the object
  // still pops.
  UiPops::PopIn(gameObject(), 0, 1.5f);
}

void HudStar::OnStarLost() {
  if (image) image->SetPicture("star/empty");
  UiPops::PopIn(gameObject(), 0, 0.6f);
}

void HudStar::OnStarCounted() { UiPops::Press(gameObject()); }
