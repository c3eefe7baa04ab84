#pragma once

namespace content {

// Registers the game's drawn pictures with the interface's pictures of the current world: "coin",
// "gem", "medal/gold", "medal/silver", "medal/bronze", and "portrait/<hero name>", a face of its own
// for every hero name.
void RegisterGamePictures();

}  // namespace content
