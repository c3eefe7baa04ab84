#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

// The game's one lookup of run-time texts by term, in the current language. The first one created
// survives scene loads; a later one destroys its own object.
class LocalizationDontDestroy : public engine::Component {
 public:
  static inline engine::Handle<LocalizationDontDestroy> instance;

  void Awake() override;
  // The term's text in the current language; the term itself when no language has it.
  std::string GetTranslation(std::string_view term) const;
  // GetTranslation on the live service; the term itself (logged once) when there is none, so a
  // scene started on its own still shows something.
  static std::string Translate(std::string_view term);
};
