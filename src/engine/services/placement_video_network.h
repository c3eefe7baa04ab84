#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/simulated_video.h"

namespace engine {

// The second local network: initialised with a game identifier, it keeps its one rewarded placement
// loaded by itself and reports each show through a result callback.
class PlacementVideoNetwork {
 public:
  PlacementVideoNetwork(VideoBehaviour behaviour, VideoPresenter& presenter, RandomSource& random,
                        std::string placement);

  // The local network runs on every platform.
  bool IsSupported() const { return true; }
  bool IsInitialized() const { return initialized_; }
  // Starts the network; an empty game identifier cannot. Later calls change nothing.
  void Initialize(std::string_view gameId, bool testMode);
  bool testMode() const { return testMode_; }

  bool IsReady(std::string_view placementId) const { return placementId == placement_ && video_.ready(); }
  // Shows the placement's video; onResult gets Failed when it is not ready or is another placement.
  void Show(std::string_view placementId, std::function<void(VideoResult)> onResult);

  void Advance(float realSeconds);
  void Deliver() { video_.Deliver(); }

 private:
  SimulatedVideo video_;
  std::string placement_;
  bool initialized_ = false;
  bool testMode_ = false;
};

}  // namespace engine
