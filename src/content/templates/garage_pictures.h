#pragma once

namespace content {

// Registers the drawn pictures of the garage's cards: the fighting styles and the accessory icons.
void RegisterGaragePictures();

}  // namespace content
