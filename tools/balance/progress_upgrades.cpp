/*
 * Works out how strong a hero would be on reaching a level: it adds up what the kills of the
 * shipped levels before it pay and spends that on the hero's next upgrades. SaveProgressUpgrades
 * drives the chain, taking the sum from CoinsBefore and passing it, with the coins already held,
 * to BuyUpgrades. The balance lives in the global GameConstants::coins, which BuyUpgrades
 * overwrites, so the coins held must be read before that call.
 */
#include "balance/progress_upgrades.h"

#include <algorithm>
#include <array>
#include <functional>

#include "combat/hero/player_spawn_point.h"
#include "content/content.h"
#include "content/data/catalogue_loader.h"
#include "content/data/level_loader.h"
#include "core/catalogue/hero_info.h"
#include "core/saves/game_constants.h"
#include "playtest/level_session.h"

namespace balance {
namespace {

using content::SpawnerDef;

// A reward below 1 counts as 1: 3 enemies with a reward of 0 at 2 per kill pay 3 * 1 * 2 = 6.
// Summons are added once per spawner, whatever its count, and may summon in turn.
int SpawnerCoins(const SpawnerDef& spawner, int perKill) {
  int coins = spawner.count * std::max(1, spawner.maxCoinsRewards) * perKill;
  if (spawner.summons)
    for (const SpawnerDef& summoned : spawner.summons->spawners) coins += SpawnerCoins(summoned, perKill);
  return coins;
}

// Strict order, chapter first: chapter 1 level 9 comes before chapter 2 level 1, and a level is
// not before itself.
bool Before(const playtest::LevelChoice& a, const playtest::LevelChoice& b) {
  return a.chapter != b.chapter ? a.chapter < b.chapter : a.level < b.level;
}

}  // namespace

int LevelKillCoins(const content::LevelDef& level, ELevelType difficulty) {
  const int perKill = static_cast<int>(difficulty) + 1;
  int coins = 0;
  for (const content::WaveDef& wave : level.waves)
    for (const SpawnerDef& spawner : wave.spawners) coins += SpawnerCoins(spawner, perKill);
  return coins;
}

int CoinsBefore(const playtest::LevelChoice& level, ELevelType difficulty, std::string* error) {
  const std::filesystem::path data = content::DataFolder();
  const content::LevelRefs refs = content::LevelRefs::ForData(data);
  int coins = 0;
  for (const playtest::LevelChoice& earlier : playtest::ShippedLevels()) {
    // Stopping here instead of skipping relies on ShippedLevels being in chapter and level order.
    if (!Before(earlier, level)) break;
    const auto file = data / "levels" / ("Level_" + earlier.Name() + ".json");
    const auto loaded = content::LoadLevel(file, refs);
    if (!loaded.ok()) {
      *error = "cannot read " + file.string() + (loaded.errors.empty() ? "" : ": " + loaded.errors.front());
      // A level with nothing before it gives 0, so only a negative result can mean failure.
      return -1;
    }
    coins += LevelKillCoins(*loaded.value, difficulty);
  }
  return coins;
}

Purchases BuyUpgrades(HeroInfo& hero, int coins) {
  using Buy = bool (HeroInfo::*)();
  using Cost = int (HeroInfo::*)();
  struct Stat {
    Cost cost;
    Buy buy;
  };
  const std::array<Stat, 3> stats{{{&HeroInfo::CostForNextHealthUpgrade, &HeroInfo::UpgradeHeroHealth},
                                   {&HeroInfo::CostForNextPunchUpgrade, &HeroInfo::UpgradeHeroPunch},
                                   {&HeroInfo::CostForNextKickUpgrade, &HeroInfo::UpgradeHeroKick}}};
  GameConstants::coins = coins;
  for (;;) {
    const Stat* cheapest = nullptr;
    int price = 0;
    for (const Stat& stat : stats) {
      const int cost = std::invoke(stat.cost, hero);
      // A cost of 0 or less takes the stat out of the choice. With 100 coins and costs of 40, 30
      // and 30, punch wins: kick's equal price does not replace it.
      if (cost > 0 && cost <= GameConstants::coins.Get() && (!cheapest || cost < price)) {
        cheapest = &stat;
        price = cost;
      }
    }
    // A refused purchase must end the loop too, or the same stat would be picked again without
    // end.
    if (!cheapest || !std::invoke(cheapest->buy, hero)) break;
  }
  return {hero.currentHealthLevel(), hero.currentPunchLevel(), hero.currentKickLevel(), GameConstants::coins.Get()};
}

bool SaveProgressUpgrades(const playtest::LevelChoice& level, ELevelType difficulty, Purchases* bought,
                          std::string* error) {
  // Counted first, so that an unreadable level stops the work before anything is bought.
  const int earned = CoinsBefore(level, difficulty, error);
  if (earned < 0) return false;
  auto catalogue = LoadCatalogue(content::DataFolder());
  if (!catalogue.ok()) {
    *error = "cannot read the hero catalogue";
    return false;
  }
  const std::string name = PlayerSpawnPoint::HeroTemplateFor(GameConstants::selectedHero.Get());
  auto& heroes = catalogue.value->heroes;
  const auto hero = std::find_if(heroes.begin(), heroes.end(), [&](const HeroDef& h) { return h.info.heroName == name; });
  if (hero == heroes.end()) {
    *error = "no hero record for \"" + name + "\"";
    return false;
  }
  *bought = BuyUpgrades(hero->info, GameConstants::coins.Get() + earned);
  return true;
}

}  // namespace balance
