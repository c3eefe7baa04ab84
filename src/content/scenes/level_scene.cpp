#include "content/scenes/level_scene.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "combat/enemies/enable_area_colliders.h"
#include "combat/enemies/enemy_move_trigger.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/enemy_state_timeout.h"
#include "combat/enemies/enemy_wave_system.h"
#include "combat/hero/player_spawn_point.h"
#include "combat/units/physics_layers.h"
#include "combat/units/walkable_area.h"
#include "content/data/boss_names.h"
#include "content/data/enemy_names.h"
#include "content/sandbox/fight_rig.h"
#include "content/scenes/chapter_look_builder.h"
#include "content/scenes/developer_panel.h"
#include "content/scenes/level_objects.h"
#include "content/scenes/level_tutorial.h"
#include "content/templates/catalogue_content.h"
#include "content/templates/projectile_content.h"
#include "core/catalogue/inventory.h"
#include "core/flow/game_manager.h"
#include "core/flow/game_over_scrn.h"
#include "core/flow/level_init.h"
#include "engine/core/data_file.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "screens/story/dialog_trigger.h"

namespace content {
namespace {
using engine::GameObject;
using engine::Vector3;

constexpr float kGateThickness = 2;  // thick enough that no shove squeezes a unit through
constexpr float kGateEdgeWidth = 0.12f;
constexpr float kGateEdgeHeight = 0.03f;
constexpr engine::Color kGateEdgeColor{0.95f, 0.75f, 0.2f, 0.8f};

GameObject* CreateSolid(const SolidDef& solid, int layer) {
  GameObject* object = GameObject::Create(solid.name);
  object->layer = layer;
  object->transform().SetPosition(solid.box.center);
  object->AddComponent<engine::BoxCollider>()->size = solid.box.size;
  if (!solid.visible) return object;
  auto* look = object->AddComponent<engine::MeshRenderer>();
  look->mesh = solid.shape == SolidShape::Box ? engine::PrimitiveKind::Box : engine::PrimitiveKind::Cylinder;
  look->size = solid.box.size;
  look->SetMaterial(engine::Material::Create(solid.color));
  return object;
}

void CreateZone(const ZoneDef& zone, const char* name, const char* tag) {
  GameObject* object = CreateTriggerVolume(name, zone.box);
  object->tag = tag;
  if (zone.revivePoint)
    GameObject::Create(kReviveSpawnName, object)->transform().SetPosition(*zone.revivePoint);
}

void CreateMoveTrigger(const MoveTriggerDef& def) {
  GameObject* object = CreateTriggerVolume("EnemyMoveTrigger", def.box);
  GameObject::Create("MoveToPoint", object)->transform().SetPosition(def.moveTo);
  object->AddComponent<EnemyMoveTrigger>();
}

// A story dialog's trigger volume with the dialog's lines.
void CreateDialogTrigger(const DialogTriggerDef& def) {
  auto* trigger = CreateTriggerVolume("DialogTrigger", def.box)->AddComponent<DialogTrigger>();
  trigger->createBlackOverlayBeforeStory = def.levelStart;
  trigger->secondSpeaker = def.secondSpeaker;
  for (const DialogLineDef& line : def.lines)
    trigger->dialogs.push_back({static_cast<DialogManager::AllDialogTypes>(line.type), line.speakerName,
                                line.dialog, line.alternateDialog});
}

// The boss arena: its walls stand only once the hero has walked into its trigger.
void CreateBossArena(const BossArenaDef& arena) {
  GameObject* walls = GameObject::Create("BossWalls");
  for (const SolidDef& wall : arena.walls)
    CreateSolid(wall, PhysicsLayers::kEnvironment)->transform().SetParent(&walls->transform());
  walls->SetActive(false);
  GameObject* trigger = GameObject::Create("BossArenaTrigger");
  trigger->transform().SetPosition(arena.trigger.center);
  auto* box = trigger->AddComponent<engine::BoxCollider>();
  box->size = arena.trigger.size;
  box->isTrigger = true;
  trigger->AddComponent<EnableAreaColliders>()->enableObject = walls;
}

void CreateGameManager(const LevelDef& level) {
  // A level started on its own, without the start-up, brings the catalogue its controller makes
  // the level's pool from.
  if (!Inventory::instance) CreateInventory();
  GameObject* controller = GameObject::Create("GameManager");
  auto* manager = controller->AddComponent<GameManager>();
  controller->AddComponent<GameOverScrn>();
  manager->thisChapterNumber = level.chapter;
  manager->thisLevelNumber = level.level;
  manager->chapterToUnlockOnWin = level.chapterToUnlockOnWin;
  manager->levelToUnlockOnWin = level.levelToUnlockOnWin;
  manager->maxNumberOfCoinRewards = level.maxNumberOfCoinRewards;
}

void CreateGeometry(const LevelDef& level) {
  const int environment = PhysicsLayers::kEnvironment;
  engine::NavMeshSource source;
  GameObject* floor = CreateSolid(level.floor, environment);
  floor->tag = kGroundTag;
  source.AddBox(level.floor.box.center, level.floor.box.size);
  for (const std::vector<SolidDef>* solids : {&level.walls, &level.props})
    for (const SolidDef& solid : *solids) {
      CreateSolid(solid, environment);
      source.AddBox(solid.box.center, solid.box.size);
    }
  engine::NavMesh::Install(engine::World::Current(), source);
}

// The follow camera between the level's limits, the input hub, the on-screen controls (returned),
// the level set-up with the level's interface, and the hero.
GameObject* CreateFightRig(const LevelDef& level) {
  const float x = engine::Mathf::Clamp(level.spawnPoint.x, level.camera.maxRight, level.camera.minLeft);
  PlaceGameCamera({x, level.spawnPoint.y, level.spawnPoint.z}, level.camera.minLeft, level.camera.maxRight);
  engine::Templates::Instantiate(kInputManagerTemplate);
  GameObject* touchControls = engine::Templates::Instantiate(kTouchControlsTemplate);
  LevelInit* setUp = PlaceLevelSetUp();
  setUp->createUI = true;
  setUp->showMenuAtStart = LevelInit::kUiTemplate;
  GameObject* spawn = GameObject::Create(kPlayerSpawnPointName);
  spawn->transform().SetPosition(level.spawnPoint);
  spawn->AddComponent<PlayerSpawnPoint>();
  return touchControls;
}

// The character a spawner creates: its own, or one of the 35 drawn at random.
std::string SpawnedCharacter(const std::string& enemy) {
  if (enemy != kRandomEnemy) return enemy;
  return std::string(kEnemyNames[static_cast<size_t>(engine::Random::Range(1, 36) - 1)]);
}

std::vector<GameObject*> CreateSpawners(const SpawnerDef& def, int waveNumber);

bool IsBoss(std::string_view enemy) {
  return std::find(kBossNames.begin(), kBossNames.end(), enemy) != kBossNames.end();
}

// The inactive spawners of a boss's summons; the boss's spawner starts them.
EnemySpawner::Summons HeldBackSpawners(const SummonsDef& def) {
  EnemySpawner::Summons summons;
  summons.atHealth = def.atHealth;
  summons.waitingPos = def.waitAt;
  for (const SpawnerDef& called : def.spawners)
    for (GameObject* object : CreateSpawners(called, 0)) {
      object->SetActive(false);
      summons.spawners.emplace_back(object);
    }
  return summons;
}

std::vector<GameObject*> CreateSpawners(const SpawnerDef& def, int waveNumber) {
  std::vector<GameObject*> created;
  for (int i = 0; i < def.count; ++i) {
    GameObject* object = GameObject::Create("EnemySpawner");
    created.push_back(object);
    object->transform().SetPosition(def.positions[static_cast<size_t>(i)]);
    auto* spawner = object->AddComponent<EnemySpawner>();
    spawner->enemy = SpawnedCharacter(def.enemy);
    spawner->weapon = def.weapon;
    spawner->tactic = static_cast<ENEMYTACTIC>(def.tactic);
    spawner->waveNumber = waveNumber;
    spawner->rank = def.rank + i;
    spawner->Attack_Defense = def.attackDefense;
    spawner->canGrabPlayer = def.canGrabPlayer;
    spawner->health = def.health;
    spawner->punchPower = def.punchPower;
    spawner->kickPower = def.kickPower;
    spawner->weaponPower = def.weaponPower;
    spawner->maxCoinsRewards = def.maxCoinsRewards;
    spawner->hitRecoveryTime = static_cast<EnemySpawner::allTime>(def.hitRecoveryTime);
    spawner->walkSpeed = spawner->walkBackwardSpeed = static_cast<EnemySpawner::allTime>(def.walkSpeed);
    spawner->attackInterval = static_cast<EnemySpawner::allTime>(def.attackInterval);
    spawner->sightDistance = static_cast<EnemySpawner::allDistance>(def.sightDistance);
    spawner->canPunch = def.canPunch;
    spawner->canKick = def.canKick;
    spawner->canGrab = def.canGrab;
    spawner->canRun = def.canRun;
    spawner->bossTraits = def.bossTraits;
    spawner->difficulty = static_cast<EnemyDifficulty::AllDifficulty>(def.preset);
    if (!def.walkTo.empty()) spawner->walkTo = def.walkTo[static_cast<size_t>(i)];
    if (def.summons) spawner->summons = HeldBackSpawners(*def.summons);
  }
  return created;
}

// A wave's box: an unseen barrier across the street at the far end of its area, which keeps the
// fight in the area until the wave is cleared and then turns into the invisible gate to the next
// wave; while it bars the way a thin line on the floor shows where. The last wave has no way on to
// bar, so its box only marks the area.
GameObject* CreateWaveBox(const WaveDef& def, bool last, const LevelBox& bounds, float floorTop) {
  GameObject* box = GameObject::Create(def.name + (last ? "Area" : "Gate"));
  auto* collider = box->AddComponent<engine::BoxCollider>();
  box->SetActive(false);
  if (last) {
    box->transform().SetPosition(def.area.center);
    collider->size = def.area.size;
    collider->isTrigger = true;
    collider->SetEnabled(false);
    return box;
  }
  // As high as the level reaches, so that nobody knocked flying sails over it.
  box->transform().SetPosition({def.area.min().x, bounds.center.y, def.area.center.z});
  collider->size = {kGateThickness, bounds.size.y, def.area.size.z};
  // The line lies along the barrier's face toward the fight, so it marks where a fighter is stopped.
  GameObject* edge = GameObject::Create("Edge", box);
  const float face = def.area.min().x + kGateThickness / 2;
  const Vector3 along{face - kGateEdgeWidth / 2, floorTop + kGateEdgeHeight / 2, def.area.center.z};
  edge->transform().SetPosition(along);
  auto* look = edge->AddComponent<engine::MeshRenderer>();
  look->mesh = engine::PrimitiveKind::Box;
  look->size = {kGateEdgeWidth, kGateEdgeHeight, def.area.size.z};
  look->SetMaterial(engine::Material::Create(kGateEdgeColor, engine::MaterialLook::SelfLit));
  return box;
}

// The wave controller with every wave's slots and box, then the spawners that fill them.
void CreateWaves(const LevelDef& level) {
  auto* waves = GameObject::Create("EnemyWaveSystem")->AddComponent<EnemyWaveSystem>();
  waves->loadNewLevel = !level.loadNewLevel.empty();
  waves->levelName = level.loadNewLevel;
  for (size_t w = 0; w < level.waves.size(); ++w) {
    const WaveDef& def = level.waves[w];
    EnemyWave& wave = waves->EnemyWaves.emplace_back();
    wave.WaveName = def.name;
    wave.EnemyList.resize(static_cast<size_t>(def.slotCount()));
    const bool last = w + 1 == level.waves.size();
    wave.AreaCollider = CreateWaveBox(def, last, level.bounds, level.floor.box.max().y);
  }
  // The boss stops the camera where the arena says.
  const std::optional<Vector3> lock = level.bossArena ? level.bossArena->cameraLock : std::nullopt;
  for (size_t w = 0; w < level.waves.size(); ++w)
    for (const SpawnerDef& def : level.waves[w].spawners)
      for (GameObject* object : CreateSpawners(def, static_cast<int>(w)))
        if (lock && IsBoss(def.enemy)) object->GetComponent<EnemySpawner>()->lockCameraPos = lock;
}

// "Level_" + digits + "_" + digits + ".json".
bool IsLevelFileName(std::string_view name) {
  constexpr std::string_view kPrefix = "Level_", kSuffix = ".json";
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
  const std::string_view numbers = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  const size_t split = numbers.find('_');
  if (split == std::string_view::npos || split == 0 || split + 1 == numbers.size()) return false;
  auto digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return digits(numbers.substr(0, split)) && digits(numbers.substr(split + 1));
}

// The guards against fights that never end, and the walkable part of the level: the floor, narrowed by the walls that span it (end walls across its
// depth on either side of the spawn point, side walls along its whole length).
void CreateFightGuards(const LevelDef& level) {
  const LevelBox& floor = level.floor.box;
  GameObject* guards = GameObject::Create("FightGuards");
  guards->AddComponent<EnemyStateTimeout>();
  auto* area = guards->AddComponent<WalkableArea>();
  area->minX = floor.center.x - floor.size.x / 2;
  area->maxX = floor.center.x + floor.size.x / 2;
  area->minZ = floor.center.z - floor.size.z / 2;
  area->maxZ = floor.center.z + floor.size.z / 2;
  constexpr float kSlack = 0.05f;
  for (const SolidDef& wall : level.walls) {
    const Vector3 low = wall.box.center - wall.box.size * 0.5f, high = wall.box.center + wall.box.size * 0.5f;
    const bool acrossDepth = low.z <= area->minZ + kSlack && high.z >= area->maxZ - kSlack;
    const bool alongLength = low.x <= area->minX + kSlack && high.x >= area->maxX - kSlack;
    if (acrossDepth && wall.box.center.x > level.spawnPoint.x) area->maxX = std::min(area->maxX, low.x);
    else if (acrossDepth) area->minX = std::max(area->minX, high.x);
    else if (alongLength && wall.box.center.z > level.spawnPoint.z) area->maxZ = std::min(area->maxZ, low.z);
    else if (alongLength) area->minZ = std::max(area->minZ, high.z);
  }
}

// Problems with the enemy templates the level's spawners need, one text each naming the field; a
// spawner of random enemies needs every enemy's template.
std::vector<std::string> MissingEnemyTemplates(const LevelDef& level, const std::string& file) {
  std::vector<std::string> missing;
  for (size_t w = 0; w < level.waves.size(); ++w)
    for (size_t s = 0; s < level.waves[w].spawners.size(); ++s) {
      const SpawnerDef& spawner = level.waves[w].spawners[s];
      std::vector<std::string> enemies{spawner.enemy};
      if (spawner.summons)
        for (const SpawnerDef& called : spawner.summons->spawners) enemies.push_back(called.enemy);
      for (const std::string& enemy : enemies) {
        std::vector<std::string_view> needed{enemy};
        if (enemy == kRandomEnemy) needed.assign(kEnemyNames.begin(), kEnemyNames.end());
        for (std::string_view name : needed)
          if (!engine::Templates::Exists(EnemyTemplateName(name))) {
            missing.push_back(engine::Str(file, ": waves[", w, "].spawners[", s, "].enemy: no enemy template \"",
                                          EnemyTemplateName(name), "\""));
            break;
          }
      }
    }
  return missing;
}

}  // namespace

GameObject* CreateTriggerVolume(const char* name, const LevelBox& box) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(box.center);
  auto* trigger = object->AddComponent<engine::BoxCollider>();
  trigger->size = box.size;
  trigger->isTrigger = true;
  return object;
}

