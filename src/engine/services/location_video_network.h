#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/services/video_behaviour.h"

namespace engine {

// The third video network: rewarded videos cached per named location, optionally cached again after
// each show, with events for its start and for each video watched to the end.
class LocationVideoNetwork {
 public:
  virtual ~LocationVideoNetwork() = default;

  // With automatic caching on, a location is cached again once its video has been shown.
  virtual void SetAutoCacheAds(bool autoCache) = 0;
  virtual bool HasRewardedVideo(std::string_view location) const = 0;
  virtual void CacheRewardedVideo(std::string_view location) = 0;
  virtual void ShowRewardedVideo(std::string_view location) = 0;

  Event<bool> initialized;                         // raised once, at the first frame
  Event<std::string, int> rewardedVideoCompleted;  // location, reward
  Event<std::string, VideoResult> videoEnded;      // location, result: after every show
};

}  // namespace engine
