/*
 * Keeps one translation service alive across scenes and applies the saved language when it starts.
 * Translate is the static entry: it goes through the instance to the translation tables and falls
 * back to the term itself, so callers get a text to show either way.
 */
#include "screens/language/localization_dont_destroy.h"

#include "core/saves/game_constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/i18n/translations.h"
#include "engine/scene/scene_manager.h"
#include "screens/language/game_languages.h"

void LocalizationDontDestroy::Awake() {
  // A later scene may bring its own copy; that one destroys itself and the first stays in charge.
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  RestoreSavedLanguage();
}

void LocalizationDontDestroy::RestoreSavedLanguage() {
  engine::Translations* translations = engine::Translations::Current();
  if (!translations) return;
  const std::string saved = GameConstants::Language.Get();
  const int index = LanguageIndexOfSavedValue(saved);
  // An unknown saved value leaves both the setting and the current language as they are.
  if (index < 0) {
    engine::Log::Warning(engine::Str("language: the saved language \"", saved, "\" is none of the game's; showing ",
                                     translations->currentLanguage()));
    return;
  }
  const char* language = GameLanguages()[static_cast<size_t>(index)].packageName;
  if (translations->currentLanguage() != language) translations->SetLanguage(language);
}

std::string LocalizationDontDestroy::GetTranslation(std::string_view term) const {
  const engine::Translations* translations = engine::Translations::Current();
  return translations ? translations->GetForDisplay(term) : std::string(term);
}

std::string LocalizationDontDestroy::Translate(std::string_view term) {
  if (instance) return instance->GetTranslation(term);
  // Static, so the warning is logged once per run and not for each text.
  static bool reported = false;
  if (!reported) {
    engine::Log::Warning("translations: no translation service in this scene; texts show their terms");
    reported = true;
  }
  return std::string(term);
}
