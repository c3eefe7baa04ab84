/*
 * Two tweens start each other from their completion callbacks and so make an endless pulse.
 * OnEnable begins with the upward one from scale 1, and OnDisable kills whichever is running and
 * restores that scale.
 */
#include "screens/effects/ui_tween_in_out.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

void UITweenInOut::Awake() { myRectTransform = GetComponent<engine::RectTransform>(); }

void UITweenInOut::OnEnable() {
  if (!myRectTransform) return;
  transform().SetLocalScale(engine::Vector3::one());
  TweenUp();
}

void UITweenInOut::OnDisable() {
  if (!myRectTransform) return;
  engine::Tweens::Current().Kill(&gameObject());
  transform().SetLocalScale(engine::Vector3::one());
}

void UITweenInOut::TweenUp() {
  engine::Tweens& tweens = engine::Tweens::Current();
  // Killing the object's tween first keeps two scale tweens from pulling at it together.
  tweens.Kill(&gameObject());
  // The callback may outlast the component, so it holds a handle and tests it.
  engine::Handle<UITweenInOut> self = this;
  tweens.Scale(&gameObject(), tweenScaleUp, tweenTimeUp).SetEase(engine::Ease::OutBack).OnComplete([self] {
    if (self) self->TweenDown();
  });
}

void UITweenInOut::TweenDown() {
  engine::Tweens& tweens = engine::Tweens::Current();
  tweens.Kill(&gameObject());
  engine::Handle<UITweenInOut> self = this;
  tweens.Scale(&gameObject(), tweenScaleDown, tweenTimeDown)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (self) self->TweenUp();
      });
}
