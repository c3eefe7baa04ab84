#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Puts a rewarded video in front of the player: in the window a full-screen panel with a countdown and a
// close button, headless a countdown alone. One video at a time; the countdown runs on real time.
class VideoPresenter {
 public:
  using Done = std::function<void(bool watchedToEnd)>;

  virtual ~VideoPresenter() = default;

  // Starts a video of network lasting seconds; done runs once, with true when the countdown ran out and
  // false when the video was closed first. False, and done never runs, when a video is already showing.
  virtual bool Play(std::string_view network, float seconds, Done done) = 0;
  // Closes the video on screen, as its close button does.
  virtual void Close() = 0;
  virtual bool playing() const = 0;
  // Moves the countdown on by real seconds.
  virtual void Advance(float realSeconds) = 0;
};

}  // namespace engine
