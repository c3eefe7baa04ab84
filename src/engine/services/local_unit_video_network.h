#pragma once

#include <string>
#include <string_view>

#include "engine/services/simulated_video.h"
#include "engine/services/unit_video_network.h"

namespace engine {

// The first network simulated on this machine: one video slot that loads on request.
class LocalUnitVideoNetwork final : public UnitVideoNetwork {
 public:
  // rewardType and rewardAmount are what its reward event reports.
  LocalUnitVideoNetwork(VideoBehaviour behaviour, VideoPresenter& presenter, RandomSource& random,
                        std::string rewardType, int rewardAmount);

  bool IsRewardedVideoReady() const override { return video_.ready(); }
  void RequestRewardedVideo(std::string_view androidUnitId, std::string_view otherUnitId) override;
  void ShowRewardedVideo() override;

  void Advance(float realSeconds) { video_.Advance(realSeconds); }
  void Deliver() { video_.Deliver(); }

 private:
  SimulatedVideo video_;
  std::string rewardType_;
  int rewardAmount_;
};

}  // namespace engine
