#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/figure_poses.h"

namespace engine {

// Costume colours of a figure, as the game's data give them.
struct FigureCostume {
  Color skin{0.94f, 0.76f, 0.62f, 1};
  Color shirt{0.78f, 0.18f, 0.16f, 1};
  Color trousers{0.18f, 0.22f, 0.45f, 1};
  Color shoes{0.12f, 0.09f, 0.07f, 1};
  Color hair{0.22f, 0.13f, 0.07f, 1};
};

// A unit drawn as a primitive figure (torso, head, hair, arms, hands, legs, shoes) standing on its
// object's position and facing its forward. About 1.8 m tall at scale 1. The unit code sets pose
// (the name of a motion given to FigurePoses) and poseTime (its normalised time) every frame; the
// material's colour tints the costume and its look applies to every part.
class FigureRenderer : public Drawable {
 public:
  FigureCostume costume;
  float scale = 1;
  std::string pose;  // "" or an unknown name: the rest pose
  float poseTime = 0;

  FigurePose CurrentPose() const { return FigurePoses::Of(pose, poseTime); }

  void CollectParts(std::vector<DrawPart>& out) const override;
  void Bounds(Vector3& centre, float& radius) const override;
};

// Appends the parts of a figure in a pose; root places the figure's feet (y up, facing +z).
void AppendFigure(std::vector<DrawPart>& out, const FigurePose& pose, const FigureCostume& costume,
                  const Matrix4x4& root, const Material& material);

}  // namespace engine
