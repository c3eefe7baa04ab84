/*
 * Plays a story conversation line by line while the level's enemies are held still. Start sets up
 * the hero's side and launches StartDialog, which waits out the frame, shows the first line and
 * freezes the enemies; after that each ShowDialog call moves counter on by one until EndDialog
 * cleans up. The speakers and lines come from outside: CreateEnemy raises dialogSystemReady,
 * without which ShowDialog does nothing. Freeze stores the state of each enemy in frozen_, and
 * Release puts it back and empties the list, so the two work as a pair.
 */
#include "screens/story/dialog_manager.h"

#include "combat/bosses/boss_script.h"
#include "combat/enemies/enemy_ai.h"
#include "combat/hero/player_combat.h"
#include "combat/units/unit_animator.h"
#include "core/audio/audio_manager.h"
#include "core/catalogue/hero_upgrade.h"
#include "core/flow/game_manager.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_text.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"
#include "screens/power_up/initial_power_up.h"
#include "screens/story/dialog_portrait.h"

namespace {

constexpr float kHeroYaw = -90, kEnemyYaw = 90;  // portraits turned towards each other

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
  if (object) object->SetActive(show);
}

// Binds a text of the panel to a term, so that it follows the language.
void SetTerm(const engine::Handle<engine::UiText>& text, const std::string& term) {
  if (auto* localized = text ? text->GetComponent<engine::LocalizedText>() : nullptr)
    localized->SetTerm(term);
}

void SetName(const engine::Handle<engine::UiText>& text, const std::string& name) {
  SetTerm(text, "names/" + name);
}

void PlayChat(AudioManager::AllSounds sound) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayOneShot(sound);
}

// The black panel and the hidden HUD belong to the first level of a chapter only.
bool DarkensTheLevel() { return GameManager::instance && GameManager::instance->thisLevelNumber == 1; }

void ShowControls(bool show) {
  if (UIManager* hub = UIManager::instance.Get()) hub->ShowInGameControls(show);
}


}  // namespace

void DialogManager::RegisterMethods(engine::MethodTable& m) {
  m.Add("ShowDialog", &DialogManager::ShowDialog);
}

void DialogManager::Awake() {
  if (!instance) instance = this;
  timeToStart = static_cast<float>(engine::Time::GameTime()) + kStartDelay;
  // This dialog counts itself, so the second one of a level brings the counter to 2, the value
  // HeldBySpecialTiming looks for.
  if (GameManager* level = GameManager::instance.Get()) level->dialogCounter += 1;
}

void DialogManager::Start() {
  if (dialogText) dialogLoc = dialogText->GetComponent<engine::LocalizedText>();
  Show(player1Holder, false);
  Show(enemyHolder, false);
  Show(enemy2Holder, false);
  CreatePlayer();
  StartCoroutine(StartDialog(), "StartDialog");
}

engine::Routine DialogManager::StartDialog() {
  // DialogTrigger hands over the speakers and lines after it has instantiated the panel; the wait
  // lets that finish before the first line is asked for.
  co_await engine::WaitForEndOfFrame{};
  if (!dialogSystemReady) {
    // Nobody to answer the hero: the lines still play, so the level is never left frozen.
    engine::Log::Warning("story dialog without an enemy speaker: its lines play without a portrait");
    dialogSystemReady = true;
  }
  if (UIManager* hub = UIManager::instance.Get(); hub && DarkensTheLevel()) {
    // EndDialog repeats the same level test before it brings the HUD back, so the two conditions
    // must stay alike.
    hub->ToggleDialogueBlackPanel(true);
    if (UIGame* hud = hub->GameUI()) hud->ToggleGameObject(false);
  }
  ShowDialog();
  EnableDisableEnemies(false);
}

void DialogManager::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space)) ShowDialog();
}

void DialogManager::OnDestroy() {
  // After EndDialog there is nothing left to release. This matters when the panel goes away in
  // mid-conversation, where the enemies would otherwise stay frozen.
  EnableDisableEnemies(true);
  ShowControls(true);
}

bool DialogManager::HeldBySpecialTiming() const {
  const GameManager* level = GameManager::instance.Get();
  // A counter of 1 means the first line is up and the second is being asked for. A dialog created
  // at game time 10 refuses that line until 12; calls made meanwhile are dropped, not queued, so
  // another one is needed afterwards.
  return level && level->thisChapterNumber == 2 && level->thisLevelNumber == 9 && level->dialogCounter == 2 &&
         counter == 1 && engine::Time::GameTime() < timeToStart;
}

void DialogManager::ShowDialog() {
  engine::Log::Info(std::string("dialog system ready ") + (dialogSystemReady ? "True" : "False"));
  if (!dialogSystemReady || HeldBySpecialTiming()) return;
  // With three lines, the first three accepted calls show indexes 0, 1 and 2, and the fourth finds
  // counter at 3 and ends the dialog. An empty list ends on the first call.
  if (counter >= static_cast<int>(dialogs.size())) return EndDialog();
  const dialogInfo& line = dialogs[static_cast<size_t>(counter)];
  if (dialogLoc) dialogLoc->SetTerm(LineTerm(line));
  // A line without a speaker name leaves the earlier name in place. Both enemy frames get the
  // name, since ShowFrames shows at most one of them.
  if (!line.speakerName.empty()) {
    SetName(character2NameText, line.speakerName);
    SetName(character3NameText, line.speakerName);
  }
  ShowFrames(line.dialogType);
  // Action lines are read out in the player's language like every other line.
  if (line.dialogType == AllDialogTypes::ACTION) SetTerm(actionDialogText, "story/" + line.dialog);
  // Action lines share the enemy sound; only the hero's lines have their own.
  PlayChat(line.dialogType == AllDialogTypes::PLAYER ? AudioManager::AllSounds::PLAYER_CHAT
                                                     : AudioManager::AllSounds::ENEMY_CHAT);
  counter += 1;
}

