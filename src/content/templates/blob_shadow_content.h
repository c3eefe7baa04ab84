#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Gives a unit its shadow on the ground: a dark disc followed from an anchor at its hips' height,
// a touch under the full size while it stands and larger as it rises.
void AddBlobShadow(engine::GameObject& unit);

}  // namespace content
