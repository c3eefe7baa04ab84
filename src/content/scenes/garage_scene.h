#pragma once

namespace content {

// Registers the scene "Garage", laid over "BG", and the templates of its cards.
void RegisterGarageScene();

}  // namespace content
