/*
 * Every language is one index into GameLanguages(), and that index picks its button, its package
 * in the translation tables and the value that is saved. A click reaches Select through the small
 * Select methods. The keyboard moves focused_ over the same indexes and presses the button there,
 * so both ways in share one path. Select switches the tables first, then saves, then redraws the
 * buttons and the frame from the new state.
 */
#include "screens/language/select_language.h"

#include "core/audio/audio_manager.h"
#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/method_table.h"
#include "engine/i18n/translations.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace {

void PlayButtonSound() {
  if (AudioManager::instance) AudioManager::instance->PlayOneShot(AudioManager::AllSounds::BUTTON);
}

}  // namespace

void SelectLanguage::RegisterMethods(engine::MethodTable& m) {
  m.Add("UpdateButtons", &SelectLanguage::UpdateButtons);
  m.Add("SelectEnglish", &SelectLanguage::SelectEnglish);
  m.Add("SelectFrench", &SelectLanguage::SelectFrench);
  m.Add("SelectPortuguese", &SelectLanguage::SelectPortuguese);
  m.Add("SelectGerman", &SelectLanguage::SelectGerman);
  m.Add("SelectSpanish", &SelectLanguage::SelectSpanish);
  m.Add("SelectIndonesian", &SelectLanguage::SelectIndonesian);
  m.Add("SelectItalian", &SelectLanguage::SelectItalian);
  m.Add("SelectRussian", &SelectLanguage::SelectRussian);
  m.Add("SelectJapanese", &SelectLanguage::SelectJapanese);
  m.Add("SelectArabic", &SelectLanguage::SelectArabic);
  m.Add("SelectTraditionalChinese", &SelectLanguage::SelectTraditionalChinese);
  m.Add("SelectChinese", &SelectLanguage::SelectChinese);
  m.Add("SelectKorian", &SelectLanguage::SelectKorian);
  m.Add("SelectTurkish", &SelectLanguage::SelectTurkish);
  m.Add("SelectThai", &SelectLanguage::SelectThai);
  m.Add("SelectPolish", &SelectLanguage::SelectPolish);
  m.Add("Exit", &SelectLanguage::Exit);
}

void SelectLanguage::Start() {
  UpdateButtons();
  // LanguageInUse gives -1 when the current language is none of the listed ones. The focus then
  // starts on button 0, because focused_ is used as an array index without a further check.
  focused_ = std::max(LanguageInUse(), 0);
  ShowFocus();
}

void SelectLanguage::Update() {
  using engine::Input;
  using engine::Key;
  if (Input::GetKeyDown(Key::Left)) MoveFocus(-1);
  if (Input::GetKeyDown(Key::Right)) MoveFocus(1);
  if (Input::GetKeyDown(Key::Up)) MoveFocus(-kColumns);
  if (Input::GetKeyDown(Key::Down)) MoveFocus(kColumns);
  if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space))
    if (engine::Button* button = allButtons[static_cast<size_t>(focused_)].Get()) button->Press();
}

int SelectLanguage::LanguageInUse() {
  if (const engine::Translations* translations = engine::Translations::Current())
    return LanguageIndexOfPackageName(translations->currentLanguage());
  return LanguageIndexOfSavedValue(GameConstants::Language.Get());
}

void SelectLanguage::UpdateButtons() {
  const int inUse = LanguageInUse();
  // With inUse at -1 no index matches, so every button stays pressable.
  for (int i = 0; i < kLanguageCount; ++i)
    if (engine::Button* button = allButtons[static_cast<size_t>(i)].Get()) button->SetInteractable(i != inUse);
  engine::Log::Info(GameConstants::Language.Get());
}

void SelectLanguage::Select(int index) {
  PlayButtonSound();
  const GameLanguage& language = GameLanguages()[static_cast<size_t>(index)];
  engine::Translations* translations = engine::Translations::Current();
  // Checked before anything is changed, so a refused choice leaves the tables, the saved value and
  // the focus in agreement.
  if (!translations || !translations->HasLanguage(language.packageName)) {
    engine::Log::Error(engine::Str("language: no translations for \"", language.packageName,
                                   "\"; the language stays as it was"));
    return;
  }
  translations->SetLanguage(language.packageName);
  GameConstants::Language = language.savedValue;
  // Must follow SetLanguage, since LanguageInUse asks the tables before the saved value.
  UpdateButtons();
  focused_ = index;
  ShowFocus();
}

void SelectLanguage::Exit() {
  PlayButtonSound();
  engine::SceneManager::UnloadScene("Language");
}

// Left and Right wrap through the whole list: from 0 a step of -1 gives (-1 + 16) % 16 = 15, the
// added count keeping the remainder from going negative. Up and Down stop at the edges instead:
// from 13 a step of 4 would give 17, so the focus stays on 13.
void SelectLanguage::MoveFocus(int step) {
  const int next = focused_ + step;
  if (step == 1 || step == -1)
    focused_ = (next + kLanguageCount) % kLanguageCount;
  else if (next >= 0 && next < kLanguageCount)
    focused_ = next;
  ShowFocus();
}

void SelectLanguage::ShowFocus() {
  engine::RectTransform* frame = focusFrame.Get();
  engine::Button* button = allButtons[static_cast<size_t>(focused_)].Get();
  if (!frame || !button) return;
  frame->anchoredPosition = button->GetComponent<engine::RectTransform>()->anchoredPosition;
}
