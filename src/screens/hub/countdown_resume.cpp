/*
 * Shows a count in the digits text with a pop, and on ResumeGame closes the pause screen and sets
 * the time scale back to 1.
 */
#include "screens/hub/countdown_resume.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "screens/effects/ui_pops.h"
#include "screens/pause/ui_pause.h"

void CountdownResume::RegisterMethods(engine::MethodTable& m) {
  m.Add("ResumeGame", &CountdownResume::ResumeGame);
  m.Add("ShowCount", &CountdownResume::ShowCount);
}

void CountdownResume::ResumeGame() {
  if (UIPause* screen = pause.Get()) screen->OnClickCloseButton();
  // Stands outside the test above, so time runs again even when there is no pause screen.
  engine::Time::SetTimeScale(1);
}

void CountdownResume::ShowCount(int count) {
  engine::UiText* text = digits.Get();
  if (!text) return;
  text->SetText(std::to_string(count));
  UiPops::PopIn(text->gameObject(), 0, 1.6f);
}
