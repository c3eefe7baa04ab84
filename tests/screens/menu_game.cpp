/*
 * Builds a test world with the services the menus need, boots the game in it and lets tests act on
 * objects and scenes by name. Construction registers the content, Boot() runs the start-up, and
 * only then can OpenChapterSelect() use the scene loader. The lookups ask the live world at the
 * time of the call, so their answers can change after a step.
 */
#include "screens/menu_game.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/content.h"
#include "core/flow/loading.h"
#include "core/flow/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "screens/ui_click.h"

namespace screens_testing {

MenuGame::MenuGame() {
  auto recording = std::make_unique<engine::RecordingAudio>();
  // The raw pointer is taken before the move hands ownership to the world. Audio, input and os are
  // therefore borrowed and must not outlive t.
  audio = recording.get();
  t.world().SetService<engine::AudioDevice>(std::move(recording));
  auto source = std::make_unique<engine::ScriptedInput>();
  input = source.get();
  engine::InputSystem::Install(t.world(), std::move(source));
  auto recordingOs = std::make_unique<engine::RecordingOs>();
  os = recordingOs.get();
  t.world().SetService<engine::Os>(std::move(recordingOs));
  engine::BulletPhysicsWorld::Install(t.world());
  engine::UiSystem::Install(t.world());
  EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
}

void MenuGame::Boot() {
  ASSERT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
  t.StepSeconds(6);
  ASSERT_FALSE(Loading::instance) << "the start-up removed its loading screen";
}

void MenuGame::OpenChapterSelect() {
  ASSERT_TRUE(SceneLoader::instance);
  SceneLoader::instance->LoadScene("BG", "ChapterSelect", SceneLoader::ALLLoadSceneMode::ADDITIVE);
  t.StepSeconds(0.5);
  ASSERT_TRUE(Loaded("ChapterSelect"));
}

engine::GameObject* MenuGame::Find(const std::string& name) const { return engine::GameObject::Find(name); }

bool MenuGame::Click(const std::string& name, int clicks) { return ClickOnScreen(t, Find(name), clicks); }

void MenuGame::CloseDailyLogin() {
  const engine::Scene daily = engine::SceneManager::GetSceneByName("DailyLogin");
  // No open daily login counts as success, so callers need not check first.
  if (!daily.valid()) return;
  for (engine::Button* button : t.world().FindObjectsOfType<engine::Button>()) {
    // Matches the scene as well as the name, because the garage underneath has a BackButton of its
    // own.
    if (button->gameObject().scene() == daily.id && button->gameObject().name == "BackButton") {
      ASSERT_TRUE(ClickOnScreen(t, &button->gameObject()));
    }
  }
  // The close takes effect as the world steps, so the check comes a frame later.
  t.Step();
  ASSERT_FALSE(Loaded("DailyLogin"));
}

bool MenuGame::Shown(const std::string& name) const {
  engine::GameObject* o = Find(name);
  return o && o->activeInHierarchy();
}

bool MenuGame::Loaded(const std::string& scene) const {
  return engine::SceneManager::GetSceneByName(scene).valid();
}

}  // namespace screens_testing
