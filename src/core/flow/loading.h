#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"

// The loading screen of the scene "Loading": a progress bar over a full-screen picture, showing the
// pictures in turn from one screen to the next. One at a time; it survives scene loads until a level
// starts or the start-up removes it.
class Loading : public engine::Component {
 public:
  // Name of the scene that holds the screen.
  static constexpr const char* kSceneName = "Loading";
  // Saved index of the picture the next loading screen shows.
  static constexpr const char* kSpriteIndexKey = "LoadingSpriteIndex";

  // The live screen; empty again once its object is destroyed.
  static inline engine::Handle<Loading> instance;

  engine::Handle<engine::Slider> loadingSlider;
  engine::Handle<engine::UiImage> bgImage;
  std::vector<engine::Sprite> allLoadingSprites;
  engine::Handle<engine::Animator> loadingAnimator;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Advances the progress bar by a twentieth of its range, whatever the load's progress.
  void UpdateLoading(float value);

  // How many times the "Loading" scene was asked for while this screen lived (1 for its own). A
  // caller that added the screen removes it only while nobody else has asked for it since.
  int coverRequests() const { return coverRequests_; }

 private:
  int coverRequests_ = 1;
};
