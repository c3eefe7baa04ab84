#include "screens/language/localization_dont_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/i18n/translations.h"
#include "engine/scene/scene_manager.h"

void LocalizationDontDestroy::Awake() {
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

std::string LocalizationDontDestroy::GetTranslation(std::string_view term) const {
  const engine::Translations* translations = engine::Translations::Current();
  return translations ? translations->Get(term) : std::string(term);
}

std::string LocalizationDontDestroy::Translate(std::string_view term) {
  if (instance) return instance->GetTranslation(term);
  static bool reported = false;
  if (!reported) {
    engine::Log::Warning("translations: no translation service in this scene; texts show their terms");
    reported = true;
  }
  return std::string(term);
}
