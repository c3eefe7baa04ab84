/*
 * Teaches the controls by writing an instruction, setting the dark layer and the hands, and
 * switching buttons on or off. Many steps queue a follow-up by name with Invoke, so a lesson is a
 * chain, such as FinishKickTutorial, FinishKickTutorialInvoke, HidePunchTutorial; a step that can
 * overtake an earlier one cancels the calls still waiting. Done flags keep lessons from repeating,
 * and some open the way for another step: PunchTutorialLevel2 acts in level 2 once
 * grabKickTutorialDone is set. The hero decides which attack comes first, kick for Skylar and
 * punch for the rest.
 */
#include "combat/controls/ui_button.h"
#include "combat/enemies/enemy_actions.h"
#include "core/flow/game_manager.h"
#include "core/online/events_helper.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "screens/hub/ui_manager.h"
#include "screens/level_end/ui_lose.h"
#include "screens/tutorial/hand_pointer.h"
#include "screens/tutorial/tutorial.h"
#include "screens/tutorial/tutorial_trigger.h"

// The strings given to Invoke and CancelInvoke below must match these names letter for letter, so
// rename a step in both places.
void Tutorial::RegisterMethods(engine::MethodTable& m) {
  m.Add("ShowForward", &Tutorial::ShowForward);
  m.Add("ShowMoveTutorial", &Tutorial::ShowMoveTutorial);
  m.Add("ShowMoveWithoutTutorial", &Tutorial::ShowMoveWithoutTutorial);
  m.Add("ShowPunchTutorial", &Tutorial::ShowPunchTutorial);
  m.Add("ShowJumpTutorial", &Tutorial::ShowJumpTutorial);
  m.Add("FinishJumpTutorial", &Tutorial::FinishJumpTutorial);
  m.Add("ShowKickTutorial", &Tutorial::ShowKickTutorial);
  m.Add("FinishKickTutorial", &Tutorial::FinishKickTutorial);
  m.Add("PunchTutorialLevel2", &Tutorial::PunchTutorialLevel2);
  m.Add("FinishKickTutorialInvoke", &Tutorial::FinishKickTutorialInvoke);
  m.Add("HidePunchTutorial", &Tutorial::HidePunchTutorial);
  m.Add("ShowGrabTutorial", &Tutorial::ShowGrabTutorial);
  m.Add("ShowGrabKickTutorial", &Tutorial::ShowGrabKickTutorial);
  m.Add("ShowCrateIntro", &Tutorial::ShowCrateIntro);
  m.Add("ChangeText", &Tutorial::ChangeText);
  m.Add("ShowPickUpCrateTutorial", &Tutorial::ShowPickUpCrateTutorial);
  m.Add("ShowCrateGrabbedTutorial", &Tutorial::ShowCrateGrabbedTutorial);
  m.Add("ResumePickUpCrate", &Tutorial::ResumePickUpCrate);
  m.Add("ShowBomberTutorial", &Tutorial::ShowBomberTutorial);
  m.Add("BomberExplodeTutorial", &Tutorial::BomberExplodeTutorial);
  m.Add("ShowExplodeText", &Tutorial::ShowExplodeText);
  m.Add("EnableAI", &Tutorial::EnableAI);
  m.Add("ShowWeaponIntro", &Tutorial::ShowWeaponIntro);
  m.Add("ShowPickupWeapon", &Tutorial::ShowPickupWeapon);
  m.Add("PickupWeapon", &Tutorial::PickupWeapon);
  m.Add("ShowEnemyWeaponTutorial", &Tutorial::ShowEnemyWeaponTutorial);
  m.Add("HideAll", &Tutorial::HideAll);
  m.Add("HideAllTurboButtons", &Tutorial::HideAllTurboButtons);
  m.Add("MakeTextBlank", &Tutorial::MakeTextBlank);
  m.Add("TimeScaleZero", &Tutorial::TimeScaleZero);
}

// The object is activated before the pointer is started; ShowWeaponIntro stops the pointer again.
void Tutorial::ShowForward() {
  HandPointer* pointer = forwardHand.Get();
  if (!pointer) return;
  pointer->gameObject().SetActive(true);
  pointer->ActivateHandPointer();
}

