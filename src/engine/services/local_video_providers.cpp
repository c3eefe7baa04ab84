/*
 * Steps three simulated networks that share one presenter and one random source. The networks are
 * built from presenter_ and random_, so those members must stay declared before them.
 */
#include "engine/services/local_video_providers.h"

namespace engine {

LocalVideoProviders::LocalVideoProviders(const AdsSettings& settings,
                                         std::unique_ptr<VideoPresenter> presenter, uint64_t seed)
    : settings_(settings),
      presenter_(std::move(presenter)),
      random_(seed),
      first_(settings.first.behaviour, *presenter_, random_, settings.first.rewardType,
             settings.first.rewardAmount),
      second_(settings.second.behaviour, *presenter_, random_, settings.second.placement),
      third_(settings.third.behaviour, *presenter_, random_, settings.third.reward) {}

void LocalVideoProviders::Advance(float realSeconds) {
  first_.Advance(realSeconds);
  second_.Advance(realSeconds);
  third_.Advance(realSeconds);
  presenter_->Advance(realSeconds);
  // Results go out after the presenter has moved, so a video ending in this step is reported in
  // the same call.
  first_.Deliver();
  second_.Deliver();
  third_.Deliver();
}

}  // namespace engine
