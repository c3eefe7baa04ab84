#pragma once

#include <array>
#include <string_view>

// One of the game's sixteen languages, in the order of the language screen's buttons.
struct GameLanguage {
  const char* handler;      // the language screen's method that chooses it
  const char* savedValue;   // what the saved setting "Language" holds for it
  const char* packageName;  // the language's name in the translation tables
  const char* nativeName;   // the language's name in its own script, as its button shows it
};

inline constexpr int kLanguageCount = 16;

// The sixteen languages, button index order.
const std::array<GameLanguage, kLanguageCount>& GameLanguages();
// The index of the language a saved value names ("ChineseSimplified" names Chinese); -1 for none.
int LanguageIndexOfSavedValue(std::string_view savedValue);
// The index of the language the translation tables call `packageName`; -1 for none.
int LanguageIndexOfPackageName(std::string_view packageName);
