#pragma once

namespace engine {

// Joint angles of a figure in degrees, and its hip lift in metres (at scale 1). Limb swings are
// forward-positive; index 0 is the left side, 1 the right. Every joint at 0 is the rest pose:
// standing straight, arms hanging.
struct FigurePose {
  float lift = 0;  // pelvis height change
  float lean = 0;  // torso pitch forward
  float lay = 0;   // whole body tipped backwards (90: lying on the back)
  float head = 0;  // nod forward
  float shoulder[2] = {0, 0};
  float armSpread[2] = {0, 0};  // arm raised sideways
  float elbow[2] = {0, 0};      // forearm bend forward
  float hip[2] = {0, 0};
  float knee[2] = {0, 0};  // shin bend backward
};

}  // namespace engine