void Tutorial::ShowMoveTutorial() {
  SetTerm("tut1");
  Show(blackBG, true);
  ShowJoystick(true);
  AllButtons(false, false);
  PointAt(joyStick.Get());
}

// Called by the punch trigger once level 1's first wave is cleared. MakeTextBlank also takes the
// dark layer away, so the player is left with the joystick.
void Tutorial::ShowMoveWithoutTutorial() {
  MakeTextBlank();
  ShowJoystick(true);
  AllButtons(false, false);
  Show(tutorialHand, true);
}

void Tutorial::ShowPunchTutorial() {
  Show(blackBG, true);
  // The stick stays out: an enemy out of reach, or knocked back by the third punch, must still be
  // reachable, or the level could never go on.
  if (IsSkylar()) {
    SetLookup("tut4");
    OnlyButton(kickButton);
    // The first hand is hidden and the second shown without PointAt, because the second one stays
    // on the kick button.
    Show(tutorialHand, false);
    Show(tutorialHand2, true);
    return;
  }
  SetLookup("tut2");
  OnlyButton(punchButton);
  PointAt(ObjectOf(punchButton));
}

// Leaves the joystick as it was and swaps the attack buttons for the jump; FinishJumpTutorial
// brings the attack back.
void Tutorial::ShowJumpTutorial() {
  SetTerm("tut3");
  Show(blackBG, true);
  SetButton(jumpButton, true, true);
  // The punch keeps its input while hidden.
  if (engine::GameObject* punch = ObjectOf(punchButton)) punch->SetActive(false);
  for (const auto* button : {&kickButton, &grabButton, &blockButton}) SetButton(*button, false, false);
  PointAt(ObjectOf(jumpButton));
}

void Tutorial::FinishJumpTutorial() {
  SetTerm("tut19");
  Show(blackBG, false);
  ShowJoystick(true);
  Show(tutorialHand, false);
  // Showing the object is enough, since ShowJumpTutorial hid the punch without touching its input.
  // Skylar gets the kick instead, which does need its input switched on again because that step
  // turned it off.
  engine::GameObject* punch = ObjectOf(punchButton);
  if (punch) punch->SetActive(true);
  if (IsSkylar()) {
    if (punch) punch->SetActive(false);
    SetButton(kickButton, true, true);
    Show(tutorialHand2, false);
  }
  Invoke("MakeTextBlank", 4);
}

void Tutorial::ShowKickTutorial() {
  Show(blackBG, true);
  if (IsSkylar()) {
    // The hand goes to the punch, the button this hero is taught here.
    SetTerm("tut2");
    OnlyButton(punchButton);
    Show(tutorialHand2, false);
    PointAt(ObjectOf(punchButton));
    return;
  }
  SetTerm("tut4");
  OnlyButton(kickButton);
  PointAt(ObjectOf(kickButton));
}

// Routes the end of the second attack's lesson by level. In level 1 the kick ends it for heroes
// other than Skylar; her second attack is the punch, so her lesson ends through
// PunchTutorialLevel2.
void Tutorial::FinishKickTutorial() {
  Show(blackBG, false);
  if (Level() == 2) return PunchTutorialLevel2();
  if (Level() == 1 && !IsSkylar()) FinishSecondAttack();
}

void Tutorial::FinishSecondAttack() {
  // The tutorial's lose screen offers the retry only.
  if (const UIManager* hub = UIManager::instance.Get())
    if (const UILose* lose = hub->LoseUI())
      for (const auto* button : {&lose->upgradeButtonGameObject, &lose->mainMenuButtonGameObject})
        if (engine::GameObject* object = button->Get())
          if (auto* control = object->GetComponent<engine::Button>()) control->SetInteractable(false);
  // The step can be reached by press after press. Without this flag each of them would queue
  // another FinishKickTutorialInvoke, and the combined lesson would start over each time.
  if (finishKickCalled) return;
  finishKickCalled = true;
  Invoke("FinishKickTutorialInvoke", 4);
}