void BuildLevel(const LevelDef& file) {
  const std::optional<ChapterLook> look = FindChapterLook(file);
  const LevelDef level = look ? PaintedInLook(file, *look) : file;
  engine::Assets::Register(kLevelAsset, std::make_shared<const LevelDef>(level));
  CreateGameManager(level);
  CreateGeometry(level);
  CreateFightGuards(level);
  // The story triggers exist before the interface, whose level-start panel looks for them at once.
  for (const DialogTriggerDef& trigger : level.dialogTriggers) CreateDialogTrigger(trigger);
  GameObject* touchControls = CreateFightRig(level);
  if (level.tutorial && touchControls) BuildLevelTutorial(*level.tutorial, *touchControls);
  CreateWaves(level);
  for (const ZoneDef& zone : level.deathZones) CreateZone(zone, "DeathZone", kDeathZoneTag);
  for (const ZoneDef& zone : level.enemySpaceZones) CreateZone(zone, "EnemySpaceZone", kEnemySpaceTag);
  if (level.bossArena) CreateBossArena(*level.bossArena);
  for (const MoveTriggerDef& trigger : level.moveTriggers) CreateMoveTrigger(trigger);
  for (const PlacedTemplateDef& pickup : level.pickups)
    engine::Templates::Instantiate(pickup.templateName, pickup.position);
  BuildLevelObjects(level.objects);
  if (look) DressLevel(level, *look);
  BuildDeveloperPanel();
}

