/*
 * Supplies small building blocks for overlay screens: translated labels, slide-in notices and the
 * network-time object. The notice builder reuses the label builder.
 */
#include "content/scenes/overlay_parts.h"

#include "content/templates/ui_parts.h"
#include "core/online/internet_time_handler.h"
#include "engine/core/game_object.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "screens/effects/slide_notice.h"

namespace content {

engine::UiText* MakeTermLabel(const std::string& name, engine::GameObject* parent, const char* term, float fontSize,
                              engine::Vector2 position, engine::Vector2 size) {
  // The text starts empty because the LocalizedText added next supplies it from the term.
  engine::UiText* label = MakeLabel(name, parent, "", fontSize, position, size);
  label->gameObject().AddComponent<engine::LocalizedText>()->SetTerm(term);
  return label;
}

engine::RectTransform* MakeSlideNotice(const std::string& name, engine::GameObject* canvas, const char* term) {
  // Starting at SlideNotice::kHiddenY ties the parked position to the constant of the code that
  // moves the notice.
  engine::GameObject* notice =
      MakePicture(name, canvas, "panel", engine::Color{0.1f, 0.1f, 0.14f, 0.95f}, {0, SlideNotice::kHiddenY}, {1000, 120});
  MakeTermLabel("Text", notice, term, 40, {}, {960, 110});
  return notice->GetComponent<engine::RectTransform>();
}

void AddTimeHandler(engine::GameObject* canvas, bool closeSceneWhenOffline) {
  engine::GameObject* object = engine::GameObject::Create("InternetTimeHandler");
  // Parenting to the canvas makes the handler part of that screen, so it goes away with it.
  object->transform().SetParent(&canvas->transform(), false);
  object->AddComponent<InternetTimeHandler>()->closeSceneWhenOffline = closeSceneWhenOffline;
}

}  // namespace content
