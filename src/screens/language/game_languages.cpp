/*
 * Holds the table of the game's languages and finds a row by its saved value or by its
 * translation-table name. Both lookups are exact and case-sensitive, and the index they return is
 * also the button's position.
 */
#include "screens/language/game_languages.h"

const std::array<GameLanguage, kLanguageCount>& GameLanguages() {
  // Must have exactly kLanguageCount rows; a missing one would leave null names for the lookups to
  // compare.
  static constexpr std::array<GameLanguage, kLanguageCount> languages = {{
      {"SelectEnglish", "English", "English", "English"},
      {"SelectFrench", "French", "French", "Français"},
      {"SelectPortuguese", "Portuguese", "Portuguese", "Português"},
      {"SelectGerman", "German", "German", "Deutsch"},
      {"SelectSpanish", "Spanish", "Spanish", "Español"},
      {"SelectIndonesian", "Indonesian", "Indonesian", "Bahasa Indonesia"},
      {"SelectItalian", "Italian", "Italian", "Italiano"},
      {"SelectRussian", "Russian", "Russian", "Русский"},
      {"SelectJapanese", "Japanese", "Japanese", "日本語"},
      {"SelectArabic", "Arabic", "Arabic", "العربية"},
      {"SelectTraditionalChinese", "ChineseTraditional", "Chinese Traditional", "繁體中文"},
      {"SelectChinese", "Chinese", "Chinese", "简体中文"},
      {"SelectKorian", "Korean", "Korean", "한국어"},
      {"SelectTurkish", "Turkish", "Turkish", "Türkçe"},
      {"SelectThai", "Thai", "Thai", "ภาษาไทย"},
      {"SelectPolish", "Polish", "Polish", "Polski"},
  }};
  return languages;
}

int LanguageIndexOfSavedValue(std::string_view savedValue) {
  // The second call searches for "Chinese" and returns 11, so the recursion ends after one step.
  if (savedValue == "ChineseSimplified") return LanguageIndexOfSavedValue("Chinese");
  for (int i = 0; i < kLanguageCount; ++i)
    if (savedValue == GameLanguages()[i].savedValue) return i;
  return -1;
}

// Not interchangeable with the saved value: "Chinese Traditional" gives 10 here,
// "ChineseTraditional" gives -1.
int LanguageIndexOfPackageName(std::string_view packageName) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (packageName == GameLanguages()[i].packageName) return i;
  return -1;
}
