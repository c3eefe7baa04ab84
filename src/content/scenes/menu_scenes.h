#pragma once

namespace content {

// Registers "BG", the base of every menu: a backdrop, a camera and the developer panel.
void RegisterMenuScenes();

}  // namespace content
