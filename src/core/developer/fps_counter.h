#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_text.h"

// The hidden developer panel: a frame counter and cheat buttons. It stays (hidden) only in
// developer mode with the settings asset's showFPSCounter set, and removes itself otherwise.
// Chapter select reads unlockBuild to open every chapter.
class FPSCounter : public engine::Component {
 public:
  static inline engine::Handle<FPSCounter> instance;

  float frequency = 0.5f;  // real seconds between counter updates
  int FramesPerSec = 0;
  engine::Handle<engine::UiText> text;
  bool unlockBuild = false;
  engine::Handle<engine::Toggle> unlockBuildToggle;
  bool show = true;
  engine::Handle<engine::GameObject> showControl;  // the button that shows the panel; goes with it

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override { instance = this; }
  // Counts whenever the panel is shown (the count goes on from the moment it is shown again).
  void OnEnable() override;
  void Start() override;
  // Page Up: 10000 coins; Page Down: 10 gems (developer mode only).
  void Update() override;

  void AddCoins();
  void AddGems();
  // Shows the panel when hidden and hides it when shown.
  void ShowHideCheats();
  // unlockBuild := the switch's state.
  void LockUnlockValueChanged(bool isOn);
  // In a level: every enemy loses 10000 hit points.
  void Terminate();
  // In a level: the hero's health back to its maximum.
  void AddHP();
  // Pre-loads, or shows, a rewarded video through the router.
  void Req();
  void Show();

 private:
  engine::Routine CountFrames();
  bool kept_ = false;
};
