/*
 * Plays the two-card hero pick and turns the first tap into the saved choice. Each tap method
 * fills a Hero with its card's values and hands it to Pick, which sets the marks, writes the
 * choice to GameConstants and then opens chapter select or starts the first level.
 * charcterSelected is the latch for all of this: it is set by the first pick, and showing the
 * screen again does not clear it.
 */
#include "screens/main_menu/ui_game_character_selection.h"

#include "core/audio/audio_manager.h"
#include "core/catalogue/card_type.h"
#include "core/flow/level_load.h"
#include "core/flow/scene_loader.h"
#include "core/online/events_helper.h"
#include "core/saves/game_constants.h"
#include "engine/tween/tweens.h"

// What differs between the two cards, so that one Pick serves both. otherOverlay belongs to the
// card that was not tapped.
struct UIGameCharacterSelection::Hero {
  const char* name;
  int modelNumber;
  AudioManager::AllSounds sound;
  engine::Handle<engine::GameObject> confirm, overlay, otherOverlay;
};

void UIGameCharacterSelection::RegisterMethods(engine::MethodTable& m) {
  m.Add("OnClickCharacter1Button", &UIGameCharacterSelection::OnClickCharacter1Button);
  m.Add("OnClickCharacter2Button", &UIGameCharacterSelection::OnClickCharacter2Button);
}

void UIGameCharacterSelection::OnEnterAnimation() {
  for (auto* overlay : {&character1Overlay, &character2Overlay})
    if (engine::GameObject* o = overlay->Get()) o->SetActive(false);
  gameObject().SetActive(true);
  engine::Tweens& tweens = engine::Tweens::Current();
  float delay = 0;
  for (auto* card : {&character1Card, &character2Card}) {
    if (engine::GameObject* o = card->Get()) {
      // A tween still running on the card would write over the zero scale set next, so it goes
      // first.
      tweens.Kill(o);
      o->transform().SetLocalScale({0, 0, 0});
      tweens.Scale(o, 1, 0.3f).SetDelay(delay).SetEase(engine::Ease::OutBack);
    }
    // The step is added even when a card is missing, so the second card keeps its start at 0.05 s
    // and is full size at 0.35 s.
    delay += 0.05f;
  }
}

void UIGameCharacterSelection::OnExitAnimation() { gameObject().SetActive(false); }

void UIGameCharacterSelection::OnClickCharacter1Button() {
  Pick({"Mark", 0, AudioManager::AllSounds::Punch, character1Confirm, character1Overlay, character2Overlay});
}

void UIGameCharacterSelection::OnClickCharacter2Button() {
  Pick({"Skylar", 1, AudioManager::AllSounds::Kick, character2Confirm, character2Overlay, character1Overlay});
}

void UIGameCharacterSelection::Pick(const Hero& hero) {
  // A second tap during the wait or the scene load ends here, so it can neither change the saved
  // hero nor start another load.
  if (charcterSelected) return;
  EventsHelper::LogEventOnce("app_launch");
  EventsHelper::LogEventOnce("character_select_tutorial");
  charcterSelected = true;
  if (engine::GameObject* o = hero.confirm.Get()) o->SetActive(true);
  if (engine::GameObject* o = hero.overlay.Get()) o->SetActive(false);
  if (engine::GameObject* o = hero.otherOverlay.Get()) o->SetActive(true);
  GameConstants::selectedHero = hero.name;
  GameConstants::CurrentModelNumber = hero.modelNumber;
  GameConstants::CurrentModelType = static_cast<int>(ECardType::Common);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayOneShot(hero.sound);
  // A launch count of 0 or 1 goes on to the first level; from 2 on, chapter select opens instead.
  if (GameConstants::GameLaunchCounterReal.Get() > 1) {
    if (SceneLoader* loader = SceneLoader::instance.Get())
      loader->LoadScene("BG", "ChapterSelect", SceneLoader::ALLLoadSceneMode::ADDITIVE);
    return;
  }
  if (firstLevelLoad_) StopCoroutine(firstLevelLoad_);
  firstLevelLoad_ = StartCoroutine(LoadFirstLevel());
}

engine::Routine UIGameCharacterSelection::LoadFirstLevel() {
  // The confirm mark set by Pick gets one second on screen before the loading starts.
  co_await engine::WaitForSeconds{1.0f};
  co_await StartCoroutine(LevelLoad::Run(0, 1));
}
