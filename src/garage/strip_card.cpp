/*
 * Tracks which strip cards are visible and plays the lock animation. On each fixed step a card of
 * the live strip tests itself against the clipping view and adjusts the garage's shared left and
 * right bounds, from which the arrow marks follow. tweenActive pauses this while the lock
 * animation runs.
 */
#include "garage/strip_card.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "garage/garage.h"

namespace {

// The horizontal span of an element on its canvas.
void CanvasSpan(const engine::RectTransform& rect, float& left, float& right) {
  const engine::Rect r = rect.rect();
  const engine::Affine2D toCanvas = rect.LocalToCanvas();
  const float a = toCanvas.Apply({r.x, r.y}).x, b = toCanvas.Apply({r.xMax(), r.y}).x;
  // A mirrored element swaps its edges on the canvas, so they are put in order here.
  left = std::min(a, b);
  right = std::max(a, b);
}

}  // namespace

void StripCard::Initialise(float max, int slot) {
  // With width 320 and max 800, slot 2 gives 640 and slot 3 gives 800 instead of 960; a negative
  // max gives 0.
  scrollPositionX = std::min(std::max(max, 0.0f), width * static_cast<float>(slot));
}

bool StripCard::OnScreen() const {
  // The card sits in the strip's content, whose parent is the clipping view.
  const auto* card = GetComponent<engine::RectTransform>();
  const engine::RectTransform* content = card ? card->parentRect() : nullptr;
  const engine::RectTransform* view = content ? content->parentRect() : nullptr;
  if (!view) return false;
  float cardLeft = 0, cardRight = 0, viewLeft = 0, viewRight = 0;
  CanvasSpan(*card, cardLeft, cardRight);
  CanvasSpan(*view, viewLeft, viewRight);
  // A card that only touches the view's edge counts as hidden.
  return cardRight > viewLeft && cardLeft < viewRight;
}

void StripCard::FixedUpdate() {
  Garage* garage = Garage::instance.Get();
  if (tweenActive || !garage || !StripLive() || garage->arrowTweenActive) return;
  const bool visible = OnScreen();
  if (visible) {
    garage->leftSideButtonIndex = std::min(garage->leftSideButtonIndex, buttonIndex);
    garage->rightSideButtonIndex = std::max(garage->rightSideButtonIndex, buttonIndex);
  } else {
    // A hidden card moves a bound only if it holds it: with cards 2 to 5 visible, card 2 leaving
    // makes the left bound 3, and card 5 leaving makes the right bound 4.
    if (garage->leftSideButtonIndex == buttonIndex) garage->leftSideButtonIndex = buttonIndex + 1;
    if (garage->rightSideButtonIndex == buttonIndex) garage->rightSideButtonIndex = buttonIndex - 1;
  }
  if (buttonIndex == 0) garage->SetArrowLeft(!visible);
  if (lastButton) garage->SetArrowRight(!visible);
  if (visible || !UnlockedAndUnseen()) return;
  // The bounds are already updated, so a card that has just left lies outside them. Marks are only
  // raised here; tapping an unseen card clears them.
  if (buttonIndex < garage->leftSideButtonIndex)
    garage->SetArrowNotificationLeft(true);
  else if (buttonIndex > garage->rightSideButtonIndex)
    garage->SetArrowNotificationRight(true);
}

void StripCard::EnableUnlockAnimation() {
  StopCoroutine(lockRoutine_);
  lockRoutine_ = StartCoroutine(UnlockAnimationEnumerator(false));
}

engine::Routine StripCard::UnlockAnimationEnumerator(bool showFirst) {
  tweenActive = true;
  if (engine::GameObject* lock = lockButton.Get()) lock->SetActive(true);
  engine::GameObject* image = lockImageButton.Get();
  auto* picture = image ? image->GetComponent<engine::UiImage>() : nullptr;
  if (showFirst) {
    ShowCard();
    co_await engine::WaitForSeconds{0.5f};
  }
  if (image && picture) {
    // An earlier tween would otherwise keep changing the scale or the fade.
    engine::Tweens::Current().Kill(image);
    picture->SetPicture("lock");
    picture->SetColor(engine::Color::white());
    engine::Tweens::Current().Scale(image, 1.1f, 0.2f).SetEase(engine::Ease::OutBack);
  }
  co_await engine::WaitForSeconds{0.2f};
  // The handle is tested again because image and picture are raw pointers taken before the wait.
  if (image && picture && lockImageButton) {
    engine::Tweens::Current().Kill(image);
    picture->SetPicture("icon/check");
    engine::UiTweens::Fade(*picture, 0, 0.7f);
  }
  co_await engine::WaitForSeconds{0.7f};
  // The overlay is hidden first, then scale and colour are reset from 1.1 and transparent for the
  // next run.
  if (engine::GameObject* lock = lockButton.Get()) lock->SetActive(false);
  if (image && picture && lockImageButton) {
    image->transform().SetLocalScale({1, 1, 1});
    picture->SetColor(engine::Color::white());
  }
  tweenActive = false;
}
