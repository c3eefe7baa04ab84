#pragma once

namespace engine {
class GameObject;
}
class UIHUDHealthBar;

namespace content {

// The hero's bar at the top left (portrait, name, the bar with the one that follows it) and the
// low-health glow along the screen's edges, under the HUD canvas.
UIHUDHealthBar* BuildPlayerHealthBar(engine::GameObject& hud);
// The three enemy bars at the right, under the counters, and the boss bar below the stars.
UIHUDHealthBar* BuildEnemyHealthBars(engine::GameObject& hud);

}  // namespace content
