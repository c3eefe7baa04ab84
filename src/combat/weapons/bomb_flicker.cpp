/*
 * Blinks a bomb from a coroutine that collects the renderers once, after the start delay, and then
 * swaps their materials pass by pass.
 */
#include "combat/weapons/bomb_flicker.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/drawable.h"

void BombFlicker::Flicker() { StartCoroutine(FlickerRoutine(), "FlickerRoutine"); }

engine::Routine BombFlicker::FlickerRoutine() {
  co_await engine::WaitForSeconds{kStartDelay};
  std::vector<engine::Handle<engine::Drawable>> renderers;
  for (engine::Drawable* d : gameObject().GetComponentsInChildren<engine::Drawable>()) renderers.push_back(d);
  if (renderers.empty()) co_return;
  bool toggle = false;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (auto& r : renderers) {
      // The handle is checked again on each pass because a renderer can be destroyed during the
      // waits; a skipped one leaves the toggle unflipped.
      if (!r) continue;
      r->SetMaterial(toggle ? highlighted : normal);
      toggle = !toggle;
    }
    co_await engine::WaitForSeconds{kPassTime};
  }
}
