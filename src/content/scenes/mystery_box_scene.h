#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Registers "MysteryBox", the free mystery-box screen with its network-time handler, added over the
// garage by its mystery-box button.
void RegisterMysteryBoxScene();

// Puts the due-box badge (exclamation mark, shine, and its own time request) on the garage's
// mystery-box button.
void AddMysteryBoxBadge(engine::GameObject* button);

}  // namespace content
