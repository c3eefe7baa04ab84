/*
 * Deactivates its own object on update while androidDisable is set.
 */
#include "core/flow/platform_enable.h"

#include "engine/core/game_object.h"

void PlatformEnable::Update() {
  if (androidDisable) gameObject().SetActive(false);
}
