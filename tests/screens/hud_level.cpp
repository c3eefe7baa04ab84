/*
 * Brings a test from an empty world to a playable level by way of the boot scene and the main
 * menu, then offers lookups, clicks and the audio record on it. The constructor does all the
 * waiting, so a test can use the hub as soon as the object exists.
 */
#include "screens/hud_level.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/i18n/translations.h"
#include "engine/scene/scene_manager.h"
#include "screens/hub/ui_manager.h"
#include "screens/power_up/initial_power_up.h"
#include "screens/ui_click.h"

namespace hud_testing {
namespace {
// Searches depth first, starting with the object itself. If a name occurs twice, the first match
// in child order wins; nullptr means none.
engine::GameObject* FindUnder(engine::GameObject& object, const std::string& name) {
  if (object.name == name) return &object;
  for (engine::Transform* child : object.transform().children())
    if (engine::GameObject* found = FindUnder(child->gameObject(), name)) return found;
  return nullptr;
}
}  // namespace

HudLevel::HudLevel(const std::string& level) {
  // Loaded before the boot scene, so the texts built from then on can already be translated.
  t.world()
      .SetService<engine::Translations>(std::make_unique<engine::Translations>())
      .LoadFolder((std::filesystem::path(BRAWLER_DATA_DIR) / "i18n").string());
  EXPECT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
  // The start-up ends on the main menu; the level replaces it, as the first-run pick does.
  for (int frame = 0; frame < 900 && !engine::SceneManager::GetSceneByName("MainMenu").valid(); ++frame) t.Step();
  EXPECT_TRUE(engine::SceneManager::LoadScene(level));
  t.StepSeconds(1.5);
  EXPECT_TRUE(UIManager::instance) << "every level has its interface hub";
  // Play starts once the level-start offer runs out (or, in a level that opens with a story, waits
  // for the story's end).
  InitialPowerUp* panel = UIManager::instance ? UIManager::instance->PowerUpUI() : nullptr;
  for (int frame = 0; frame < 120 && panel && panel->gameObject().activeInHierarchy(); ++frame) t.Step();
  EXPECT_FALSE(panel && panel->gameObject().activeInHierarchy()) << "the level-start offer closed by itself";
}

UIManager& HudLevel::hub() const { return *UIManager::instance; }

engine::GameObject* HudLevel::Find(const std::string& name) const {
  return FindUnder(hub().gameObject(), name);
}

bool HudLevel::Click(const std::string& name) { return Click(Find(name)); }

bool HudLevel::Click(engine::GameObject* object) { return screens_testing::ClickOnScreen(t, object); }

// Goes through the whole record and lets each match replace the one before, so the latest call
// remains.
std::string HudLevel::LastPauseOrResume() const {
  std::string last;
  for (const engine::AudioCall& call : audio->calls())
    if (call.method == "PauseAll" || call.method == "ResumeAll") last = call.method;
  return last;
}

}  // namespace hud_testing
