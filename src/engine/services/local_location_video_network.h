#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/location_video_network.h"
#include "engine/services/simulated_video.h"

namespace engine {

// The third network simulated on this machine: a video slot for each location asked for.
class LocalLocationVideoNetwork final : public LocationVideoNetwork {
 public:
  // reward is the amount its completion event reports.
  LocalLocationVideoNetwork(VideoBehaviour behaviour, VideoPresenter& presenter, RandomSource& random,
                            int reward);

  void SetAutoCacheAds(bool autoCache) override { autoCache_ = autoCache; }
  bool HasRewardedVideo(std::string_view location) const override;
  void CacheRewardedVideo(std::string_view location) override;
  void ShowRewardedVideo(std::string_view location) override;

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
