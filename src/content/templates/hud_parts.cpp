/*
 * Builds the small pieces the level interface is put together from: anchored elements, labels and
 * buttons tied to a translation term, round icon buttons, value bars and a dark backdrop. Each
 * builder starts from the generic pieces of ui_parts, changes their look, and hands back the
 * component or object the caller goes on to wire. Child graphics of the icon button and the bar
 * stop taking the pointer, so only the part meant to be pressed reacts.
 */
#include "content/templates/hud_parts.h"

#include "content/templates/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace content {

engine::RectTransform* Anchor(engine::RectTransform* rect, engine::Vector2 anchor) {
  // The same point serves as both anchor corners, so the element keeps its own size instead of
  // stretching with the parent. The rect comes back so calls can be chained.
  rect->SetAnchors(anchor, anchor);
  return rect;
}

engine::UiText* MakeTermLabel(const std::string& name, engine::GameObject* parent, const std::string& term,
                              const std::string& english, float fontSize, engine::Vector2 position,
                              engine::Vector2 size) {
  engine::UiText* label = MakeLabel(name, parent, english, fontSize, position, size);
  label->outlineColor = {0, 0, 0, 0.7f};
  // The translator sits on the same object as the text and is added after it, once the English
  // wording is already in place.
  label->gameObject().AddComponent<engine::LocalizedText>()->SetTerm(term);
  return label;
}

engine::Button* MakeTermButton(const std::string& name, engine::GameObject* parent, const std::string& term,
                               const std::string& english, engine::Vector2 position, engine::Vector2 size,
                               engine::Color colour) {
  engine::Button* button = MakeButton(name, parent, english, position, size);
  // Relies on MakeButton putting a UiImage on the button's own object and a UiText on it or below
  // it; both are used without a null test.
  button->GetComponent<engine::UiImage>()->SetColor(colour);
  auto* caption = button->gameObject().GetComponentInChildren<engine::UiText>();
  caption->fontSize = 40;
  caption->outlineColor = {0, 0, 0, 0.6f};
  caption->gameObject().AddComponent<engine::LocalizedText>()->SetTerm(term);
  return button;
}

engine::Button* MakeIconButton(const std::string& name, engine::GameObject* parent, const std::string& icon,
                               engine::Vector2 position, float size, engine::Color colour) {
  engine::GameObject* button = MakePicture(name, parent, "circle", colour, position, {size, size});
  // The icon takes 55% of the circle, so a button of size 100 gets a 55 unit icon. It ignores the
  // pointer so that presses land on the circle, which carries the Button.
  MakePicture("Icon", button, icon, engine::Color::white(), {}, {size * 0.55f, size * 0.55f})
      ->GetComponent<engine::UiImage>()
      ->raycastTarget = false;
  return button->AddComponent<engine::Button>();
}

engine::Slider* MakeValueBar(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                             engine::Vector2 size, engine::Color fill) {
  engine::GameObject* bar = MakePicture(name, parent, "bar", {0.08f, 0.08f, 0.1f, 0.85f}, position, size);
  bar->GetComponent<engine::UiImage>()->type = engine::UiImage::Type::Sliced;
  engine::RectTransform* area = MakeFullScreen("Fill Area", bar);
  engine::GameObject* fillPicture = MakePicture("Fill", &area->gameObject(), "bar", fill, {}, {});
  auto* fillImage = fillPicture->GetComponent<engine::UiImage>();
  fillImage->type = engine::UiImage::Type::Sliced;
  fillImage->raycastTarget = false;
  // The fill was created with no size of its own; stretching ties it to the fill area.
  fillPicture->GetComponent<engine::RectTransform>()->Stretch();
  bar->GetComponent<engine::UiImage>()->raycastTarget = false;
  auto* slider = bar->AddComponent<engine::Slider>();
  // The fill is attached before the value is set, so the starting value of 1 has a rect to act on.
  slider->fillRect = fillPicture->GetComponent<engine::RectTransform>();
  slider->SetInteractable(false);
  slider->SetValue(1);
  return slider;
}

engine::GameObject* MakeBackdrop(engine::GameObject* parent) {
  engine::GameObject* backdrop = &MakeFullScreen("Backdrop", parent)->gameObject();
  auto* image = backdrop->AddComponent<engine::UiImage>();
  image->SetPicture("white");
  image->SetColor({0, 0, 0, 0.6f});
  return backdrop;
}

}  // namespace content
