#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/services/simulated_video.h"

namespace engine {

// The first local network: rewarded videos loaded for a platform's unit identifier on request.
class UnitVideoNetwork {
 public:
  // rewardType and rewardAmount are what its reward event reports.
  UnitVideoNetwork(VideoBehaviour behaviour, VideoPresenter& presenter, RandomSource& random,
                   std::string rewardType, int rewardAmount);

  bool IsRewardedVideoReady() const { return video_.ready(); }
  // Loads a video for this platform's unit (the desktop is the "other" platform); an empty unit cannot load.
  void RequestRewardedVideo(std::string_view androidUnitId, std::string_view otherUnitId);
  // Shows the ready video; rewardEarned follows a video watched to its end.
  void ShowRewardedVideo();

  Event<std::string, int> rewardEarned;  // reward type, amount
  Event<VideoResult> videoEnded;         // after every show, rewarded or not

  void Advance(float realSeconds) { video_.Advance(realSeconds); }
  void Deliver() { video_.Deliver(); }

 private:
  SimulatedVideo video_;
  std::string rewardType_;
  int rewardAmount_;
};

}  // namespace engine
