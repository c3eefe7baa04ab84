/*
 * Builds pieces of interface trees, each helper creating an object under the given parent and
 * adding components on top of what a simpler helper made. MakeElement is the base for all of them
 * except the canvases: pictures, labels and full-screen areas start as its rectangle, and buttons
 * and panels are composed from pictures and labels. The helpers return whichever object or
 * component the caller is likely to go on configuring.
 */
#include "content/templates/ui_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace content {

engine::GameObject* MakeCanvas(const std::string& name, int sortOrder) {
  engine::GameObject* o = engine::GameObject::Create(name);
  o->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
  return o;
}

engine::GameObject* MakeWidthFittedCanvas(const std::string& name, int sortOrder) {
  engine::GameObject* o = MakeCanvas(name, sortOrder);
  // Overrides one field of the plain canvas: 0 makes the scale follow the width alone.
  o->GetComponent<engine::Canvas>()->matchWidthOrHeight = 0;
  return o;
}

engine::RectTransform* MakeElement(const std::string& name, engine::GameObject* parent,
                                   engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

engine::RectTransform* MakeFullScreen(const std::string& name, engine::GameObject* parent) {
  // The zero position and size are only a start, since the extent comes from the parent through
  // Stretch.
  engine::RectTransform* rect = MakeElement(name, parent, {}, {});
  rect->Stretch();
  return rect;
}

engine::GameObject* MakePicture(const std::string& name, engine::GameObject* parent,
                                const std::string& picture, engine::Color tint, engine::Vector2 position,
                                engine::Vector2 size) {
  engine::GameObject* o = &MakeElement(name, parent, position, size)->gameObject();
  auto* image = o->AddComponent<engine::UiImage>();
  image->SetPicture(picture);
  image->SetColor(tint);
  return o;
}

engine::UiImage* MakeDecoration(const std::string& name, engine::GameObject* parent,
                                const std::string& picture, engine::Color tint, engine::Vector2 position,
                                engine::Vector2 size) {
  // MakePicture returns the object, so the image is fetched back from it; it is present because
  // MakePicture has just added it.
  auto* image = MakePicture(name, parent, picture, tint, position, size)->GetComponent<engine::UiImage>();
  image->raycastTarget = false;
  return image;
}

engine::UiText* MakeLabel(const std::string& name, engine::GameObject* parent, const std::string& text,
                          float fontSize, engine::Vector2 position, engine::Vector2 size) {
  auto* label = MakeElement(name, parent, position, size)->gameObject().AddComponent<engine::UiText>();
  label->SetText(text);
  label->fontSize = fontSize;
  // Text does not take the pointer, so a caption lying over a button leaves the press to the
  // button's picture.
  label->raycastTarget = false;
  return label;
}

engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, const std::string& caption,
                           engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* o =
      MakePicture(name, parent, "button", engine::Color{0.22f, 0.46f, 0.86f}, position, size);
  // The caption has the button's own size and no offset, so it covers the picture exactly,
  // whatever size the caller chose.
  MakeLabel("Caption", o, caption, 44, {}, size);
  return o->AddComponent<engine::Button>();
}

engine::GameObject* MakeTitledPanel(engine::GameObject* canvas, const std::string& title) {
  engine::GameObject* panel =
      MakePicture("Panel", canvas, "panel", engine::Color{0.16f, 0.18f, 0.26f, 0.95f}, {}, {1400, 860});
  // The panel reaches 430 units from its centre vertically. A title 120 high at 340 spans 280 to
  // 400, which leaves a margin of 30 above it and the space below 280 for content.
  MakeLabel("Title", panel, title, 72, {0, 340}, {1200, 120});
  return panel;
}

}  // namespace content
