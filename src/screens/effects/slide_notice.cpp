/*
 * Plays a notice as two queued moves, stopping an earlier run first so that repeated calls start
 * afresh.
 */
#include "screens/effects/slide_notice.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

void SlideNotice::Play(const engine::Handle<engine::RectTransform>& notice) {
  engine::RectTransform* rect = notice.Get();
  if (!rect) return;
  engine::Tweens::Current().Kill(&rect->gameObject());
  engine::UiTweens::AnchoredY(*rect, kShownY, 0.15f).SetEase(engine::Ease::OutQuad);
  // The 1.15 s delay covers the 0.15 s slide in and one second of hold.
  engine::UiTweens::AnchoredY(*rect, kHiddenY, 0.15f).SetDelay(1.15f).SetEase(engine::Ease::OutQuad);
}
