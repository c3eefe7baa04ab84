/*
 * Builds a fresh PlayerView from the current world on every call, with nothing kept between calls.
 * Look finds the hero and the enemies by tag, reads their components through the small helpers
 * above it, and adds what the boss tactics functions report. A missing component gives a neutral
 * value instead of a failure, so a unit without a state reads as idle and one without health as
 * alive. The resulting view holds positions and flags, not pointers to game objects.
 */
#include "playtest/player_view.h"

#include <string_view>

#include "combat/bosses/boss1_6.h"
#include "playtest/boss_bomber_tactics.h"
#include "playtest/boss_katana_tactics.h"
#include "playtest/boss_machine_gun_tactics.h"
#include "playtest/boss_ninja_tactics.h"
#include "playtest/boss_spinning_tactics.h"
#include "combat/units/direction.h"
#include "combat/enemies/enemy_actions.h"
#include "combat/units/health_system.h"
#include "combat/hero/player_combat.h"
#include "combat/pickups/health_pickup.h"
#include "combat/units/unit_state.h"
#include "engine/core/game_object.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "screens/story/dialog_manager.h"

namespace playtest {
namespace {

// Pick-up templates are named "Pickup" + the weapon's name, and so are the objects they make.
constexpr std::string_view kPickUpPrefix = "Pickup";
constexpr std::string_view kDialogTapArea = "DialogTapArea";

bool Among(UNITSTATE s, std::initializer_list<UNITSTATE> states) {
  for (UNITSTATE candidate : states)
    if (s == candidate) return true;
  return false;
}

// An object without a UnitState reads as IDLE, so a hero lacking one counts as ready to move.
UNITSTATE StateOf(const engine::GameObject& object) {
  const auto* state = object.GetComponent<UnitState>();
  return state ? state->currentState : UNITSTATE::IDLE;
}

void LookAtHero(const engine::GameObject& hero, PlayerView& view) {
  view.heroPresent = true;
  view.hero = hero.transform().position();
  const UNITSTATE s = StateOf(hero);
  view.heroReady = Among(s, {UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::RUN, UNITSTATE::LAND});
  view.heroAirborne = Among(s, {UNITSTATE::JUMPING, UNITSTATE::JUMPKICK});
  if (const auto* combat = hero.GetComponent<PlayerCombat>()) {
    view.heroFacesRight = combat->currentDirection == DIRECTION::Right;
    view.heroArmed = combat->currentWeapon != nullptr;
  }
  // The check on MaxHp keeps the division from dividing by zero; without usable health the share
  // stays at its default of 1. Both values become floats first, because 30 of 40 must give 0.75
  // where integer division would give 0.
  if (const auto* health = hero.GetComponent<HealthSystem>(); health && health->MaxHp > 0)
    view.heroHealth = static_cast<float>(health->CurrentHp) / static_cast<float>(health->MaxHp);
}

// An attack is seen from its wind-up to its end: the unit may already be walking again meanwhile.
bool Attacking(const EnemyActions& enemy) {
  if (Among(enemy.enemyState, {UNITSTATE::PUNCH, UNITSTATE::KICK, UNITSTATE::ATTACK, UNITSTATE::JUMPKICK,
                               UNITSTATE::USEWEAPON, UNITSTATE::THROW}))
    return true;
  // Covers the time when enemyState has already moved on: an attack begun at game time 10 with a
  // duration of 0.5 still counts just before 10.5, and no longer at 10.5 itself. The null check
  // comes first because lastAttack is dereferenced for its duration.
  return enemy.lastAttack && engine::Time::GameTime() < enemy.lastAttackTime + enemy.lastAttack->duration;
}

// The axe boss flashes red while its ground slam winds up; the slam covers the ground around it.
float KeepAway(const engine::GameObject& enemy) {
  // A spinning boss's own distance wins when it is above 0. Otherwise a charging slam gives its
  // reach plus half as much again as margin, so a reach of 2 would keep the hero 3 away. The
  // result 0 means that there is nothing to keep away from.
  if (const float spin = SpinningBossKeepAway(enemy); spin > 0) return spin;
  const auto* axeBoss = enemy.GetComponent<Boss1_6>();
  return axeBoss && axeBoss->isCharging ? Boss1_6::kSlamReach * 1.5f : 0;
}

// The axe boss with its axe in hand: its blow sticks the axe in the ground, and a stuck axe is the
// opening.
bool Guard(const engine::GameObject& enemy) {
  if (NinjaBossGuard(enemy)) return true;
  const auto* axeBoss = enemy.GetComponent<Boss1_6>();
  // Guard turns false while the slam charges, so for that boss a raised guard and a distance to
  // keep are not asked for at once.
  return axeBoss && axeBoss->axeInHand && !axeBoss->isCharging;
}

bool Alive(const engine::GameObject& unit) {
  const auto* health = unit.GetComponent<HealthSystem>();
  // Without a HealthSystem there is no way to be dead, so the unit stays in the view as a living
  // enemy.
  return !health || !health->isDead();
}

// The middle of the shown dialog's tap area, once the dialog takes taps.
std::optional<engine::Vector2> DialogTap() {
  const DialogManager* dialog = DialogManager::instance.Get();
  engine::UiSystem* ui = engine::UiSystem::Current();
  // Readiness is checked before the search, so no tap point is offered while the dialog cannot
  // take it yet.
  if (!dialog || !dialog->dialogSystemReady || !ui) return std::nullopt;
  for (const auto* rect : dialog->gameObject().GetComponentsInChildren<engine::RectTransform>())
    if (rect->gameObject().name == kDialogTapArea) {
      const engine::Rect area = ui->ScreenRect(*rect);
      // Corner plus half the size: an area starting at x 100 and 40 wide is tapped at x 120.
      return engine::Vector2{area.x + area.width / 2, area.y + area.height / 2};
    }
  return std::nullopt;
}

}  // namespace

PlayerView PlayerView::Look() {
  // Without a hero the defaults stand, heroPresent stays false, and the rest of the view is filled
  // in all the same.
  PlayerView view;
  if (const engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) LookAtHero(*hero, view);
  for (const engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
    if (!Alive(*enemy) || NinjaBossOutOfReach(*enemy)) continue;
    const auto* actions = enemy->GetComponent<EnemyActions>();
    const UNITSTATE s = actions ? actions->enemyState : UNITSTATE::IDLE;
    // The values are matched to the fields of SeenEnemy by position: position, attacking, down,
    // keepAway, boss, guard, dashAhead. Several neighbours are bools, so a new or moved field
    // there must be mirrored here; a swapped pair would still compile. Tests of actions come
    // before its use because an enemy may lack EnemyActions.
    view.enemies.push_back({enemy->transform().position(), actions && Attacking(*actions),
                            Among(s, {UNITSTATE::KNOCKDOWN, UNITSTATE::KNOCKDOWNGROUNDED, UNITSTATE::STANDUP}),
                            KeepAway(*enemy), actions && actions->isBossAI, Guard(*enemy),
                            KatanaBossDashAhead(*enemy)});
  }
  engine::World::Current().VisitObjects([&view](const engine::GameObject& object) {
    // An object with a parent is passed over even when its name matches, so what counts is a
    // pick-up standing at the top level of the world.
    if (object.activeInHierarchy() && !object.transform().parent() && object.name.starts_with(kPickUpPrefix))
      view.pickUps.push_back(object.transform().position());
    return true;
  });
  for (const HealthPickup* firstAid : engine::World::Current().FindObjectsOfType<HealthPickup>())
    view.firstAid.push_back(firstAid->transform().position());
  view.bombSpots = BombLandingSpots();
  view.machineGun = LookAtMachineGun();
  view.dialogTap = DialogTap();
  return view;
}

}  // namespace playtest
