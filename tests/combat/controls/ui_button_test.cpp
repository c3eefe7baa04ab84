/*
 * Presses and releases a UIButton bound to "Defend" and follows the effect along three routes: the
 * static defendKeyDown flag, the hero's UnitState, and the onInputEvent listeners.
 */
#include "combat/controls/ui_button.h"

#include <gtest/gtest.h>

#include "combat/arena.h"

namespace combat_test {
namespace {

TEST(UIButton, ADefendButtonHoldsTheGuardFlagAndReachesTheListeners) {
  Arena arena;
  arena.SpawnHero();
  auto* button = engine::GameObject::Create("DefendButton")->AddComponent<UIButton>();
  button->actionDown = "Defend";
  button->actionUp = "Defend";
  arena.Step(2);
  std::vector<std::pair<std::string, BUTTONSTATE>> heard;
  InputManager::onInputEvent.Subscribe([&](std::string a, BUTTONSTATE s) { heard.emplace_back(a, s); });
  button->OnPointerDown({});
  EXPECT_TRUE(InputManager::defendKeyDown.Get());
  // The flag is already set when OnPointerDown returns, but the hero's state is read only after
  // two steps.
  arena.Step(2);
  EXPECT_EQ(arena.hero().GetComponent<UnitState>()->currentState, UNITSTATE::DEFEND);
  button->OnPointerUp({});
  EXPECT_FALSE(InputManager::defendKeyDown.Get());
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].second, BUTTONSTATE::PRESS);
  EXPECT_EQ(heard[1].second, BUTTONSTATE::RELEASE);
}

}  // namespace
}  // namespace combat_test
