#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace engine {
class Animator;
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Slider;
}  // namespace engine
class UIManager;
class UIObjectPooler;

// The in-level HUD: rage bar, coin and gem counters with the icons that fly to them, the live
// stars, the pause and skip buttons, and the show/hide that remembers which control canvases were
// visible.
class UIGame : public engine::Component {
 public:
  engine::Handle<engine::GameObject> pauseButton, skipButton;
  // The control canvases whose visibility a hide remembers and the next show restores.
  engine::Handle<engine::GameObject> touchScreeen, tutorialCanvas, joystickCanvas;
  bool touchScreenActiveState = false, joystickCanvasActiveState = false, tutorialCanvasActiveState = false;
  engine::Handle<engine::GameObject> skipGameObject;       // the skip screen's root
  engine::Handle<engine::Slider> slider;                   // the rage bar
  engine::Handle<engine::RectTransform> starsOverlay;      // its parent is the star group
  std::vector<engine::Handle<engine::Animator>> allStars;  // first star first
  engine::Handle<UIObjectPooler> objectPooler;             // pool 0 coin icons, pool 1 gem icons
  engine::Handle<engine::RectTransform> coinRectTransform, gemRectTransform;
  engine::Handle<engine::Canvas> rootCanvas;
  engine::Handle<UIManager> uimanager;
  // Fly targets under the counters, made on first start.
  engine::Handle<engine::GameObject> emptyObjectCoin, emptyObjectGem;
  engine::Handle<engine::RectTransform> rectElementCoin, rectElementGem;
  engine::Vector3 somePosition;
  engine::Handle<engine::RectTransform> someRectTransform;

  static void RegisterMethods(engine::MethodTable& m);
  // HUD start-up by the hub.
  void OnInit(UIManager* hub);
  // Shows or hides the HUD; a hide remembers the control canvases' visibility, a show restores it.
  void ToggleGameObject(bool em);
  // The rage bar's maximum is the hits for a boost, its value the hero's rage.
  void UpdateRage(float value);
  // Live stars: the overlay's width share, the stars lost at once, one star's gain or loss, and
  // the count-up of every star.
  void UpdateStarsOverlay(float percentage);
  void UpdateDirectStars(int curStars, int oldStars);
  void StarsAnimation(int starNumber, bool isGainedStar);
  void Refresh();
  // Flies a coin (gem) icon from a world position to its counter.
  void TriggerCoinEffect(engine::Vector3 worldPosition);
  void TriggerGemEffect(engine::Vector3 worldPosition);
  // World position to HUD position on the canvas, through the main camera.
  static engine::Vector2 GetScreenPosition(engine::Vector3 worldPosition, const engine::Canvas& canvas,
                                           const engine::Camera* camera);
  // The interface button sound, when the audio service exists.
  static void PlayButtonEffect();
  // Starting a tutorial level opens the tutorial levels and chapter 1.
  void SetTutorialCompleteData();
  // HUD and skip-screen buttons.
  void OnClickPauseButton();
  void OnClickSkipButton();
  void OnClickSkipYesButton();
  void OnClickSkipNoButton();

 private:
  void PlayOnStar(int starNumber, const char* state);
  bool ShowsLost(int starNumber) const;
  void Fly(engine::Vector3 worldPosition, int pool, const engine::Handle<engine::RectTransform>& target);
};
