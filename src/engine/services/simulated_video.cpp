/*
 * Moves a video slot from empty through loading and ready to showing, and back to empty after a
 * show or an unfilled request. Show hands the video to the presenter, whose callback leads to End.
 * End and Refuse only queue results, which wait until Deliver is called.
 */
#include "engine/services/simulated_video.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/video_presenter.h"

namespace engine {

SimulatedVideo::SimulatedVideo(std::string network, VideoBehaviour behaviour, VideoPresenter& presenter,
                               RandomSource& random)
    : network_(std::move(network)), behaviour_(behaviour), presenter_(presenter), random_(random) {}

void SimulatedVideo::Request() {
  if (state_ != State::Empty) return;
  state_ = State::Loading;
  loadLeft_ = behaviour_.fillDelay;
}

void SimulatedVideo::Show(OnEnd onEnd) {
  if (state_ != State::Ready || presenter_.playing()) return Refuse(std::move(onEnd));
  state_ = State::Showing;
  shownFor_ = 0;
  onEnd_ = std::move(onEnd);
  // The callback carries this number so that End can ignore a report from an earlier show.
  const uint64_t show = ++show_;
  // A Failed outcome ends the show here without asking the presenter to play.
  if (behaviour_.outcome == VideoResult::Failed ||
      !presenter_.Play(network_, behaviour_.length, [this, show](bool watched) {
        End(show, watched ? VideoResult::Finished : VideoResult::Skipped);
      }))
    End(show, VideoResult::Failed);
}

void SimulatedVideo::Advance(float realSeconds) {
  if (state_ == State::Loading) {
    loadLeft_ -= realSeconds;
    if (loadLeft_ > 0) return;
    // The draw is skipped at a certain fill, so a rate of 1 fills even when the source yields exactly 1.
    const bool filled = behaviour_.fillRate >= 1.0f || random_.Value() < behaviour_.fillRate;
    state_ = filled ? State::Ready : State::Empty;
    if (!filled) Log::Info(Str(network_, ": no rewarded video to show"));
  } else if (state_ == State::Showing && behaviour_.outcome == VideoResult::Skipped) {
    shownFor_ += realSeconds;
    // With a length of 5 the viewer closes the video once 2.5 seconds have passed, and the
    // presenter's false becomes Skipped.
    if (shownFor_ >= behaviour_.length * 0.5f) presenter_.Close();
  }
}

void SimulatedVideo::End(uint64_t show, VideoResult result) {
  if (show != show_ || state_ != State::Showing) return;
  state_ = State::Empty;
  ended_.push_back({std::move(onEnd_), result});
  onEnd_ = nullptr;
}

void SimulatedVideo::Deliver() {
  // The queue is emptied before any callback runs, so a show refused from inside one waits for the
  // next Deliver.
  std::vector<Ended> ended;
  ended.swap(ended_);
  for (Ended& e : ended)
    if (e.onEnd) e.onEnd(e.result);
}

}  // namespace engine
