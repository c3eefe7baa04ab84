/*
 * Presses the assigned button when KeyReader reports the back key; with no button assigned, the
 * key does nothing.
 */
#include "core/android_back_button.h"

#include "core/key_reader.h"

void AndroidBackButton::Update() {
  if (!KeyReader::BackWentDown()) return;
  if (engine::Button* b = button.Get()) b->Press();
}
