#pragma once

namespace content {

// Registers "Store", the coin and gem store opened over the garage and the in-level screens.
void RegisterStoreScene();

}  // namespace content
