#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

// Binds the UiText on its object to a translation term: the text shows the term in the current
// language, ready to draw (see Translations::GetForDisplay), and follows every language change while
// the component lives.
class LocalizedText : public Component {
 public:
  const std::string& term() const { return term_; }
  // Sets the term and shows its text at once.
  void SetTerm(std::string term);
  // Shows the term's text in the current language (nothing without a term or a translation service).
  void Refresh();

  void OnEnable() override;

 private:
  void Subscribe();

  std::string term_;
  Event<>* subscribedTo_ = nullptr;
};

}  // namespace engine
