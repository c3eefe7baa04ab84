#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/services/video_behaviour.h"

namespace engine {

// The first video network: rewarded videos loaded for a platform's unit identifier on request.
class UnitVideoNetwork {
 public:
  virtual ~UnitVideoNetwork() = default;

  virtual bool IsRewardedVideoReady() const = 0;
  // Loads a video for this platform's unit (the desktop is the "other" platform); an empty unit cannot load.
  virtual void RequestRewardedVideo(std::string_view androidUnitId, std::string_view otherUnitId) = 0;
  // Shows the ready video; rewardEarned follows a video watched to its end.
  virtual void ShowRewardedVideo() = 0;

  Event<std::string, int> rewardEarned;  // reward type, amount
  Event<VideoResult> videoEnded;         // after every show, rewarded or not
};

}  // namespace engine
