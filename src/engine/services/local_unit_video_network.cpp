/*
 * Simulates a video network with one slot, turning the slot's result into reward and end events.
 */
#include "engine/services/local_unit_video_network.h"

#include "engine/core/log.h"

namespace engine {

LocalUnitVideoNetwork::LocalUnitVideoNetwork(VideoBehaviour behaviour, VideoPresenter& presenter,
                                             RandomSource& random, std::string rewardType, int rewardAmount)
    : video_("unit network", behaviour, presenter, random),
      rewardType_(std::move(rewardType)),
      rewardAmount_(rewardAmount) {}

// Only otherUnitId is checked, and neither identifier reaches the slot: an empty one means no
// request is made.
void LocalUnitVideoNetwork::RequestRewardedVideo(std::string_view, std::string_view otherUnitId) {
  if (otherUnitId.empty()) return Log::Warning("unit network: no rewarded unit for this platform");
  video_.Request();
}

void LocalUnitVideoNetwork::ShowRewardedVideo() {
  video_.Show([this](VideoResult result) {
    // The reward event comes before the end event, and only for a finished video.
    if (result == VideoResult::Finished) rewardEarned.Invoke(rewardType_, rewardAmount_);
    videoEnded.Invoke(result);
  });
}

}  // namespace engine
