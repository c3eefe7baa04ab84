#pragma once

namespace content {

// Builds the developer panel (FPSCounter) on a canvas of its own in the active scene, hidden, with
// the small button that shows and hides it; outside developer mode both remove themselves.
void BuildDeveloperPanel();

}  // namespace content
