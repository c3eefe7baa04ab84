/*
 * Turns the object about its z axis by speed times the real frame time, and switches that object
 * on or off by a named method.
 */
#include "screens/effects/ui_tween_always_rotate.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

void UITweenAlwaysRotate::RegisterMethods(engine::MethodTable& m) {
  m.Add("ToggleSpinner", &UITweenAlwaysRotate::ToggleSpinner);
}

void UITweenAlwaysRotate::Update() {
  if (objectActive) transform().Rotate({0, 0, speed * engine::Time::RealDeltaTime()});
}

void UITweenAlwaysRotate::ToggleSpinner(bool em) { gameObject().SetActive(em); }