// In level 1 this ends Skylar's second attack; in level 2 it ends the grab kick's lesson and lifts
// its freeze. FinishKickTutorial also leads here in level 2, so a kick ends that lesson as well as
// a punch does.
void Tutorial::PunchTutorialLevel2() {
  if (Level() == 1) {
    if (!IsSkylar()) return;
    EventsHelper::LogEventOnce("punch_tutorial01");
    Show(blackBG, false);
    FinishSecondAttack();
    return;
  }
  // Only the grab kick's lesson ends here: a punch before it would leave its freeze no way out.
  if (Level() != 2 || kickTutorialDone || !grabKickTutorialDone) return;
  kickTutorialDone = true;
  // The freeze is queued with a delay of 1. A press at 0.5 comes before it, and if the call were
  // left waiting the game would freeze after the lesson, when kickTutorialDone already turns
  // further presses away.
  CancelInvoke("TimeScaleZero");
  CancelInvoke("ShowGrabKickTutorial");
  // Covers the other case, a press after the freeze has begun: the flag and the time scale are put
  // back together.
  frozen_ = false;
  engine::Time::SetTimeScale(1);
  SetTerm("tut8");
  ShowJoystick(true);
  Show(blackBG, true);
  AllButtons(true, true);
  Show(tutorialHand, false);
  Show(tutorialHand2, false);
  Invoke("MakeTextBlank", 4);
}

void Tutorial::FinishKickTutorialInvoke() {
  Show(blackBG, false);
  // The dark layer goes at any level, but the combined lesson with punch, kick and jump belongs to
  // level 1.
  if (Level() != 1) return;
  SetTerm("tut5");
  if (engine::GameObject* hand = tutorialHand.Get()) {
    hand->SetActive(false);
    if (auto* rect = hand->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {kHandX, kHandY};
  }
  for (const auto* button : {&punchButton, &kickButton, &jumpButton}) SetButton(*button, true, true);
  for (const auto* button : {&grabButton, &blockButton}) SetButton(*button, false, false);
  // Counted from the press that ended the second attack, this text appears after 4 and is cleared
  // after 8.
  Invoke("HidePunchTutorial", 4);
}

void Tutorial::HidePunchTutorial() {
  if (Level() != 1) return;
  MakeTextBlank();
  Show(tutorialHand, false);
}

void Tutorial::ShowGrabTutorial() {
  if (grabTutorialDone) return;
  grabTutorialDone = true;
  SetTerm("tut6");
  OnlyButton(grabButton);
  PointAt(ObjectOf(grabButton));
  Show(blackBG, true);
}

// Runs once, in level 2. Setting grabKickTutorialDone is also what lets PunchTutorialLevel2 act,
// so it has to be set before the freeze can begin.
void Tutorial::ShowGrabKickTutorial() {
  if (Level() != 2 || grabKickTutorialDone) return;
  grabKickTutorialDone = true;
  SetTerm("tut7");
  for (const auto* button : {&punchButton, &kickButton}) SetButton(*button, true, true);
  for (const auto* button : {&jumpButton, &grabButton, &blockButton}) SetButton(*button, false, false);
  // Two buttons are taught at once: the movable hand goes to the punch while the second marks the
  // kick.
  PointAt(ObjectOf(punchButton));
  Show(tutorialHand2, true);
  Show(blackBG, true);
  EngageAllEnemies();
  Invoke("TimeScaleZero", 1);
}

void Tutorial::ShowCrateIntro() {
  // With the crate already in hand nothing would bring the enemies back: the lesson is over.
  if (crateGrabbed) return;
  SetTerm("tut9");
  Show(blackBG, true);
  for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    // ResumePickUpCrate brings back exactly the enemies in this list, so whatever is switched off
    // here must be recorded too.
    allAiTut2.emplace_back(enemy);
    enemy->SetActive(false);
  }
  Invoke("ChangeText", 2);
}

void Tutorial::ChangeText() {
  SetTerm("tut10");
  Show(blackBG, true);
}

void Tutorial::ShowPickUpCrateTutorial() {
  // Nothing would switch the other buttons on again once the crate is in hand.
  if (crateGrabbed) return;
  SetLookup("tut10");
  OnlyButton(grabButton);
  PointAt(ObjectOf(grabButton));
  // This clears the text and the dark layer, but the hand and the lone grab button stay until
  // ResumePickUpCrate restores the controls.
  Invoke("MakeTextBlank", 4);
}

