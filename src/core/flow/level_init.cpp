/*
 * Prepares a level's surroundings in Awake: it applies the time scale first, then creates each hub
 * that its flag asks for and the level lacks. PlayMusic is registered by name and called by that
 * name through a delayed Invoke.
 */
#include "core/flow/level_init.h"

#include "core/audio/audio_player.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/scene/templates.h"
#include "screens/hub/ui_game.h"
#include "screens/hub/ui_manager.h"

namespace {

bool HubPresent(const std::string& templateName) {
  // Either form of the name counts, so "UI(Clone)" satisfies a search for "UI" and no second hub
  // is made.
  return engine::GameObject::Find(templateName) || engine::GameObject::Find(templateName + "(Clone)");
}

// Makes the hub from its template at the origin when asked to and none is there yet.
engine::GameObject* CreateMissing(bool wanted, bool present, const char* templateName) {
  if (!wanted || present) return nullptr;
  return engine::Templates::Instantiate(templateName);
}

}  // namespace

void LevelInit::RegisterMethods(engine::MethodTable& m) { m.Add("PlayMusic", &LevelInit::PlayMusic); }

void LevelInit::Awake() {
  settings = engine::Assets::Load<GameSettings>("GameSettings");
  if (settings) engine::Time::SetTimeScale(settings->timeScale);
  // The audio player is found by its component type, so its object may have any name.
  const bool hasAudioPlayer = engine::World::Current().FindObjectOfType<AudioPlayer>() != nullptr;
  // The handle is filled only with a player created here. When the level has its own, audioplayer
  // stays as it was, and PlayMusic does nothing if it is empty.
  if (engine::GameObject* created = CreateMissing(createAudioPlayer, hasAudioPlayer, kAudioPlayerTemplate))
    audioplayer = created;
  CreateMissing(createInputManager, HubPresent(kInputManagerTemplate), kInputManagerTemplate);
  CreateMissing(createUI, HubPresent(kUiTemplate), kUiTemplate);
  CreateMissing(createGameCamera, HubPresent(kGameCameraTemplate), kGameCameraTemplate);
  if (playMusic && createAudioPlayer) Invoke("PlayMusic", 1.0f);
  // Only whether the string is empty matters here; its text selects nothing.
  if (!showMenuAtStart.empty() && UIManager::instance && UIManager::instance->GameUI())
    UIManager::instance->GameUI()->ToggleGameObject(true);
}

void LevelInit::PlayMusic() {
  if (engine::GameObject* player = audioplayer.Get())
    if (auto* audio = player->GetComponent<AudioPlayer>()) audio->playMusic(LevelMusic);
}
