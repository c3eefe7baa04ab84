#pragma once

#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "screens/story/dialog_manager.h"
#include "support/test_world.h"

namespace content_testing {

// Plays a freshly loaded level past its start the way a player who takes nothing does: a level-start
// story dialog is read through line by line, then the offer runs out after a second of slow motion,
// and the fight starts half a second later.
inline void PlayPastTheStartOffer(testing_support::TestWorld& t) {
  for (int frame = 0; frame < 600 && !(GameManager::instance && GameManager::instance->gameStarted); ++frame) {
    if (DialogManager* dialog = DialogManager::instance.Get(); dialog && dialog->dialogSystemReady && frame % 10 == 0)
      dialog->ShowDialog();
    t.Step();
  }
  EXPECT_TRUE(GameManager::instance && GameManager::instance->gameStarted) << "the fight never started";
}

}  // namespace content_testing
