#pragma once

namespace content {

// Registers "Rate" (the rating prompt) and "MoreGames" (store links to the maker's other games).
void RegisterStoreLinkScenes();

}  // namespace content
