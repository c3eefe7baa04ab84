#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/random.h"
#include "engine/services/ads_settings.h"
#include "engine/services/location_video_network.h"
#include "engine/services/placement_video_network.h"
#include "engine/services/unit_video_network.h"
#include "engine/services/video_presenter.h"

namespace engine {

class World;

// One of the three networks, by its place in the order they are tried.
enum class VideoNetwork { None, First, Second, Third };

// The three local rewarded-video networks in the order they are tried (first, second, third), sharing one
// presenter, so at most one video is on screen. They run on real time with their own seeded random
// numbers, so asking for videos never changes the game's random sequence.
class VideoProviders {
 public:
  VideoProviders(const AdsSettings& settings, std::unique_ptr<VideoPresenter> presenter, uint64_t seed);
  VideoProviders(const VideoProviders&) = delete;
  VideoProviders& operator=(const VideoProviders&) = delete;

  const AdsSettings& settings() const { return settings_; }
  UnitVideoNetwork& first() { return first_; }
  PlacementVideoNetwork& second() { return second_; }
  LocationVideoNetwork& third() { return third_; }
  VideoPresenter& presenter() { return *presenter_; }

  // The first network, in order, with a video ready for the configured placement and location.
  VideoNetwork FirstReady() const;

  // Moves loading and any video on screen on by real seconds, then reports the shows that ended.
  void Advance(float realSeconds);

 private:
  AdsSettings settings_;
  std::unique_ptr<VideoPresenter> presenter_;
  SeededRandom random_;
  UnitVideoNetwork first_;
  PlacementVideoNetwork second_;
  LocationVideoNetwork third_;
};

// Makes providers the world's VideoProviders service, advanced by each frame's real time at its start.
VideoProviders& InstallVideoProviders(World& world, std::unique_ptr<VideoProviders> providers);

}  // namespace engine
