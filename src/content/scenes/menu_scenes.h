#pragma once

namespace content {

// Registers "BG", the base of every menu (a backdrop, a camera and the developer panel), and a
// titled placeholder panel for each menu scene the scene flow opens.
void RegisterMenuScenes();

}  // namespace content
