/*
 * Simulates a video network that serves a single placement from one slot. Once Initialize has
 * accepted a game identifier, Advance keeps requesting a video.
 */
#include "engine/services/local_placement_video_network.h"

#include "engine/core/log.h"

namespace engine {

LocalPlacementVideoNetwork::LocalPlacementVideoNetwork(VideoBehaviour behaviour, VideoPresenter& presenter,
                                                       RandomSource& random, std::string placement)
    : video_("placement network", behaviour, presenter, random), placement_(std::move(placement)) {}

void LocalPlacementVideoNetwork::Initialize(std::string_view gameId, bool testMode) {
  // The first successful start wins: later calls change neither the state nor testMode_. A call
  // with an empty identifier leaves the network unstarted, so it can be tried again.
  if (initialized_) return;
  if (gameId.empty()) return Log::Error("placement network: cannot start without a game identifier");
  initialized_ = true;
  testMode_ = testMode;
}

void LocalPlacementVideoNetwork::Show(std::string_view placementId,
                                      std::function<void(VideoResult)> onResult) {
  if (placementId != placement_) return video_.Refuse(std::move(onResult));
  video_.Show(std::move(onResult));
}

void LocalPlacementVideoNetwork::Advance(float realSeconds) {
  if (initialized_) video_.Request();
  video_.Advance(realSeconds);
}

}  // namespace engine
