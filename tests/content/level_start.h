#pragma once

#include <gtest/gtest.h>

#include "core/flow/game_manager.h"
#include "support/test_world.h"

namespace content_testing {

// Plays a freshly loaded level past its level-start offer the way a player who takes nothing does:
// the offer runs out after a second of slow motion, and the fight starts half a second later.
inline void PlayPastTheStartOffer(testing_support::TestWorld& t) {
  for (int frame = 0; frame < 300 && !(GameManager::instance && GameManager::instance->gameStarted); ++frame)
    t.Step();
  EXPECT_TRUE(GameManager::instance && GameManager::instance->gameStarted) << "the fight never started";
}

}  // namespace content_testing
