#pragma once

#include <memory>

#include "engine/services/ads_settings.h"
#include "engine/services/location_video_network.h"
#include "engine/services/placement_video_network.h"
#include "engine/services/unit_video_network.h"

namespace engine {

class World;

// One of the three networks, by its place in the order they are tried.
enum class VideoNetwork { None, First, Second, Third };

// The three rewarded-video networks in the order they are tried (first, second, third), with the
// settings they were set up from. A world service the app installs: local networks simulated on
// this machine (LocalVideoProviders) or none at all (DummyVideoProviders).
class VideoProviders {
 public:
  virtual ~VideoProviders() = default;

  virtual const AdsSettings& settings() const = 0;
  virtual UnitVideoNetwork& first() = 0;
  virtual PlacementVideoNetwork& second() = 0;
  virtual LocationVideoNetwork& third() = 0;

  // Moves loading and any video on screen on by real seconds, then reports the shows that ended.
  virtual void Advance(float realSeconds) = 0;

  // The first network, in order, with a video ready for the configured placement and location.
  VideoNetwork FirstReady();
};

// Makes providers the world's VideoProviders service, advanced by each frame's real time at its start.
VideoProviders& InstallVideoProviders(World& world, std::unique_ptr<VideoProviders> providers);

}  // namespace engine
