/*
 * Simulates a video network with a separate slot for each location, created on first request or
 * show. Advance moves time forward in the slots and Deliver passes on their results, which
 * ShowRewardedVideo turns into events.
 */
#include "engine/services/local_location_video_network.h"

namespace engine {

LocalLocationVideoNetwork::LocalLocationVideoNetwork(VideoBehaviour behaviour, VideoPresenter& presenter,
                                                     RandomSource& random, int reward)
    : behaviour_(behaviour), presenter_(presenter), random_(random), reward_(reward) {}

bool LocalLocationVideoNetwork::HasRewardedVideo(std::string_view location) const {
  // Looks up without creating a slot, so asking about an unknown location changes nothing.
  const auto it = slots_.find(location);
  return it != slots_.end() && it->second->ready();
}

void LocalLocationVideoNetwork::CacheRewardedVideo(std::string_view location) { Slot(location).Request(); }

void LocalLocationVideoNetwork::ShowRewardedVideo(std::string_view location) {
  // The location is copied because the callback may run after the caller's text is gone.
  Slot(location).Show([this, place = std::string(location)](VideoResult result) {
    if (result == VideoResult::Finished) rewardedVideoCompleted.Invoke(place, reward_);
    videoEnded.Invoke(place, result);
    // Comes after both events, so a handler that switches auto-caching off still prevents this
    // request.
    if (autoCache_) CacheRewardedVideo(place);
  });
}

void LocalLocationVideoNetwork::Advance(float realSeconds) {
  for (auto& [location, slot] : slots_) slot->Advance(realSeconds);
}

void LocalLocationVideoNetwork::Deliver() {
  // Raised on the first Deliver, not in the constructor, so handlers added in between still hear
  // it.
  if (!started_) {
    started_ = true;
    initialized.Invoke(true);
  }
  for (auto& [location, slot] : slots_) slot->Deliver();
}

SimulatedVideo& LocalLocationVideoNetwork::Slot(std::string_view location) {
  auto it = slots_.find(location);
  if (it == slots_.end())
    it = slots_
             .emplace(std::string(location),
                      std::make_unique<SimulatedVideo>("location network", behaviour_, presenter_, random_))
             .first;
  return *it->second;
}

}  // namespace engine
