#include "core/flow/android_back_button.h"

#include "engine/input/input.h"

void AndroidBackButton::Update() {
  if (!engine::Input::GetBackKeyDown()) return;
  if (engine::Button* b = button.Get()) b->Press();
}
