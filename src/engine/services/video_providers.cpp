/*
 * Picks the first network with a video ready, and ties the installed providers to the world's
 * frames.
 */
#include "engine/services/video_providers.h"

#include "engine/core/world.h"

namespace engine {

VideoNetwork VideoProviders::FirstReady() {
  if (first().IsRewardedVideoReady()) return VideoNetwork::First;
  if (second().IsReady(settings().second.placement)) return VideoNetwork::Second;
  if (third().HasRewardedVideo(settings().third.location)) return VideoNetwork::Third;
  return VideoNetwork::None;
}

VideoProviders& InstallVideoProviders(World& world, std::unique_ptr<VideoProviders> providers) {
  VideoProviders& installed = world.SetService<VideoProviders>(std::move(providers));
  World* owner = &world;
  // The hook holds a reference to the service and a pointer to the world, so both must still exist
  // whenever it runs.
  world.AddHook(FramePhase::BeforeUpdate,
                [&installed, owner] { installed.Advance(owner->clock().realDeltaTime); });
  return installed;
}

}  // namespace engine
