/*
 * Keeps the object at one of two set world angles every frame, and runs the radial fill as a
 * coroutine that ends by hiding the image.
 */
#include "screens/effects/ui_timer.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/quaternion.h"
#include "engine/ui/ui_image.h"

void UITimer::RegisterMethods(engine::MethodTable& m) { m.Add("StartTimer", &UITimer::StartTimer); }

void UITimer::Start() {
  if (timer) timer->gameObject().SetActive(false);
}

void UITimer::Update() {
  transform().SetRotation(engine::Quaternion::Euler(overrideFixedAngle ? overrrideAngle : fixedAngle));
}

void UITimer::StartTimer(float duration) { StartCoroutine(Fill(duration)); }

engine::Routine UITimer::Fill(float duration) {
  engine::Handle<engine::UiImage> image = timer;
  if (!image) co_return;
  image->gameObject().SetActive(true);
  float elapsed = 0;
  // With a duration of 2, half a second gone gives a fill of 0.25. A duration of 0 or less skips
  // the loop, so the division never meets a zero.
  while (elapsed < duration) {
    image->SetFillAmount(elapsed / duration);
    co_await engine::WaitForEndOfFrame{};
    // The image may be destroyed during the wait, so the handle is tested again before its next
    // use.
    if (!image) co_return;
    elapsed += engine::Time::DeltaTime();
  }
  image->SetFillAmount(1);
  image->gameObject().SetActive(false);
}
