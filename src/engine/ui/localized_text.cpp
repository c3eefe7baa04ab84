/*
 * Keeps a UiText showing the translation of a term. Setting the term, enabling the component and
 * the language event each lead to Refresh, which also sees to the subscription.
 */
#include "engine/ui/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/i18n/translations.h"
#include "engine/ui/ui_text.h"

namespace engine {

void LocalizedText::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

void LocalizedText::Refresh() {
  Subscribe();
  Translations* translations = Translations::Current();
  UiText* text = GetComponent<UiText>();
  // Leaves the shown text as it is when something is missing.
  if (!translations || !text || term_.empty()) return;
  text->SetText(translations->GetForDisplay(term_));
}

void LocalizedText::OnEnable() { Refresh(); }

void LocalizedText::Subscribe() {
  Translations* translations = Translations::Current();
  // Refresh also runs from the handler itself, so without this test each language change would add
  // another one.
  if (!translations || subscribedTo_ == &translations->languageChanged) return;
  subscribedTo_ = &translations->languageChanged;
  // Owned by this component, so the handler is dropped once it is destroyed.
  subscribedTo_->Subscribe(this, [this] { Refresh(); });
}

}  // namespace engine
