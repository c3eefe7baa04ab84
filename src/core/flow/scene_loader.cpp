/*
 * Carries out scene changes as routines on an object that survives scene loads. Awake keeps one
 * live loader and requests the mystery-box time if its flag is unset; Start then runs the
 * start-up, which puts up a loading screen, asks LoadScene for the first scenes and later takes
 * the screen down. The staged modes of LoadScene run in routines built on LoadHeld. The
 * mystery-box path leads from the server's answer, or the local clock in its place, to two
 * settings stored together.
 */
#include "core/flow/scene_loader.h"

#include <memory>
#include <optional>

#include "core/saves/game_constants.h"
#include "core/online/server_date.h"
#include "core/flow/loading.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/settings.h"

namespace {


// Loads a scene in the background and lets it activate from the frame its progress reaches 0.9.
engine::Routine LoadHeld(std::string name, engine::LoadSceneMode mode) {
  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(name, mode);
  op->allowSceneActivation = false;
  // The loop goes on after activation is allowed, so a routine awaiting this one resumes only once
  // the operation reports done.
  while (!op->isDone) {
    if (op->progress >= 0.9f) op->allowSceneActivation = true;
    co_await engine::NextFrame{};
  }
}

}  // namespace

void SceneLoader::Awake() {
  // A handle whose loader is gone tests false, so a new loader can then take over.
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  if (!GameConstants::UpdatedMysteryBoxTime.Get()) StartCoroutine(FirstMysteryBoxTime(), "FirstMysteryBoxTime");
}

void SceneLoader::Start() {
  // A duplicate has only asked for its destruction in Awake; this keeps it from running a second
  // start-up.
  if (instance.Get() != this) return;
  StartCoroutine(StartUp(), "StartUp");
}

engine::Routine SceneLoader::StartUp() {
  // Halving both sides quarters the pixels: 1920 x 1080 becomes 960 x 540.
  if (GameConstants::isLowEndDevice())
    engine::Screen::SetResolution(engine::Screen::width() / 2, engine::Screen::height() / 2);
  engine::Screen::SetNeverSleep(true);
  GameConstants::LastSavedSceneName = "Garage";
  // Compared with the instance after the load, this tells whether the load brought a new loading
  // screen or one was already there.
  const engine::Handle<Loading> before = Loading::instance;
  engine::SceneManager::LoadScene(Loading::kSceneName, engine::LoadSceneMode::Additive);
  // Only a screen this start-up created is its to remove later.
  engine::Handle<Loading> mine = Loading::instance == before ? engine::Handle<Loading>{} : Loading::instance;
  co_await engine::WaitForSeconds{1.0f};
  // The screen may have been destroyed during the wait, so it is looked up again through its
  // handle.
  if (Loading* loading = mine.Get())
    if (engine::Animator* animator = loading->loadingAnimator.Get()) animator->SetEnabled(true);
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  if (GameConstants::selectedHero.Get().empty())
    LoadScene("BG", "MainMenu", ALLLoadSceneMode::ADDITIVE);
  else if (loadOnStart)
    LoadScene("BG", GameConstants::LastSavedSceneName.Get(), ALLLoadSceneMode::ADDITIVE);
  // With the earlier wait of 1 second, the cover stays for about 5 seconds in all.
  co_await engine::WaitForSeconds{4.0f};
  // A level load started meanwhile has asked for the cover too and keeps it until its level starts.
  if (Loading* loading = mine.Get(); loading && loading->coverRequests() == 1)
    engine::Destroy(&loading->gameObject());
}

// DIRECT uses only sceneToLoad, and UNLOAD_AND_LOAD ignores sceneToLoad and delayTime.
void SceneLoader::LoadScene(const std::string& sceneToLoad, const std::string& sceneToLoadAdditive,
                            ALLLoadSceneMode mode, engine::GameObject* toUnload, float delayTime) {
  switch (mode) {
    case ALLLoadSceneMode::DIRECT:
      engine::SceneManager::LoadScene(sceneToLoad);
      break;
    case ALLLoadSceneMode::ADDITIVE:
      StartCoroutine(Additive(sceneToLoad, sceneToLoadAdditive, toUnload, delayTime));
      break;
    case ALLLoadSceneMode::UNLOAD_AND_LOAD:
      StartCoroutine(UnloadAndLoad(sceneToLoadAdditive, toUnload));
      break;
    case ALLLoadSceneMode::ADDITIVE_WITH_LOADING:
      break;
  }
}

void SceneLoader::LoadAdditive(const std::string& sceneName) {
  engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Additive);
}

// The strings are taken by value because the routine outlives the call that started it, and
// references could dangle after the first wait. The handle likewise allows for toUnload being
// destroyed during the delay.
engine::Routine SceneLoader::Additive(std::string sceneToLoad, std::string sceneToLoadAdditive,
                                      engine::Handle<engine::GameObject> toUnload, float delayTime) {
  co_await engine::WaitForSeconds{delayTime};
  if (engine::GameObject* held = toUnload.Get()) engine::SceneManager::UnloadScene(*held);
  co_await engine::NextFrame{};
  engine::RoutineHandle base = StartCoroutine(LoadHeld(sceneToLoad, engine::LoadSceneMode::Single));
  // The base must finish first: it loads in Single mode, which replaces the loaded scenes and
  // would take the additive one with them.
  co_await base;
  engine::RoutineHandle top = StartCoroutine(LoadHeld(sceneToLoadAdditive, engine::LoadSceneMode::Additive));
  co_await top;
}

engine::Routine SceneLoader::UnloadAndLoad(std::string sceneToLoadAdditive,
                                           engine::Handle<engine::GameObject> toUnload) {
  if (engine::GameObject* held = toUnload.Get()) engine::SceneManager::UnloadScene(*held);
  engine::RoutineHandle load = StartCoroutine(LoadHeld(sceneToLoadAdditive, engine::LoadSceneMode::Additive));
  co_await load;
}

engine::Routine SceneLoader::FirstMysteryBoxTime() {
  std::shared_ptr<ServerDate> answer = ServerDate::Request();
  // The lambda holds its own shared pointer, so the answer stays alive while the wait polls it.
  auto answered = [answer] { return answer->done; };
  co_await engine::WaitUntil{answered};
  const auto network = ServerDate::Read(answer->date.value_or(""));
  // If no time can be read from the answer, the local clock stands in, so a time is stored either
  // way.
  StoreMysteryBoxTime(network ? *network : engine::WallClock::Now());
}

void SceneLoader::StoreMysteryBoxTime(std::chrono::system_clock::time_point universal) {
  // An answer of 10:00 UTC gives a box time of 14:00 UTC.
  time = engine::SaturatingAdd(universal, std::chrono::hours(kFirstMysteryBoxHours));
  // The flag lands with the time: a run that ends before the answer asks again next launch.
  engine::SettingsStore& store = engine::Settings();
  store.SetTogether({{kMysteryBoxTimeKey, engine::FormatUtcDateTime(time)},
                     {GameConstants::UpdatedMysteryBoxTime.key(), 1}});
  store.Save();
}
