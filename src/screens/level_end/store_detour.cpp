#include "screens/level_end/store_detour.h"

#include "core/flow/scene_loader.h"
#include "core/saves/game_constants.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "screens/hub/ui_manager.h"

StoreDetour::~StoreDetour() { End(); }

void StoreDetour::Begin(const std::string& storeType, const std::string& from,
                        std::function<void()> onReturn) {
  if (underWay()) return;
  SceneLoader* loader = SceneLoader::instance.Get();
  if (!loader) return engine::Log::Warning("store detour: no scene loader, the store stays closed");
  GameConstants::storeType = storeType;
  GameConstants::someSceneToTheStore = from;
  if (UIManager* hub = UIManager::instance.Get()) hub->ToggleGameObect(false);
  loader->LoadAdditive(kStoreScene);
  onReturn_ = std::move(onReturn);
  world_ = &engine::World::Current();
  // A frame hook rather than the screen's own update: the screen is hidden with the interface.
  hook_ = world_->AddHook(engine::FramePhase::BeforeUpdate, [this] { Watch(); });
}

void StoreDetour::Watch() {
  if (engine::SceneManager::GetSceneByName(kStoreScene).valid()) return;
  // Still under way while the interface comes back, so its screens can tell a return from an opening.
  if (UIManager* hub = UIManager::instance.Get()) hub->ToggleGameObect(true);
  const std::function<void()> onReturn = std::move(onReturn_);
  End();
  if (onReturn) onReturn();
}

void StoreDetour::End() {
  if (world_ && hook_) world_->RemoveHook(hook_);
  hook_ = 0;
  world_ = nullptr;
  onReturn_ = nullptr;
}
