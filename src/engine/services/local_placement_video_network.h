#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/placement_video_network.h"
#include "engine/services/simulated_video.h"

namespace engine {

// The second network simulated on this machine: one video slot for its placement, requested again
// by itself on every step once the network is started.
class LocalPlacementVideoNetwork final : public PlacementVideoNetwork {
 public:
  LocalPlacementVideoNetwork(VideoBehaviour behaviour, VideoPresenter& presenter, RandomSource& random,
                             std::string placement);

  // The local network runs on every platform.
  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::string_view gameId, bool testMode) override;
  bool testMode() const override { return testMode_; }

  bool IsReady(std::string_view placementId) const override {
    return placementId == placement_ && video_.ready();
  }
  void Show(std::string_view placementId, std::function<void(VideoResult)> onResult) override;

  void Advance(float realSeconds);
  void Deliver() { video_.Deliver(); }

 private:
  SimulatedVideo video_;
  std::string placement_;
  bool initialized_ = false;
  bool testMode_ = false;
};

}  // namespace engine
