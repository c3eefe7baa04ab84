#pragma once

namespace content {

// Registers the pictures of the reward screens: "chest" (white and grey, tinted by the chest's
// rank), "icon/rage" (a flame), "icon/weapon" (a knife) and "medal/insane".
void RegisterRewardPictures();

}  // namespace content
