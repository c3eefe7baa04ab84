#pragma once

namespace content {

// Registers the boss templates ("Enemies/" + each of kBossNames) and the pieces they bring into a
// fight. Each boss is an enemy body of its own look, size and blows, carrying its boss script and its
// entrance. Needs the enemy templates registered first.
void RegisterBossTemplates();

}  // namespace content