void Tutorial::ShowCrateGrabbedTutorial() {
  if (!InChapter0() || Level() != 2 || crateGrabbed) return;
  // Besides stopping a second run, the flag turns away ShowCrateIntro and ShowPickUpCrateTutorial
  // if their triggers are reached later.
  crateGrabbed = true;
  // The stick is away for the delay of 0.1; ResumePickUpCrate shows it again.
  ShowJoystick(false);
  EngageAllEnemies();
  Invoke("ResumePickUpCrate", 0.1f);
}

void Tutorial::ResumePickUpCrate() {
  // A crate taken quickly: the lesson's own texts still to come would tell the player to fetch it.
  CancelInvoke("ChangeText");
  // With the crate taken 3 after ShowPickUpCrateTutorial, its blanking, due at 4, would wipe the
  // new text after about 0.9 instead of 6. The cancel goes by name, so it must stay ahead of the
  // Invoke at the end of this step.
  CancelInvoke("MakeTextBlank");
  for (const engine::Handle<engine::GameObject>& held : allAiTut2)
    if (engine::GameObject* enemy = held.Get()) {
      // Enemies already dead stay off, and handles that no longer resolve are skipped. An enemy
      // without EnemyActions counts as alive.
      const EnemyActions* actions = enemy->GetComponent<EnemyActions>();
      if (!actions || !actions->isDead) enemy->SetActive(true);
    }
  allAiTut2.clear();
  SetTerm("tut11");
  Show(blackBG, true);
  ShowJoystick(true);
  AllButtons(true, true);
  Show(tutorialHand, false);
  // The crate's triggers are switched off so that walking into one cannot bring the pick-up text
  // back.
  for (TutorialTrigger* trigger : TutorialTrigger::All())
    if (trigger->isPickUpCrate) trigger->gameObject().SetActive(false);
  Invoke("MakeTextBlank", 6);
}

// The enemies engage after 1, while the text is still up until 4.
void Tutorial::ShowBomberTutorial() {
  SetTerm("tut12");
  if (tutorialText) Show(blackBG, true);
  Invoke("MakeTextBlank", 4);
  Invoke("EnableAI", 1);
}

// Called when the bomber's wave is cleared. With the blanking cancelled, a bomber text still on
// screen stays until ShowExplodeText replaces it.
void Tutorial::BomberExplodeTutorial() {
  CancelInvoke("MakeTextBlank");
  CancelInvoke("ShowBomberTutorial");
  Invoke("ShowExplodeText", 4);
}

void Tutorial::ShowExplodeText() {
  Show(blackBG, true);
  SetTerm("tut13");
  Invoke("MakeTextBlank", 4);
}

// EngageAllEnemies is not in the method table; this registered step lets Invoke reach it.
void Tutorial::EnableAI() { EngageAllEnemies(); }

void Tutorial::ShowWeaponIntro() {
  SetTerm("tut15");
  if (HandPointer* pointer = forwardHand.Get()) pointer->DeActivateHandPointer();
  // The joystick and all five buttons go here. ShowPickupWeapon gives back the grab alone, and
  // PickupWeapon the rest once the weapon is taken.
  HideAll();
  Show(blackBG, true);
  Invoke("ShowPickupWeapon", 3);
}

void Tutorial::ShowPickupWeapon() {
  Show(blackBG, true);
  SetButton(grabButton, true, true);
  SetTerm("tut16");
  PointAt(ObjectOf(grabButton));
}

void Tutorial::PickupWeapon() {
  // Acts once and in level 3 alone, so other weapon pick-ups leave the text and the controls as
  // they are.
  if (Level() != 3 || weaponPicked) return;
  weaponPicked = true;
  SetTerm("tut17");
  EventsHelper::LogEventOnce("grab_tutorial03");
  Show(blackBG, true);
  Show(tutorialHand, false);
  EngageAllEnemies();
  ShowJoystick(true);
  AllButtons(true, true);
  Invoke("ShowEnemyWeaponTutorial", 4);
}

void Tutorial::ShowEnemyWeaponTutorial() {
  Show(blackBG, true);
  SetTerm("tut18");
  Invoke("MakeTextBlank", 4);
}
