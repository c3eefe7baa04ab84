/*
 * Keeps named motions in a service of the current world and samples them into poses. Register
 * creates the service on first use; the lookups never do, and treat a missing world or service as
 * having no motions.
 */
#include "engine/render/figure_poses.h"

#include <cmath>
#include <memory>

#include "engine/core/mathf.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// The current world's motions, or null while it has none.
const FigurePoses* Installed() {
  const World* world = World::CurrentOrNull();
  return world ? world->Service<FigurePoses>() : nullptr;
}

}  // namespace

void FigurePoses::Register(std::string name, Motion motion) {
  World& world = World::Current();
  FigurePoses* poses = world.Service<FigurePoses>();
  if (!poses) poses = &world.SetService(std::make_unique<FigurePoses>());
  // Registering a name again replaces its motion.
  poses->motions_[std::move(name)] = std::move(motion);
}

bool FigurePoses::Exists(std::string_view name) {
  const FigurePoses* poses = Installed();
  return poses && poses->motions_.find(name) != poses->motions_.end();
}

std::vector<std::string> FigurePoses::Names() {
  std::vector<std::string> names;
  if (const FigurePoses* poses = Installed())
    for (const auto& [name, motion] : poses->motions_) names.push_back(name);
  return names;
}

FigurePose FigurePoses::Of(std::string_view name, float t) {
  const FigurePoses* poses = Installed();
  if (!poses) return {};
  const auto it = poses->motions_.find(name);
  // An unknown name or a motion without a pose function yields the rest pose.
  if (it == poses->motions_.end() || !it->second.pose) return {};
  const Motion& motion = it->second;
  // Looping motions keep the fraction, so t 2.25 samples 0.25 and -0.25 samples 0.75; others hold
  // their end, with 2.25 sampling 1.
  return motion.pose(motion.loops ? t - std::floor(t) : Mathf::Clamp01(t));
}

}  // namespace engine
