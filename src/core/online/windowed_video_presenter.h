#pragma once

#include <memory>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/services/video_presenter.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"

// Shows a rewarded video as a full-screen interface panel over everything: a dark backdrop, a title, a
// countdown of the real seconds left and a close button. Closing before the countdown ends is a skip.
// The countdown moves only through Advance (real time), so it runs while the game is paused.
class WindowedVideoPresenter final : public engine::VideoPresenter {
 public:
  static constexpr int kSortOrder = 1000;

  bool Play(std::string_view network, float seconds, Done done) override;
  void Close() override { End(false); }
  bool playing() const override { return static_cast<bool>(done_); }
  void Advance(float realSeconds) override;

  // The panel's root while a video plays, else nullptr.
  engine::GameObject* panel() const { return panel_.Get(); }
  engine::UiText* countdownText() const { return countdown_.Get(); }
  engine::Button* closeButton() const { return close_.Get(); }

 private:
  void Build(std::string_view network);
  void ShowRemaining();
  void End(bool watchedToEnd);

  Done done_;
  float remaining_ = 0;
  engine::Handle<engine::GameObject> panel_;
  engine::Handle<engine::UiText> countdown_;
  engine::Handle<engine::Button> close_;
};

// The presenter the app uses when the game has a window.
std::unique_ptr<engine::VideoPresenter> MakeWindowedVideoPresenter();
