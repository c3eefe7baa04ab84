#pragma once

namespace content {

// Registers "Reward", the reward screen that opens the pending boxes, laid over "BG".
void RegisterRewardScene();

}  // namespace content
