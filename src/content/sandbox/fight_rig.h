#pragma once

#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}
class LevelInit;

namespace content {

// Template of the follow camera rig: the rig follows the hero between limits, the main camera under it
// shakes and slows the game down on the hero's blows.
inline constexpr const char* kGameCameraTemplate = "GameCamera";

// Registers the "GameCamera" rig and the "TouchControls" canvas (punch, kick, jump, defend and grab
// buttons and the joystick region), which fight scenes share.
void RegisterFightRig();
// Creates the camera rig at a position with its limits along x (the stage runs towards -x).
engine::GameObject* PlaceGameCamera(engine::Vector3 at, float minLeft, float maxRight);
// Creates the level set-up, which brings in the named sound effects ("AudioPlayer") when the
// scene has none.
LevelInit* PlaceLevelSetUp();

}  // namespace content
