#pragma once

namespace content {

// Registers the "Loading" scene: the loading screen over a full-screen picture, with its bar.
void RegisterLoadingScene();

}  // namespace content
