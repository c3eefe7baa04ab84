/*
 * Drives the object's scale from a set start value to tweenScale, with StartFrom clearing the way
 * before each new tween. OnEnable, OnDisable and OnInteraction run only when debug is off,
 * OnEnterAnimation only when it is on. All four need the RectTransform that Awake looks up.
 */
#include "screens/effects/ui_tween_scale_out.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"

namespace {
// The kill comes before the scale is set; otherwise a running tween could overwrite the start
// value.
void StartFrom(engine::GameObject& object, float scale) {
  engine::Tweens::Current().Kill(&object);
  object.transform().SetLocalScale(engine::Vector3::one() * scale);
}
}  // namespace

void UITweenScaleOut::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnInteraction", &UITweenScaleOut::OnInteraction);
  m.Add("OnEnterAnimation", &UITweenScaleOut::OnEnterAnimation);
}

void UITweenScaleOut::Awake() {
  rectTransform = GetComponent<engine::RectTransform>();
  myImage = GetComponent<engine::UiImage>();
}

void UITweenScaleOut::OnEnable() {
  if (!Acts()) return;
  StartFrom(gameObject(), 0);
  engine::Handle<UITweenScaleOut> self = this;
  engine::Tweens::Current()
      .Scale(&gameObject(), tweenScale, tweenTime)
      .SetDelay(delayTime)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([self] {
        if (self) self->enableEvent.Invoke();
      });
}

void UITweenScaleOut::OnDisable() {
  if (!Acts()) return;
  // The scale drops to 0 in one step with no tween, and disableEvent follows at once.
  StartFrom(gameObject(), 0);
  disableEvent.Invoke();
}

void UITweenScaleOut::OnInteraction() {
  if (!Acts()) return;
  StartFrom(gameObject(), 0.8f);
  // Unlike the two pop-ins, this bounce raises no event when it ends.
  engine::Tweens::Current()
      .Scale(&gameObject(), tweenScale, tweenInteractionTime)
      .SetEase(engine::Ease::OutBack);
}

void UITweenScaleOut::OnEnterAnimation() {
  if (!debug || !rectTransform) return;
  StartFrom(gameObject(), 0);
  engine::Handle<UITweenScaleOut> self = this;
  engine::Tweens::Current()
      .Scale(&gameObject(), tweenScale, 0.7f)
      .SetEase(engine::Ease::InOutBack)
      .OnComplete([self] {
        if (self) self->enableEvent.Invoke();
      });
  if (engine::UiImage* image = myImage.Get()) {
    // The fade takes 0.4 seconds against 0.7 for the scale, so the image is opaque before it
    // reaches full size.
    image->SetAlpha(0);
    engine::UiTweens::Fade(*image, 1, 0.4f);
  }
}
