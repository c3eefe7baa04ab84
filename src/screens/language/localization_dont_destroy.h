#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

// The game's one lookup of run-time texts by term, in the current language. The first one created
// survives scene loads, and makes the language saved by the language screen current, so the game
// starts in the language the player chose last; a later one destroys its own object.
class LocalizationDontDestroy : public engine::Component {
 public:
  static inline engine::Handle<LocalizationDontDestroy> instance;

  void Awake() override;
  // The term's text in the current language ready to draw (right-to-left languages marked so),
  // English when the language lacks it, the term itself when English lacks it too or there are
  // no translations.
  std::string GetTranslation(std::string_view term) const;
  // GetTranslation on the live service; the term itself (logged once) when there is none, so a
  // scene started on its own still shows something.
  static std::string Translate(std::string_view term);

 private:
  // Makes the saved language current; an unknown saved value is logged and leaves the language.
  static void RestoreSavedLanguage();
};
