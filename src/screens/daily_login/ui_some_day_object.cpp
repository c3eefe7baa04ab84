/*
 * Fills one strip tile from a day's items and animates its body and its claimed mark.
 * ToggleOutline and OnEnterAnimation both scale the body through Grow, which stops the running
 * tween first, so the later call wins. Text, picture and colour changes pass through helpers that
 * skip a part that is gone.
 */
#include "screens/daily_login/ui_some_day_object.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/daily_login/daily_login_texts.h"
#include "screens/daily_login/reward_day_data.h"
#include "screens/effects/ui_pops.h"

namespace {
// A resting tile stays a little below full size, so the highlighted one at 1 stands out.
constexpr float kRestScale = 0.92f;

void SetText(const engine::Handle<engine::UiText>& text, const std::string& value) {
  if (engine::UiText* t = text.Get()) t->SetText(value);
}
void SetPicture(const engine::Handle<engine::UiImage>& image, const std::string& picture) {
  if (engine::UiImage* i = image.Get()) i->SetPicture(picture);
}
void Tint(const engine::Handle<engine::UiText>& text, engine::Color color) {
  if (engine::UiText* t = text.Get()) t->SetColor(color);
}
// Grows the body from nothing to scale after delay seconds of real time (out-back).
void Grow(const engine::Handle<engine::GameObject>& part, float scale, float delay) {
  engine::GameObject* o = part.Get();
  if (!o) return;
  engine::Tweens::Current().Kill(o);
  // Applied at once, not after the delay, so the part stays unseen until its turn comes.
  o->transform().SetLocalScale({0, 0, 1});
  engine::Tweens::Current()
      .Scale(o, engine::Vector3{scale, scale, 1}, 0.3f)
      .SetDelay(delay)
      .SetEase(engine::Ease::OutBack);
}
}  // namespace

void UISomeDayObject::ShowDay(const RewardDayData& day) {
  // The day must have at least one item; items after the second are not shown.
  const RewardData& first = day.MyRewardData().front();
  SetPicture(boxImageElement, first.MyBoxSprite());
  SetText(currencyTextElement1, DailyLoginTexts::ItemAmount(first));
  SetText(currencyName1, DailyLoginTexts::ItemName(first));
  const bool two = day.MyRewardData().size() > 1;
  UiPops::Show(plusObject, two);
  if (engine::UiImage* other = otherBoxImageElement.Get()) other->gameObject().SetActive(two);
  // The empty text clears a name left by an earlier layout when the day has a single item.
  SetText(currencyName22, two ? DailyLoginTexts::ItemName(day.MyRewardData()[1]) : "");
  if (two) SetPicture(otherBoxImageElement, day.MyRewardData()[1].MyBoxSprite());
}

void UISomeDayObject::SetDayText(const std::string& dayName) { SetText(dayTextElement1, dayName); }

void UISomeDayObject::ToggleOutline(bool em) {
  UiPops::Show(highlight, em);
  const engine::Color color = em ? selectedColor : engine::Color::white();
  for (const auto* text : {&dayTextElement1, &currencyTextElement1, &currencyName1, &currencyName22})
    Tint(*text, color);
  // Both directions grow from nothing, so a tile losing its highlight also shrinks to zero and
  // comes back at 0.92.
  Grow(body, em ? 1.0f : kRestScale, 0);
}

void UISomeDayObject::OnEnterAnimation(float time) { Grow(body, kRestScale, time); }

void UISomeDayObject::OnEnterConfirmObjectAnimation(float time) {
  UiPops::Show(confirmObject, true);
  Grow(confirmObject, kRestScale, time);
}

// Leaves scale and tweens alone, so showing a mark that is still popping in does not disturb it.
void UISomeDayObject::ShowConfirm(bool shown) { UiPops::Show(confirmObject, shown); }
