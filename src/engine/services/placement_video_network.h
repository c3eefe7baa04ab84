#pragma once

#include <functional>
#include <string_view>

#include "engine/services/video_behaviour.h"

namespace engine {

// The second video network: initialised with a game identifier, it keeps its one rewarded placement
// loaded by itself and reports each show through a result callback.
class PlacementVideoNetwork {
 public:
  virtual ~PlacementVideoNetwork() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  // Starts the network; an empty game identifier cannot. Later calls change nothing.
  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool testMode() const = 0;

  virtual bool IsReady(std::string_view placementId) const = 0;
  // Shows the placement's video; onResult gets Failed when it is not ready or is another placement.
  virtual void Show(std::string_view placementId, std::function<void(VideoResult)> onResult) = 0;
};

}  // namespace engine
