#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "screens/language/game_languages.h"

namespace engine {
class Button;
class MethodTable;
class RectTransform;
}  // namespace engine

// The language screen "Language": sixteen buttons, one per language, the one in use not pressable.
// A choice applies at once to every open screen and is saved in "Language", from which the game
// restores it at the next launch. Keyboard: arrows move the focus frame, Enter or Space chooses; the
// close button answers back and Escape.
class SelectLanguage : public engine::Component {
 public:
  static constexpr int kColumns = 4;

  // The buttons, in GameLanguages() order.
  std::array<engine::Handle<engine::Button>, kLanguageCount> allButtons;
  // The frame drawn around the button the keyboard is on; a sibling of the buttons.
  engine::Handle<engine::RectTransform> focusFrame;

  static void RegisterMethods(engine::MethodTable& m);
  void Start() override;
  void Update() override;

  // Every button pressable but the one of the language in use; logs the saved value.
  void UpdateButtons();
  void SelectEnglish() { Select(0); }
  void SelectFrench() { Select(1); }
  void SelectPortuguese() { Select(2); }
  void SelectGerman() { Select(3); }
  void SelectSpanish() { Select(4); }
  void SelectIndonesian() { Select(5); }
  void SelectItalian() { Select(6); }
  void SelectRussian() { Select(7); }
  void SelectJapanese() { Select(8); }
  void SelectArabic() { Select(9); }
  void SelectTraditionalChinese() { Select(10); }
  void SelectChinese() { Select(11); }
  void SelectKorian() { Select(12); }
  void SelectTurkish() { Select(13); }
  void SelectThai() { Select(14); }
  void SelectPolish() { Select(15); }
  // Closes the screen, leaving the one under it.
  void Exit();

  // The button index the keyboard is on.
  int focused() const { return focused_; }
  // The index of the language in use: the translation tables' current one, else the saved one;
  // -1 for none of the sixteen.
  static int LanguageInUse();

 private:
  // Makes language `index` current and saves it; a language the tables lack changes nothing.
  void Select(int index);
  void MoveFocus(int step);
  void ShowFocus();

  int focused_ = 0;
};
