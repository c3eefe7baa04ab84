#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/controls/input_manager.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/method_table.h"

namespace engine {
class GameObject;
class LocalizedText;
class UiText;
}  // namespace engine
class HandPointer;
class UIButton;

// The step-by-step tutorial of a chapter 0 level: each step sets the instruction text over its dark
// backdrop, points a hand at the control to use and switches the other controls off and hides them,
// at times holding the enemies back or freezing the game until the player acts. Steps are started by
// the level's tutorial triggers, by the wave controller's progress, by a crate pick-up and by the
// presses of the on-screen buttons the level binds to them; follow-ups are delayed calls by name,
// which run whether or not the tutorial's object is active. A control that is off sends nothing, from
// the screen or from its keyboard key.
class Tutorial : public engine::Component {
 public:
  static constexpr const char* kSkylar = "Skylar";   // the hero who learns the kick first
  static constexpr float kHandX = 50, kHandY = -55;  // the hand's place from the control's anchor

  // The live tutorial; cleared when it finds itself outside chapter 0. Reads empty once it is gone.
  static inline engine::Handle<Tutorial> instance;

  engine::Handle<UIButton> punchButton, kickButton, jumpButton, grabButton, blockButton;
  engine::Handle<engine::GameObject> joyStick;
  engine::Handle<engine::LocalizedText> tutorialText;
  engine::Handle<engine::GameObject> tutorialBg, blackBG;
  engine::Handle<engine::GameObject> tutorialHand, tutorialHand2;  // the second stays on the kick button
  engine::Handle<HandPointer> forwardHand;

  bool mouseUP = true;
  bool finishKickCalled = false, grabTutorialDone = false, grabKickTutorialDone = false;
  bool kickTutorialDone = false, crateGrabbed = false, weaponPicked = false;
  std::vector<engine::Handle<engine::GameObject>> allAiTut2;  // the enemies held back for the crate

  // The handlers that button presses start, by action ("Punch", "Kick", ...), set by the level.
  std::vector<std::pair<std::string, std::string>> onPress;
  // The handlers run when the level starts, in order.
  std::vector<std::string> atStart;

  static void RegisterMethods(engine::MethodTable& m);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Steps; see the level data for which trigger or press starts each.
  void ShowForward();
  void ShowMoveTutorial();
  void ShowMoveWithoutTutorial();
  void ShowPunchTutorial();
  void ShowJumpTutorial();
  void FinishJumpTutorial();
  void ShowKickTutorial();
  void FinishKickTutorial();
  void PunchTutorialLevel2();
  void FinishKickTutorialInvoke();
  void HidePunchTutorial();
  void ShowGrabTutorial();
  void ShowGrabKickTutorial();
  void ShowCrateIntro();
  void ChangeText();
  void ShowPickUpCrateTutorial();
  // The hero picked up a crate; acts only in chapter 0 level 2, and once.
  void ShowCrateGrabbedTutorial();
  void ResumePickUpCrate();
  void ShowBomberTutorial();
  void BomberExplodeTutorial();
  void ShowExplodeText();
  void EnableAI();
  void ShowWeaponIntro();
  void ShowPickupWeapon();
  void PickupWeapon();
  void ShowEnemyWeaponTutorial();
  // Joystick and the five buttons hidden; the five buttons hidden.
  void HideAll();
  void HideAllTurboButtons();
  // Text emptied and the dark layer hidden.
  void MakeTextBlank();
  // Freezes the game until a step lets it go; never after the game is over.
  void TimeScaleZero();

  // True while the tutorial's own freeze holds the game.
  bool Frozen() const { return frozen_; }

 private:
  int Level() const;
  bool InChapter0() const;
  bool IsSkylar() const;
  // The instruction bound to a term (it follows the language), or written once from a lookup.
  void SetTerm(std::string_view term);
  void SetLookup(std::string_view term);
  static void Show(const engine::Handle<engine::GameObject>& object, bool shown);
  // A button's input on or off and its object shown or hidden.
  static void SetButton(const engine::Handle<UIButton>& button, bool on, bool shown);
  // Only the given button on and shown, the other four off and hidden.
  void OnlyButton(const engine::Handle<UIButton>& only);
  void AllButtons(bool on, bool shown);
  void ShowJoystick(bool shown);
  static engine::GameObject* ObjectOf(const engine::Handle<UIButton>& button);
  // The hand becomes a child of the control at the hand's place, shown.
  void PointAt(engine::GameObject* control);
  // The end of level 1's second attack: the lose screen keeps only its retry, and the combined
  // lesson follows once.
  void FinishSecondAttack();
  static void EngageAllEnemies();
  void Unfreeze();
  void OnPress(const std::string& action, BUTTONSTATE state);

  bool frozen_ = false;
  uint64_t pressSubscription_ = 0;
  bool subscribed_ = false;
};
