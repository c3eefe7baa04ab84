#pragma once

namespace engine {
class GameObject;
}
namespace testing_support {
class TestWorld;
}

namespace screens_testing {

// A click of the pointer at the middle of the element, through the interface's routing, as a
// player's click (clicks of them within one frame), then one frame; false when the element is not
// on the screen or something drawn over it takes the pointer.
bool ClickOnScreen(testing_support::TestWorld& t, engine::GameObject* object, int clicks = 1);

}  // namespace screens_testing
