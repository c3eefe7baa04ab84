#pragma once

#include <string>

#include "engine/services/video_presenter.h"

namespace engine {

// A presenter with nothing on screen: the video "plays" for its real seconds and then counts as watched.
class HeadlessVideoPresenter final : public VideoPresenter {
 public:
  bool Play(std::string_view network, float seconds, Done done) override;
  void Close() override { End(false); }
  bool playing() const override { return static_cast<bool>(done_); }
  void Advance(float realSeconds) override;

  // Real seconds left of the video on screen; 0 when none is.
  float remainingSeconds() const { return playing() ? remaining_ : 0.0f; }
  // The network of the video on screen, or of the last one shown.
  const std::string& network() const { return network_; }

 private:
  void End(bool watchedToEnd);

  Done done_;
  float remaining_ = 0;
  std::string network_;
};

}  // namespace engine
