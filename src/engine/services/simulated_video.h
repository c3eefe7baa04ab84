#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/video_behaviour.h"

namespace engine {

class RandomSource;
class VideoPresenter;

// One rewarded-video slot of a local network. A request fills after the behaviour's delay with its
// chance; a ready video plays on the presenter and ends as the behaviour says. Every result reaches its
// callback from Deliver(), never from inside Show(), and at most once per show.
class SimulatedVideo {
 public:
  using OnEnd = std::function<void(VideoResult)>;

  SimulatedVideo(std::string network, VideoBehaviour behaviour, VideoPresenter& presenter,
                 RandomSource& random);

  bool ready() const { return state_ == State::Ready; }
  bool loading() const { return state_ == State::Loading; }
  bool showing() const { return state_ == State::Showing; }

  // Starts loading a video; nothing when one is loading, ready or showing.
  void Request();
  // Shows the ready video. Without one, or while another video is on screen, the result is Failed.
  void Show(OnEnd onEnd);
  // Ends a show that cannot start as Failed, leaving the slot as it is.
  void Refuse(OnEnd onEnd) { ended_.push_back({std::move(onEnd), VideoResult::Failed}); }
  // Moves loading and the viewer on by real seconds.
  void Advance(float realSeconds);
  // Runs the callbacks of the shows that ended.
  void Deliver();

 private:
  enum class State { Empty, Loading, Ready, Showing };
  struct Ended {
    OnEnd onEnd;
    VideoResult result;
  };

  void End(uint64_t show, VideoResult result);

  std::string network_;
  VideoBehaviour behaviour_;
  VideoPresenter& presenter_;
  RandomSource& random_;
  State state_ = State::Empty;
  float loadLeft_ = 0;
  float shownFor_ = 0;
  uint64_t show_ = 0;  // the show on screen; results of any other are ignored
  OnEnd onEnd_;
  std::vector<Ended> ended_;
};

}  // namespace engine
