#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"
#include "screens/chapter_select/chapter_data_handler.h"

class UIChaperSelectHandler;

// One level tile of the current chapter: its number, lock, stars (the tutorial's: a check mark),
// and the tap that makes it the chosen level.
class UILevelHandler : public engine::Component {
 public:
  bool initialized = false;
  bool IsLocked = true;
  bool selected = false;
  // Whether selecting this tile scrolls the list with an animation.
  bool tweenContainer = true;
  int levelNumber = 0;
  int chapterNumber = 0;
  int levelStars = 0;
  UILevelData levelData;
  // The list's y when this tile is selected.
  float containerTweenValue = 0;

  std::vector<engine::Handle<engine::GameObject>> starSlots;
  std::vector<engine::Handle<engine::GameObject>> stars;
  engine::Handle<engine::GameObject> scaledPart;
  engine::Handle<engine::GameObject> lockIcon;
  engine::Handle<engine::UiText> levelNumberText;
  engine::Handle<engine::GameObject> lockBackground;
  engine::Handle<engine::GameObject> unlockBackground;
  engine::Handle<engine::GameObject> selectBackground;
  engine::Handle<engine::GameObject> confirmObject;
  engine::Handle<UIChaperSelectHandler> chapterSelectHandler;

  static void RegisterMethods(engine::MethodTable& m);
  const std::vector<engine::Handle<engine::GameObject>>& StarObjects() const { return stars; }
  // First call only: keeps the screen.
  void Init(UIChaperSelectHandler& handler);
  void ToggleGameObject(bool show) { gameObject().SetActive(show); }
  // Look and lock of level `level` of chapter `chapter` on the saved difficulty.
  void UpdateLevelUI(int chapter, int level);
  // The saved stars of the level, shown over their slots.
  void UpdateStar();
  // Pops the tile in after `time` seconds.
  void OnEnterAnimation(float time);
  void SetTweenContainer(bool tween) { tweenContainer = tween; }
  // Tap: scrolls the list, and an open tile becomes the chosen level.
  void SelectLevel();
  // Selection by the returning sequence: logs the scroll kind, then selects as a tap does.
  void ForceSelectLevel();

 private:
  void Choose();
};
