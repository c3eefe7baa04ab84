#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/figure_pose.h"

namespace engine {

// The named motions figures can show, handed over by the game at boot: each gives a pose over
// normalised time. A world service; the static calls use the current world.
class FigurePoses {
 public:
  struct Motion {
    std::function<FigurePose(float t)> pose;  // t in 0..1
    bool loops = false;                       // loops wrap time into 0..1, others clamp it
  };

  // Adds (or replaces) the motion of that name.
  static void Register(std::string name, Motion motion);
  static bool Exists(std::string_view name);
  static std::vector<std::string> Names();
  // The pose of the named motion at normalised time t; "" or an unknown name gives the rest pose.
  static FigurePose Of(std::string_view name, float t);

 private:
  std::map<std::string, Motion, std::less<>> motions_;
};

}  // namespace engine
