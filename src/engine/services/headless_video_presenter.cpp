/*
 * Times one video at a time and reports its end through done_, which also serves as the playing
 * flag.
 */
#include "engine/services/headless_video_presenter.h"

#include <algorithm>

namespace engine {

bool HeadlessVideoPresenter::Play(std::string_view network, float seconds, Done done) {
  if (playing() || !done) return false;
  done_ = std::move(done);
  // A negative length counts as 0; even then the video ends in a later Advance, not inside Play.
  remaining_ = std::max(0.0f, seconds);
  network_ = std::string(network);
  return true;
}

void HeadlessVideoPresenter::Advance(float realSeconds) {
  if (!playing()) return;
  remaining_ -= realSeconds;
  if (remaining_ <= 0) End(true);
}

void HeadlessVideoPresenter::End(bool watchedToEnd) {
  if (!playing()) return;
  // Cleared first: done may start the next video.
  Done done = std::move(done_);
  done_ = nullptr;
  remaining_ = 0;
  done(watchedToEnd);
}

}  // namespace engine
