#pragma once

namespace engine {
class GameObject;
}

namespace playtest {

// The ninja boss is met with a raised guard while it cannot be hurt (its run, its leap, its hard
// blow); its stuck sword is the opening.
bool NinjaBossGuard(const engine::GameObject& enemy);

// The ninja boss away on its rooftop is out of reach: its mini ninjas are the fight.
bool NinjaBossOutOfReach(const engine::GameObject& enemy);

}  // namespace playtest
