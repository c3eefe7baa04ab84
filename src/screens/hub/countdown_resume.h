#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class UiText;
}
class UIPause;

// On the resume countdown's object: its animation shows the counts and, at its end, resumes play.
class CountdownResume : public engine::Component {
 public:
  engine::Handle<UIPause> pause;
  engine::Handle<engine::UiText> digits;  // the count on screen

  static void RegisterMethods(engine::MethodTable& m);
  // The pause screen's close, then the game runs again.
  void ResumeGame();
  // Shows a count and pops it in.
  void ShowCount(int count);
};
