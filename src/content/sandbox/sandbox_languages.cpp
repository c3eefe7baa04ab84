/*
 * Lists the game's languages in a panel at the top right of the screen, one line of text each.
 * AddLanguagePanel sizes the panel from the language count and places the lines downwards from its
 * top edge, using Element for both the panel and its lines.
 */
#include "content/sandbox/sandbox_languages.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/language/game_languages.h"

namespace app {

namespace {
// An element placed by its top-right corner against the parent's top-right corner (canvas y is up).
engine::RectTransform* Element(const char* name, engine::GameObject* parent, engine::Vector2 position,
                               engine::Vector2 size) {
  auto* rt = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  // Anchors and pivot share the top right corner, so negative offsets move an element left and
  // down into its parent.
  rt->anchorMin = rt->anchorMax = {1, 1};
  rt->pivot = {1, 1};
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}
}  // namespace

void AddLanguagePanel() {
  engine::GameObject* canvas = engine::GameObject::Create("Languages");
  canvas->AddComponent<engine::Canvas>()->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
  constexpr float kLine = 34, kWidth = 260;
  // One line for each language plus 10 of padding above and below: sixteen languages give 34 * 16
  // + 20 = 564.
  const float height = kLine * kLanguageCount + 20;
  engine::RectTransform* panel = Element("Panel", canvas, {-16, -64}, {kWidth, height});
  panel->gameObject().AddComponent<engine::UiImage>()->SetColor({0.08f, 0.1f, 0.16f, 0.8f});
  for (size_t i = 0; i < GameLanguages().size(); ++i) {
    const char* name = GameLanguages()[i].nativeName;
    // The first line starts at -10 and the second at -44. The sixteenth starts at -520 and ends at
    // -554, leaving the bottom padding of 10.
    const float y = -10 - kLine * static_cast<float>(i);
    engine::RectTransform* line = Element(name, &panel->gameObject(), {-12, y}, {kWidth - 24, kLine});
    auto* text = line->gameObject().AddComponent<engine::UiText>();
    text->SetText(name);
    text->fontSize = 24;
    text->alignment = engine::TextAnchor::MiddleRight;
    text->SetColor(engine::Color::white());
  }
}

}  // namespace app
