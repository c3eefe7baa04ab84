#include "engine/services/video_providers.h"

#include "engine/core/world.h"

namespace engine {

VideoProviders::VideoProviders(const AdsSettings& settings, std::unique_ptr<VideoPresenter> presenter,
                               uint64_t seed)
    : settings_(settings),
      presenter_(std::move(presenter)),
      random_(seed),
      first_(settings.first.behaviour, *presenter_, random_, settings.first.rewardType,
             settings.first.rewardAmount),
      second_(settings.second.behaviour, *presenter_, random_, settings.second.placement),
      third_(settings.third.behaviour, *presenter_, random_, settings.third.reward) {}

VideoNetwork VideoProviders::FirstReady() const {
  if (first_.IsRewardedVideoReady()) return VideoNetwork::First;
  if (second_.IsReady(settings_.second.placement)) return VideoNetwork::Second;
  if (third_.HasRewardedVideo(settings_.third.location)) return VideoNetwork::Third;
  return VideoNetwork::None;
}

void VideoProviders::Advance(float realSeconds) {
  first_.Advance(realSeconds);
  second_.Advance(realSeconds);
  third_.Advance(realSeconds);
  presenter_->Advance(realSeconds);
  first_.Deliver();
  second_.Deliver();
  third_.Deliver();
}

VideoProviders& InstallVideoProviders(World& world, std::unique_ptr<VideoProviders> providers) {
  VideoProviders& installed = world.SetService<VideoProviders>(std::move(providers));
  World* owner = &world;
  world.AddHook(FramePhase::BeforeUpdate,
                [&installed, owner] { installed.Advance(owner->clock().realDeltaTime); });
  return installed;
}

}  // namespace engine
