/*
 * Tweens an icon to a given point in a time worked out from the distance, then switches it off and
 * lets the subclass refresh its counter through the hub.
 */
#include "screens/hub/ui_fly_tween.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "screens/hub/ui_manager.h"

void UIFlyTween::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

void UIFlyTween::OnInitialise(engine::Vector2 end) {
  engine::RectTransform* rect = rectTransform.Get();
  if (!rect) return;
  gameObject().SetActive(true);
  distace = (end - rect->anchoredPosition).magnitude();
  // At speed 200 a distance of 300 takes 1.5 seconds. A speed of 0 or less gives a time of 0 and
  // avoids the division.
  someTime = speed > 0 ? distace / speed : 0;
  engine::Handle<UIFlyTween> self = this;
  engine::UiTweens::AnchoredPosition(*rect, end, someTime).SetEase(engine::Ease::OutQuad).OnComplete([self] {
    if (!self) return;
    self->gameObject().SetActive(false);
    if (UIManager* hub = UIManager::instance.Get()) self->RefreshCounter(*hub);
  });
}

void UICoinTween::RefreshCounter(UIManager& hub) { hub.UpdateCoins(); }
void UIGemTween::RefreshCounter(UIManager& hub) { hub.UpdateGems(); }