std::string DialogManager::LineTerm(const dialogInfo& line) const {
  const PlayerCombat* hero = engine::World::Current().FindObjectOfType<PlayerCombat>();
  const bool female = hero && hero->playerGender == Gender::FEMALE;
  // For a female hero, dialog "a" with alternate "b" gives "story/b"; with no alternate, or no
  // hero found, it gives "story/a".
  return "story/" + (female && !line.alternateDialog.empty() ? line.alternateDialog : line.dialog);
}

void DialogManager::ShowFrames(AllDialogTypes type) {
  Show(player1Holder, type == AllDialogTypes::PLAYER);
  Show(enemyHolder, type == AllDialogTypes::ENEMY);
  Show(enemy2Holder, type == AllDialogTypes::ENEMY2);
  Show(actionPanel, type == AllDialogTypes::ACTION);
}

void DialogManager::EndDialog() {
  if (isLevelStartDialog)
    if (UIManager* hub = UIManager::instance.Get())
      if (InitialPowerUp* panel = hub->PowerUpUI()) panel->gameObject().SetActive(true);
  EnableDisableEnemies(true);
  ShowControls(true);
  if (UIManager* hub = UIManager::instance.Get()) {
    hub->ToggleDialogueBlackPanel(false);
    if (DarkensTheLevel())
      if (UIGame* hud = hub->GameUI()) hud->ToggleGameObject(true);
  }
  engine::Destroy(&gameObject());
}

void DialogManager::CreatePlayer() {
  engine::GameObject* hero = engine::GameObject::FindWithTag("Player");
  if (!hero || !playerSpawnPoint) return;
  if (const auto* upgrade = hero->GetComponentInChildren<HeroUpgrade>(true))
    SetName(character1NameText, upgrade->myHeroInfo.heroName);
  DialogPortrait::Create(*hero, *playerSpawnPoint, kHeroYaw);
}

void DialogManager::CreateEnemy(engine::GameObject* go) {
  if (!go || !enemySpawnPoint) {
    engine::Log::Warning("story dialog: no enemy to show as its speaker");
    return;
  }
  DialogPortrait::Create(*go, *enemySpawnPoint, kEnemyYaw);
  // Raised even when the unit has no figure and so gets no portrait. The early return above leaves
  // it down, and StartDialog then raises it itself after its wait.
  dialogSystemReady = true;
}

void DialogManager::CreateEnemy2(engine::GameObject* go) {
  if (!go || !enemy2SpawnPoint) {
    engine::Log::Warning("story dialog: no enemy to show as its second speaker");
    return;
  }
  // The second speaker is optional, so readiness does not depend on it.
  DialogPortrait::Create(*go, *enemy2SpawnPoint, kEnemyYaw);
}

void DialogManager::EnableDisableEnemies(bool enable) {
  if (enable)
    Release();
  else
    Freeze();
  const bool over = GameManager::instance && GameManager::instance->gameOver;
  // Releasing does not bring the controls back by itself; EndDialog and OnDestroy call
  // ShowControls(true) after it.
  if (!enable || over) ShowControls(false);
}

void DialogManager::Freeze() {
  for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    EnemyAI* ai = object->GetComponent<EnemyAI>();
    if (!ai) continue;
    // The boss script stops first: stopping puts its body back on its feet, the state to keep.
    BossScript* boss = object->GetComponent<BossScript>();
    const bool bossEnabled = boss && boss->enabled();
    if (boss) boss->SetEnabled(false);
    // Each value is recorded just before it is overwritten, because Release has no other source
    // for it. The reference holds for this pass only: the next emplace_back may move the elements.
    Frozen& was = frozen_.emplace_back();
    was.ai = ai;
    was.boss = boss;
    was.bossEnabled = bossEnabled;
    was.enableAI = ai->enableAI;
    was.componentEnabled = ai->enabled();
    if (ai->animator) ai->animator->SetAnimatorFloat("MovementSpeed", 0);
    if (ai->rb) {
      // The speed is cleared while the body can still be dynamic; once kinematic it is no longer
      // driven by forces.
      ai->rb->SetVelocity(engine::Vector3::zero());
      was.kinematic = ai->rb->isKinematic;
      ai->rb->isKinematic = true;
    }
    // The enemy is turned to its target before its component is switched off, so it faces that way
    // while frozen.
    if (ai->target) ai->LookAtTarget(ai->target.Get());
    if (ai->agent) {
      was.agentEnabled = ai->agent->enabled();
      ai->agent->SetEnabled(false);
    }
    ai->enableAI = false;
    ai->SetEnabled(false);
  }
}

// Only what the freeze changed goes back: an enemy that was already held (grabbed, dying, waiting
// for its cue) stays as it was.
void DialogManager::Release() {
  for (const Frozen& was : frozen_) {
    EnemyAI* ai = was.ai.Get();
    // An enemy destroyed during the conversation reads empty here and is passed over.
    if (!ai) continue;
    ai->enableAI = was.enableAI;
    ai->SetEnabled(was.componentEnabled);
    if (ai->rb) ai->rb->isKinematic = was.kinematic;
    if (ai->agent) ai->agent->SetEnabled(was.agentEnabled);
    if (BossScript* boss = was.boss.Get()) boss->SetEnabled(was.bossEnabled);
  }
  // Emptying the list makes a second release harmless, as when OnDestroy follows EndDialog.
  frozen_.clear();
}
