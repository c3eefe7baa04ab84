/*
 * Gives four physics layers the names by which masks, such as the hero's collision mask, find
 * them.
 */
#include "content/templates/game_layers.h"

#include "engine/physics/layer_mask.h"

namespace content {

void RegisterGameLayers() {
  engine::LayerMask::SetLayerName(8, "Enemy");
  engine::LayerMask::SetLayerName(9, "Player");
  engine::LayerMask::SetLayerName(10, "Item");
  engine::LayerMask::SetLayerName(12, "Environment");
}

}  // namespace content
