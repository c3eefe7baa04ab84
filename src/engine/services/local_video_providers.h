#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/random.h"
#include "engine/services/local_location_video_network.h"
#include "engine/services/local_placement_video_network.h"
#include "engine/services/local_unit_video_network.h"
#include "engine/services/video_presenter.h"
#include "engine/services/video_providers.h"

namespace engine {

// The three networks simulated on this machine as the settings' behaviours say, sharing one
// presenter, so at most one video is on screen. They run on real time with their own seeded random
// numbers, so asking for videos never changes the game's random sequence.
class LocalVideoProviders final : public VideoProviders {
 public:
  LocalVideoProviders(const AdsSettings& settings, std::unique_ptr<VideoPresenter> presenter, uint64_t seed);
  LocalVideoProviders(const LocalVideoProviders&) = delete;
  LocalVideoProviders& operator=(const LocalVideoProviders&) = delete;

  const AdsSettings& settings() const override { return settings_; }
  LocalUnitVideoNetwork& first() override { return first_; }
  LocalPlacementVideoNetwork& second() override { return second_; }
  LocalLocationVideoNetwork& third() override { return third_; }
  VideoPresenter& presenter() { return *presenter_; }

  void Advance(float realSeconds) override;

 private:
  AdsSettings settings_;
  std::unique_ptr<VideoPresenter> presenter_;
  SeededRandom random_;
  LocalUnitVideoNetwork first_;
  LocalPlacementVideoNetwork second_;
  LocalLocationVideoNetwork third_;
};

}  // namespace engine
