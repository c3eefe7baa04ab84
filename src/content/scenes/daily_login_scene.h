#pragma once

namespace content {

// Registers "DailyLogin", the daily-login screen with its cycle and network-time handler, added by
// the garage on top of itself.
void RegisterDailyLoginScene();

}  // namespace content
