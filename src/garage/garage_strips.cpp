/*
 * Scrolls the hero strip and the accessory strip, which share one set of arrows and one scroll
 * routine. An arrow tap picks a target card, sets arrowTweenActive to pause the tracking and
 * scrolls to that card's scrollPositionX. When the target came from a notification,
 * unlockInProcess is set, and the end of the scroll opens the card that was waiting.
 */
#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "garage/garage.h"
#include "garage/hero_button.h"
#include "garage/item_button.h"
#include "screens/effects/ui_pops.h"

namespace {

constexpr float kScrollSpeed = 2000;        // units per second
constexpr float kNotificationSpeed = 6000;  // a jump to an unseen card

bool Shown(const engine::Handle<engine::GameObject>& part) {
  const engine::GameObject* o = part.Get();
  return o && o->activeSelf();
}

// An index outside the list, such as the -1 that means no notification, gives null, as does a card
// that no longer exists.
template <class Card>
StripCard* CardAt(const std::vector<engine::Handle<Card>>& cards, int index) {
  if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
  return cards[static_cast<size_t>(index)].Get();
}

}  // namespace

float Garage::VisibleWidth() const {
  const engine::RectTransform* root = currentCanvasRectElement.Get();
  return root ? root->rect().width : 0;
}

void Garage::ScrollCharacterPanel(float positionX) {
  Scroll(characterScrollRectContainer.Get(), positionX, true, true);
}

void Garage::ScrollCharacterPanelWithoutTween(float positionX) {
  Scroll(characterScrollRectContainer.Get(), positionX, false, true);
}

void Garage::ScrollAccessoryPanel(float positionX) {
  Scroll(customiseScrollRectContainer.Get(), positionX, true, false);
}

void Garage::ScrollAccessoryPanelWithoutTween(float positionX) {
  Scroll(customiseScrollRectContainer.Get(), positionX, false, false);
}

void Garage::Scroll(engine::RectTransform* content, float positionX, bool animated, bool heroStrip) {
  if (!content) {
    arrowTweenActive = false;
    return;
  }
  // A new scroll replaces the running one, whose completion would end the tracking pause too early.
  engine::Tweens::Current().Kill(&content->gameObject());
  if (!animated) {
    // The content moves left as the strip scrolls right, hence the negative sign.
    content->anchoredPosition.x = -positionX;
    arrowTweenActive = false;
    return;
  }
  const float speed = unlockInProcess ? kNotificationSpeed : kScrollSpeed;
  // The time follows the distance: from an offset of -500 to position 1500 is 1000 units, so 0.5 s
  // at the normal speed and about 0.17 s for a jump.
  const float duration = std::fabs(std::fabs(content->anchoredPosition.x) - positionX) / speed;
  engine::Handle<Garage> self = this;
  engine::UiTweens::AnchoredX(*content, -positionX, duration)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self, heroStrip] {
        Garage* garage = self.Get();
        if (!garage) return;
        int& pending = heroStrip ? garage->notificationCharacterButtonIndex : garage->notificationAccessoryButtonIndex;
        if (pending != -1 && garage->unlockInProcess) {
          const int index = pending;
          // Cleared before the card is opened, so the same notification cannot be handled a second
          // time.
          pending = -1;
          if (heroStrip) {
            if (auto* card = static_cast<HeroButton*>(CardAt(garage->heroButtonList, index))) card->ShowHero();
          } else if (auto* card = static_cast<ItemButton*>(CardAt(garage->accessoryButtons, index))) {
            card->ShowItem();
          }
        }
        garage->arrowTweenActive = false;
      });
}

void Garage::OnClickRightArrowButton() { ArrowTap(true); }

void Garage::OnClickLeftArrowButton() { ArrowTap(false); }

void Garage::ArrowTap(bool right) {
  unlockInProcess = false;
  const bool heroStrip = characterPanelActive;
  if (!heroStrip && !accessoryPanelActive) return;
  const int count = static_cast<int>(heroStrip ? heroButtonList.size() : accessoryButtons.size());
  if (count == 0) return;
  const int notification = heroStrip ? notificationCharacterButtonIndex : notificationAccessoryButtonIndex;
  // A tap jumps to the notification only if the marker on the tapped side is showing; otherwise it
  // scrolls normally.
  const bool jump = notification != -1 && Shown(right ? arrowNotificationRight : arrowNotificationLeft);
  int target = 0;
  if (jump) {
    unlockInProcess = true;
    // Stops three cards early so that the card is not at the very edge: notification 7 gives
    // target 4, and 1 gives 0.
    target = std::max(notification - 3, 0);
  } else if (right) {
    target = std::min(rightSideButtonIndex + 1, count - 1);
  } else {
    const int page = static_cast<int>(VisibleWidth() / kCardWidth);
    // Goes back by as many cards as fit on the screen: with five visible and card 7 leftmost, the
    // target is card 2. The right arrow instead aims at the first card past the right side.
    target = std::max(leftSideButtonIndex - page, 0);
  }
  target = std::clamp(target, 0, count - 1);
  StripCard* card = heroStrip ? CardAt(heroButtonList, target) : CardAt(accessoryButtons, target);
  if (!card) return;
  // Tracking pauses only for a scroll that starts, so it always resumes when that scroll ends.
  arrowTweenActive = true;
  if (heroStrip)
    ScrollCharacterPanel(card->scrollPositionX);
  else
    ScrollAccessoryPanel(card->scrollPositionX);
}

void Garage::SetArrowLeft(bool value) { UiPops::Show(arrowLeft, value); }
void Garage::SetArrowRight(bool value) { UiPops::Show(arrowRight, value); }
void Garage::SetArrowNotificationLeft(bool value) { UiPops::Show(arrowNotificationLeft, value); }
void Garage::SetArrowNotificationRight(bool value) { UiPops::Show(arrowNotificationRight, value); }
