#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/services/simulated_video.h"

namespace engine {

// The third local network: rewarded videos cached per named location, optionally cached again after each
// show, with events for its start and for each video watched to the end.
class LocationVideoNetwork {
 public:
  // reward is the amount its completion event reports.
  LocationVideoNetwork(VideoBehaviour behaviour, VideoPresenter& presenter, RandomSource& random, int reward);

  // With automatic caching on, a location is cached again once its video has been shown.
  void SetAutoCacheAds(bool autoCache) { autoCache_ = autoCache; }
  bool HasRewardedVideo(std::string_view location) const;
  void CacheRewardedVideo(std::string_view location);
  void ShowRewardedVideo(std::string_view location);

  Event<bool> initialized;                         // raised once, at the first frame
  Event<std::string, int> rewardedVideoCompleted;  // location, reward
  Event<std::string, VideoResult> videoEnded;      // location, result: after every show

  void Advance(float realSeconds);
  void Deliver();

 private:
  SimulatedVideo& Slot(std::string_view location);

  VideoBehaviour behaviour_;
  VideoPresenter& presenter_;
  RandomSource& random_;
  int reward_;
  bool autoCache_ = false;
  bool started_ = false;
  // Slots stay where they are as others are added: shows in flight refer to them.
  std::map<std::string, std::unique_ptr<SimulatedVideo>, std::less<>> slots_;
};

}  // namespace engine
