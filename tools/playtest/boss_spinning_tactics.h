#pragma once

namespace engine {
class GameObject;
}

namespace playtest {

// How far off the spinning boss is safe while its blades whirl (0 when they do not, or for any
// other enemy): a player keeps out of the whirl, and on the move while the boss is under the floor,
// and strikes once it stands stunned.
float SpinningBossKeepAway(const engine::GameObject& enemy);

}  // namespace playtest
