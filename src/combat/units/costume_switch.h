#pragma once

#include <vector>

#include "core/catalogue/costume.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class FigureRenderer;
class MeshRenderer;
}  // namespace engine

// Dresses a scene's figures and props in one costume drawn at random before the first frame.
class CostumeSwitch : public engine::Component {
 public:
  // Props painted in the costume's shirt colour.
  std::vector<engine::Handle<engine::MeshRenderer>> allrenderenders;
  // Figures that wear the whole costume.
  std::vector<engine::Handle<engine::FigureRenderer>> allSkinnedMeshRenderers;
  // The costumes to draw from, as the hero costume data gives them.
  std::vector<Costume> allMaterials;

  void Start() override;
  // Puts costume `index` of allMaterials on every renderer, props first.
  void Apply(size_t index);
};
