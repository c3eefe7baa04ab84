#include "screens/hud_level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/i18n/translations.h"
#include "engine/input/input_system.h"
#include "engine/physics/bullet_physics_world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "screens/hub/ui_manager.h"
#include "screens/power_up/initial_power_up.h"

namespace hud_testing {
namespace {
engine::GameObject* FindUnder(engine::GameObject& object, const std::string& name) {
  if (object.name == name) return &object;
  for (engine::Transform* child : object.transform().children())
    if (engine::GameObject* found = FindUnder(child->gameObject(), name)) return found;
  return nullptr;
}
}  // namespace

HudLevel::HudLevel(const std::string& level) {
  auto recording = std::make_unique<engine::RecordingAudio>();
  audio = recording.get();
  t.world().SetService<engine::AudioDevice>(std::move(recording));
  auto source = std::make_unique<engine::ScriptedInput>();
  input = source.get();
  engine::InputSystem::Install(t.world(), std::move(source));
  engine::BulletPhysicsWorld::Install(t.world());
  engine::UiSystem::Install(t.world());
  t.world()
      .SetService<engine::Translations>(std::make_unique<engine::Translations>())
      .LoadFolder((std::filesystem::path(BRAWLER_DATA_DIR) / "i18n").string());
  EXPECT_TRUE(content::RegisterAll(BRAWLER_DATA_DIR).empty());
  EXPECT_TRUE(engine::SceneManager::LoadScene(content::kBootScene));
  for (int frame = 0; frame < 900 && engine::SceneManager::GetSceneByName(content::kBootScene).valid();
       ++frame)
    t.Step();
  EXPECT_TRUE(engine::SceneManager::LoadScene(level));
  t.StepSeconds(1.5);
  EXPECT_TRUE(UIManager::instance) << "every level has its interface hub";
  // Play starts once the level-start panel closes; a panel that offers nothing yet is closed here.
  InitialPowerUp* panel = UIManager::instance ? UIManager::instance->PowerUpUI() : nullptr;
  for (int frame = 0; frame < 120 && panel && panel->gameObject().activeInHierarchy(); ++frame) t.Step();
  if (panel && panel->gameObject().activeInHierarchy()) panel->gameObject().SetActive(false);
}

UIManager& HudLevel::hub() const { return *UIManager::instance; }

engine::GameObject* HudLevel::Find(const std::string& name) const {
  return FindUnder(hub().gameObject(), name);
}

bool HudLevel::Click(const std::string& name) { return Click(Find(name)); }

bool HudLevel::Click(engine::GameObject* object) {
  auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (!rect || !ui || !object->activeInHierarchy()) return false;
  ui->Rebuild();
  const engine::Rect onScreen = ui->ScreenRect(*rect);
  const engine::Vector2 middle{onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2};
  // The pointer must reach the element itself (or its caption), not something drawn over it.
  engine::GameObject* hit = ui->Raycast(middle);
  while (hit && hit != object)
    hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr;
  if (!hit) return false;
  ui->HandlePointer({0, engine::PointerPhase::Down, middle});
  ui->HandlePointer({0, engine::PointerPhase::Up, middle});
  t.Step();
  return true;
}

std::string HudLevel::LastPauseOrResume() const {
  std::string last;
  for (const engine::AudioCall& call : audio->calls())
    if (call.method == "PauseAll" || call.method == "ResumeAll") last = call.method;
  return last;
}

}  // namespace hud_testing
