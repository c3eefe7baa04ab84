#pragma once

namespace engine {

// How a rewarded video ended.
enum class VideoResult {
  Finished,  // watched to the end: the reward is earned
  Skipped,   // closed before the end
  Failed,    // could not be shown
};

// How a local video network behaves; filled from data and from the --ads option.
struct VideoBehaviour {
  float fillDelay = 2.0f;  // real seconds from a request to a video being ready (or to no fill)
  float fillRate = 1.0f;   // chance in [0, 1] that a request fills
  VideoResult outcome = VideoResult::Finished;  // Skipped: the viewer closes it half-way
  float length = 5.0f;                          // real seconds a video plays
};

}  // namespace engine
