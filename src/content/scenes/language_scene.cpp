/*
 * Builds the language screen: a shaded panel with one button per entry of the language table, a
 * frame marking the focused button, and a close button. SelectLanguage sits on the canvas and
 * receives the clicks, which name the method to call. One index ties together the table entry, the
 * grid cell and the slot in allButtons.
 */
#include "content/scenes/language_scene.h"

#include "content/templates/ui_parts.h"
#include "core/flow/android_back_button.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/language/select_language.h"

namespace content {
namespace {

constexpr engine::Vector2 kButtonSize{340, 110};
// Measured from centre to centre, which leaves gaps of 20 both ways. Four columns take 3 * 360 +
// 340 = 1420 and four rows 3 * 130 + 110 = 500, the size of the "Languages" element.
constexpr engine::Vector2 kButtonSpacing{360, 130};

// Makes a label follow the chosen language. The language buttons are not bound, since each shows
// its name in its own language.
void BindTerm(engine::UiText* text, const char* term) {
  text->gameObject().AddComponent<engine::LocalizedText>()->SetTerm(term);
}

// Button i of the four-by-four grid, rows from the top, in the table's order.
engine::Vector2 GridPosition(int i) {
  // The 1.5 is the middle of the indices 0 to 3 and centres the grid on its parent. Button 6 is in
  // column 2, row 1, and lands at (180, 65).
  const int column = i % SelectLanguage::kColumns, row = i / SelectLanguage::kColumns;
  return {(static_cast<float>(column) - 1.5f) * kButtonSpacing.x, (1.5f - static_cast<float>(row)) * kButtonSpacing.y};
}

void BuildLanguageScreen() {
  engine::GameObject* canvas = MakeCanvas("Language", 30);
  auto* selector = canvas->AddComponent<SelectLanguage>();
  MakeFullScreen("Shade", canvas)->gameObject().AddComponent<engine::UiImage>()->SetColor({0, 0, 0, 0.6f});
  engine::GameObject* panel =
      MakePicture("Panel", canvas, "panel", engine::Color{0.16f, 0.18f, 0.26f, 1}, {}, {1500, 900});
  BindTerm(MakeLabel("Title", panel, "", 72, {0, 350}, {1300, 120}), "language/title");
  engine::GameObject* grid = &MakeElement("Languages", panel, {0, 15}, {1420, 500})->gameObject();
  for (int i = 0; i < kLanguageCount; ++i) {
    const GameLanguage& language = GameLanguages()[static_cast<size_t>(i)];
    engine::Button* button = MakeButton(language.packageName, grid, language.nativeName, GridPosition(i), kButtonSize);
    button->GetComponentInChildren<engine::UiText>()->fontSize = 36;
    // The handler is a method name looked up on the canvas, so each table entry has to name one
    // that SelectLanguage offers.
    button->onClick.AddCall(canvas, language.handler);
    selector->allButtons[static_cast<size_t>(i)] = button;
  }
  engine::GameObject* focus =
      MakePicture("Focus", grid, "panel/outline", engine::Color{1, 0.85f, 0.2f, 1}, GridPosition(0),
                  {kButtonSize.x + 16, kButtonSize.y + 16});
  // The frame reaches 8 units past the button on each side and covers it, so it must let clicks
  // through.
  focus->GetComponent<engine::UiImage>()->raycastTarget = false;
  selector->focusFrame = focus->GetComponent<engine::RectTransform>();
  engine::Button* exit = MakeButton("ExitButton", panel, "", {0, -350}, {360, 100});
  BindTerm(exit->GetComponentInChildren<engine::UiText>(), "language/close");
  exit->onClick.AddCall(canvas, "Exit");
  // Back and Escape close the screen, only while it is the topmost one.
  exit->gameObject().AddComponent<AndroidBackButton>();
}

}  // namespace

void RegisterLanguageScene() { engine::SceneManager::Get().RegisterBuilder("Language", BuildLanguageScreen); }

}  // namespace content
