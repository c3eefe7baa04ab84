/*
 * Provides a stand-alone set of the three video networks in which requests and shows have no
 * effect and readiness is always false. Callers can use it through the same interfaces as a
 * working set, without testing for a missing network.
 */
#pragma once

#include "engine/services/video_providers.h"

namespace engine {

// No video network: nothing loads, nothing shows, no event is ever raised.
class DummyVideoProviders final : public VideoProviders {
 public:
  const AdsSettings& settings() const override { return settings_; }
  UnitVideoNetwork& first() override { return first_; }
  PlacementVideoNetwork& second() override { return second_; }
  LocationVideoNetwork& third() override { return third_; }
  void Advance(float) override {}

 private:
  class DummyUnitVideoNetwork final : public UnitVideoNetwork {
   public:
    bool IsRewardedVideoReady() const override { return false; }
    void RequestRewardedVideo(std::string_view, std::string_view) override {}
    void ShowRewardedVideo() override {}
  };
  class DummyPlacementVideoNetwork final : public PlacementVideoNetwork {
   public:
    bool IsSupported() const override { return false; }
    // Stays false even after Initialize, so code that waits for the network to start must not
    // block on it.
    bool IsInitialized() const override { return false; }
    void Initialize(std::string_view, bool) override {}
    bool testMode() const override { return false; }
    bool IsReady(std::string_view) const override { return false; }
    // The callback is dropped without being called, so a caller must not count on a result
    // arriving.
    void Show(std::string_view, std::function<void(VideoResult)>) override {}
  };
  class DummyLocationVideoNetwork final : public LocationVideoNetwork {
   public:
    void SetAutoCacheAds(bool) override {}
    bool HasRewardedVideo(std::string_view) const override { return false; }
    void CacheRewardedVideo(std::string_view) override {}
    void ShowRewardedVideo(std::string_view) override {}
  };

  // Keeps its default values, as nothing here loads or changes it.
  AdsSettings settings_;
  DummyUnitVideoNetwork first_;
  DummyPlacementVideoNetwork second_;
  DummyLocationVideoNetwork third_;
};

}  // namespace engine
