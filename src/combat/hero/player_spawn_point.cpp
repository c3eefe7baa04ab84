/*
 * Turns the saved hero choice into a live object at the marker's position. Awake reads the saved
 * name, HeroTemplateFor resolves it to a template that exists, and loadPlayer instantiates that
 * one. The result, null when no template was found, is kept in spawned.
 */
#include "combat/hero/player_spawn_point.h"

#include "core/saves/game_constants.h"
#include "core/catalogue/inventory.h"
#include "core/catalogue/model_data_handler.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/templates.h"

namespace {
std::shared_ptr<const ModelDataHandler> HeroCards() {
  if (Inventory::instance) return std::make_shared<const ModelDataHandler>(Inventory::instance->modelData);
  return engine::Assets::Load<ModelDataHandler>("HeroCards");
}
}  // namespace

std::string PlayerSpawnPoint::HeroTemplateFor(const std::string& savedName) {
  if (!savedName.empty() && engine::Templates::Exists(savedName)) return savedName;
  // The lists are searched in the order common, epic, rare, and the first match sticks because
  // later cards fail the fallback.empty() test. It stays empty when no unlocked card has a
  // template, and loadPlayer then creates nothing.
  std::string fallback;
  if (auto cards = HeroCards())
    for (const auto* list : {&cards->common, &cards->epic, &cards->rare})
      for (const auto& card : *list)
        if (fallback.empty() && card->defaultUnlocked && engine::Templates::Exists(card->modelPrefab))
          fallback = card->modelPrefab;
  // No hero chosen yet (a fresh save) is no fault; a chosen one without its template is.
  if (!savedName.empty())
    engine::Log::Warning(
        engine::Str("saved hero \"", savedName, "\" has no template; playing \"", fallback, "\""));
  return fallback;
}

void PlayerSpawnPoint::Awake() { spawned = loadPlayer(HeroTemplateFor(GameConstants::selectedHero.Get())); }

engine::GameObject* PlayerSpawnPoint::loadPlayer(const std::string& templateName) {
  if (templateName.empty()) return nullptr;
  return engine::Templates::Instantiate(templateName, transform().position());
}