std::vector<std::string> RegisterLevelScenes(const std::filesystem::path& levelsDir, const LevelRefs& refs) {
  std::vector<std::string> registered;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(levelsDir, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  if (error) {
    engine::Log::Error(engine::Str("no level folder at ", levelsDir.string(), ": ", error.message()));
    return registered;
  }
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    if (!IsLevelFileName(file.filename().string())) {
      engine::Log::Error(
          engine::Str(file.string(), ": not a level file name (Level_{chapter}_{level}.json)"));
      continue;
    }
    auto loaded = LoadLevel(file, refs);
    if (!loaded.ok()) {
      engine::Log::Error(engine::Str(file.string(), ": the level has problems and gets no scene"));
      loaded.LogErrors();
      continue;
    }
    const LevelDef level = std::move(*loaded.value);
    // Without its enemies a level would start empty and be won at once.
    if (const auto missing = MissingEnemyTemplates(level, file.string()); !missing.empty()) {
      engine::Log::Error(engine::Str(file.string(), ": the level's enemies cannot be made; it gets no scene"));
      engine::LogDataErrors(missing);
      continue;
    }
    registered.push_back(level.SceneName());
    engine::SceneManager::Get().RegisterBuilder(level.SceneName(), [level] { BuildLevel(level); });
  }
  return registered;
}

}  // namespace content
