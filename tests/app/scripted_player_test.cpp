/*
 * Tests the scripted player at two levels. Fight runs the whole game headless and records what
 * reached the input hub and what it did to the target; the other tests hand made-up views straight
 * to Decide and look at the moves that come back. The player remembers earlier frames, so a test
 * that depends on history keeps one player and feeds it views in order. Throughout, a positive
 * horizontal move walks right on screen, towards negative x, and a positive vertical move goes
 * towards smaller z.
 */
#include "playtest/scripted_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "combat/controls/input_manager.h"
#include "content/sandbox/sandbox_target.h"
#include "engine/core/game_object.h"
#include "support/temp_folder.h"

namespace {

using playtest::PlayerMoves;
using playtest::PlayerView;
using playtest::ScriptedPlayer;

// What a scripted run in the fight sandbox did: every button reaching the input hub, where the hero
// ended and every hit the training target took.
struct FightRecord {
  std::vector<std::string> presses;  // "frame action"
  engine::Vector3 hero;
  engine::Vector3 target;
  std::vector<int> damage;
  // Compares positions exactly, without tolerance, so two runs are equal only if they match in
  // every press, hit and coordinate.
  bool operator==(const FightRecord&) const = default;
};

// Plays the fight sandbox headless with a scripted player; prepare runs once the scene is built.
FightRecord Fight(uint64_t seed, int frames, const std::function<void()>& prepare = {}) {
  // The game's own seed is fixed and the saves are fresh, which leaves the player's seed as the
  // one difference between runs of the same length and preparation.
  app::CommandLine cl;
  cl.headless = true;
  cl.sandbox = "fight";
  cl.frames = frames;
  cl.seed = 7;
  const testing_support::TempFolder saves;  // each run, and each test process, saves apart
  cl.dataDir = saves.path().string();
  std::string error;
  auto game = app::Game::Start(cl, &error);
  // Not an ASSERT, because fatal assertions need a function that returns void; the next line
  // leaves by hand.
  EXPECT_NE(game, nullptr) << error;
  if (!game) return {};
  if (prepare) prepare();
  FightRecord record;
  // Shared by both lambdas: the loop callback stores the frame before the player acts, so a press
  // that arrives during Play carries the right number.
  int64_t now = 0;
  const auto subscription = InputManager::onInputEvent.Subscribe([&](std::string action, BUTTONSTATE state) {
    if (state == BUTTONSTATE::PRESS) record.presses.push_back(std::to_string(now) + " " + action);
  });
  ScriptedPlayer player(seed);
  game->loop().beforeFrame = [&](int64_t frame) {
    now = frame;
    player.Play();
  };
  game->Run();
  // The listener holds references to record and now, which are locals, so it must be gone before
  // this function returns. A later Fight would otherwise also call into a dead frame.
  InputManager::onInputEvent.Unsubscribe(subscription);
  // Read after the loop has ended but while game still owns the world.
  record.hero = engine::GameObject::FindWithTag("Player")->transform().position();
  if (auto* target = game->world().FindObjectOfType<SandboxTarget>()) {
    record.target = target->transform().position();
    record.damage = target->damageTaken;
  }
  return record;
}

// The space in the suffix makes the whole action name match: "12 Punch" counts for Punch, while a
// longer name that merely ends in the same letters does not.
int Count(const std::vector<std::string>& presses, const std::string& action) {
  return static_cast<int>(std::count_if(presses.begin(), presses.end(),
                                        [&](const std::string& p) { return p.ends_with(" " + action); }));
}

TEST(ScriptedPlayers, CloseOnTheTrainingTargetAndLandChainsOfPunchesAndKicks) {
  const FightRecord run = Fight(3, 300);
  EXPECT_GE(run.damage.size(), 8u) << "the target is hit again and again";
  EXPECT_LT(std::abs(run.hero.x - run.target.x), 1.3f) << "the hero stands within striking distance";
  EXPECT_LT(std::abs(run.hero.z - run.target.z), 0.3f) << "lined up in depth";
  EXPECT_GT(Count(run.presses, "Punch"), 3);
  EXPECT_GT(Count(run.presses, "Kick"), 3);
}

TEST(ScriptedPlayers, RepeatARunWithTheSameSeedAndPlayItDifferentlyWithAnother) {
  const FightRecord first = Fight(11, 200);
  // Rules out two idle runs passing as equal below.
  ASSERT_FALSE(first.damage.empty());
  EXPECT_EQ(Fight(11, 200), first);
  const FightRecord other = Fight(12, 200);
  EXPECT_NE(other.presses, first.presses);
}

TEST(ScriptedPlayers, WalkOnTowardsNegativeXWithoutPressingButtonsWhenNoEnemyIsNear) {
  float startX = 0;
  // The preparation runs before the first frame, so the player does not see the target at all.
  // Sixty frames are two seconds and could cover about 6 units; asking for 3 leaves room for a
  // slow start.
  const FightRecord run = Fight(3, 60, [&] {
    engine::GameObject::Find("Training Target")->SetActive(false);
    startX = engine::GameObject::FindWithTag("Player")->transform().position().x;
  });
  EXPECT_LT(run.hero.x, startX - 3) << "two seconds of walking at 3 units/s";
  EXPECT_TRUE(run.presses.empty());
}

// A hero at the origin on its feet, facing right on screen (towards negative x).
PlayerView Hero() {
  // Enemies, pick-ups and the dialog tap stay at their defaults; the tests add what they need.
  PlayerView view;
  view.heroPresent = true;
  view.heroReady = true;
  view.heroFacesRight = true;
  return view;
}

// Runs frames of the same view; every move of every frame.
std::vector<PlayerMoves> Watch(ScriptedPlayer& player, const PlayerView& view, int frames) {
  std::vector<PlayerMoves> moves;
  for (int i = 0; i < frames; ++i) moves.push_back(player.Decide(view));
  return moves;
}

// Joins the presses in frame order and drops the frame numbers, for tests that care about the
// sequence alone.
std::vector<std::string> Pressed(const std::vector<PlayerMoves>& moves) {
  std::vector<std::string> all;
  for (const PlayerMoves& m : moves) all.insert(all.end(), m.presses.begin(), m.presses.end());
  return all;
}

TEST(ScriptedPlayerChoices, SteerTowardsTheStrikingSpotAndFaceTheEnemyBeforeStriking) {
  struct Case {
    const char* what;
    engine::Vector3 enemy;
    bool facesRight;
    // An enemy at x -6 lies to the right on screen and expects 1; one at z 1 lies deeper and
    // expects -1.
    int horizontal, vertical;  // expected sign of the stick
    bool strikes;
  };
  const Case cases[] = {
      {"far ahead: walk right on screen", {-6, 0, 0}, true, 1, 0, false},
      {"far behind: walk left", {6, 0, 0}, true, -1, 0, false},
      {"out of sight ahead: walk on", {-20, 0, 0}, true, 1, 0, false},
      {"left behind out of sight: go back for it", {20, 0, 0}, true, -1, 0, false},
      {"deeper in the stage: push down", {-0.9f, 0, 1}, true, 0, -1, false},
      {"nearer the screen: push up", {-0.9f, 0, -1}, true, 0, 1, false},
      {"too close: step back", {-0.3f, 0, 0}, true, -1, 0, false},
      {"in reach, facing away: turn to it", {-0.9f, 0, 0}, false, 1, 0, false},
      {"in reach behind, facing away: turn to it", {0.9f, 0, 0}, true, -1, 0, false},
      {"in reach, facing it: strike", {-0.9f, 0, 0}, true, 0, 0, true},
  };
  for (const Case& c : cases) {
    // A new player for each case, so that no plan from the case before colours the first decision.
    ScriptedPlayer player(5);
    PlayerView view = Hero();
    view.heroFacesRight = c.facesRight;
    view.enemies.push_back({c.enemy, false});
    const PlayerMoves first = player.Decide(view);
    // Reduces the stick to its sign: 0.5 gives 1 - 0 = 1, -0.5 gives 0 - 1 = -1 and 0 gives 0.
    EXPECT_EQ((first.horizontal > 0) - (first.horizontal < 0), c.horizontal) << c.what;
    EXPECT_EQ((first.vertical > 0) - (first.vertical < 0), c.vertical) << c.what;
    EXPECT_EQ(first.presses.empty(), !c.strikes) << c.what;
  }
}

TEST(ScriptedPlayerChoices, StrikeOnlyWhenTheHeroIsFreeAndLetEveryButtonGoTheNextFrame) {
  ScriptedPlayer player(9);
  PlayerView view = Hero();
  view.enemies.push_back({{-0.9f, 0, 0}, false});
  // The enemy is within reach and faced, so the hero's running move is the one thing that can hold
  // the player back.
  view.heroReady = false;
  EXPECT_TRUE(Pressed(Watch(player, view, 20)).empty()) << "a move is running";
  view.heroReady = true;
  const std::vector<PlayerMoves> moves = Watch(player, view, 200);
  const std::vector<std::string> pressed = Pressed(moves);
  for (const char* action : {"Punch", "Kick", "Jump"})
    EXPECT_NE(std::find(pressed.begin(), pressed.end(), action), pressed.end()) << action;
  // Equality works both ways: what was pressed is let go one frame later, and nothing is let go
  // that was not pressed. The last frame has no successor and is left out.
  for (size_t i = 0; i + 1 < moves.size(); ++i)
    EXPECT_EQ(moves[i + 1].releases, moves[i].presses) << "a tap lasts one frame";
}

// Decides frames of view until the player presses action; false when it never does.
bool PlayUntilPressed(ScriptedPlayer& player, const PlayerView& view, const std::string& action) {
  // The choice of attack varies, so the wait is long but bounded; a player that never picks the
  // action gives false instead of hanging the test.
  for (int frame = 0; frame < 400; ++frame) {
    const PlayerMoves m = player.Decide(view);
    if (std::find(m.presses.begin(), m.presses.end(), action) != m.presses.end()) return true;
  }
  return false;
}

TEST(ScriptedPlayerChoices, KickOnceTheJumpHasLiftedTheHeroAndForgetAJumpThatNeverCame) {
  ScriptedPlayer player(1);
  PlayerView view = Hero();
  view.enemies.push_back({{-0.9f, 0, 0}, false});
  ASSERT_TRUE(PlayUntilPressed(player, view, "Jump")) << "some attacks are jump kicks";
  // A copy, because the grounded view is needed again for the second half.
  PlayerView inAir = view;
  inAir.heroReady = false;
  inAir.heroAirborne = true;
  EXPECT_TRUE(Pressed(Watch(player, inAir, 3)).empty()) << "the kick waits for the jump to gain height";
  // Exactly one kick in these twelve frames: the player must not repeat it while still in the air.
  EXPECT_EQ(Pressed(Watch(player, inAir, 12)), std::vector<std::string>{"Kick"});

  ASSERT_TRUE(PlayUntilPressed(player, view, "Jump"));
  // The view stays on the ground although Jump was pressed. A player that went on waiting for the
  // lift would press nothing here.
  const std::vector<std::string> after = Pressed(Watch(player, view, 30));
  EXPECT_FALSE(after.empty()) << "still on the ground, the player attacks again";
}

TEST(ScriptedPlayerChoices, BlockSomeAttacksAndLetGoOfDefendAfterAWhile) {
  ScriptedPlayer player(4);
  PlayerView calm = Hero();
  calm.enemies.push_back({{-0.9f, 0, 0}, false});
  PlayerView attacked = calm;
  // Set on the copy only, so switching between the two views starts and ends an attack.
  attacked.enemies.front().attacking = true;
  int blocks = 0, attacks = 0, releases = 0;
  // Each round is one attack of 10 frames and then 25 calm ones, which gives a block time to run
  // out before the next begins.
  for (int i = 0; i < 40; ++i) {
    ++attacks;
    for (const PlayerMoves& m : Watch(player, attacked, 10)) {
      blocks += static_cast<int>(std::count(m.presses.begin(), m.presses.end(), "Defend"));
      // Releases are counted in both phases, since a block may end during the attack or after it.
      // Missing either would break the equality below.
      releases += static_cast<int>(std::count(m.releases.begin(), m.releases.end(), "Defend"));
    }
    for (const PlayerMoves& m : Watch(player, calm, 25))
      releases += static_cast<int>(std::count(m.releases.begin(), m.releases.end(), "Defend"));
  }
  EXPECT_GT(blocks, 5) << "now and then";
  EXPECT_LT(blocks, attacks) << "not every time";
  EXPECT_EQ(releases, blocks) << "every block ends";
}

TEST(ScriptedPlayerChoices, FetchAWeaponLyingNearThenSwingIt) {
  ScriptedPlayer player(2);
  PlayerView view = Hero();
  view.enemies.push_back({{-3, 0, 0}, false});
  // Positive x is behind a hero who faces negative x, so fetching it means a negative stick
  // although the enemy stands ahead.
  view.pickUps.push_back({1.6f, 0, 0});
  EXPECT_LT(player.Decide(view).horizontal, 0) << "back to the weapon behind the hero";
  view.pickUps.front() = {-0.6f, 0, 0};
  const std::vector<std::string> atWeapon = Pressed(Watch(player, view, 15));
  ASSERT_FALSE(atWeapon.empty());
  EXPECT_EQ(atWeapon.front(), "Grab") << "standing at the weapon and facing it";
  // The pick-up leaves the view as it would leave the ground, and the enemy moves into reach. From
  // here Kick or Jump would fail the test, as an armed hero only punches.
  view.heroArmed = true;
  view.pickUps.clear();
  view.enemies.front().position = {-0.9f, 0, 0};
  const std::vector<std::string> armed = Pressed(Watch(player, view, 100));
  ASSERT_FALSE(armed.empty());
  EXPECT_TRUE(std::all_of(armed.begin(), armed.end(), [](const std::string& a) { return a == "Punch"; }))
      << "a punch swings the weapon";
}

TEST(ScriptedPlayerChoices, LeaveAWeaponLyingWhileAnEnemyPressesTheHeroUnlessItIsAtHand) {
  ScriptedPlayer player(2);
  PlayerView view = Hero();
  // At 1.5 this enemy is half as far as the one in the fetching test, and that closeness makes the
  // walk back a bad trade.
  view.enemies.push_back({{-1.5f, 0, 0}, false});
  view.pickUps.push_back({2.5f, 0, 0});
  // Zero is allowed as well: standing to fight counts as staying.
  EXPECT_GE(player.Decide(view).horizontal, 0) << "stays with the enemy instead of walking back";
  view.pickUps.front() = {0.7f, 0, 0};
  EXPECT_LT(player.Decide(view).horizontal, 0) << "a weapon at hand is taken";
}

TEST(ScriptedPlayerChoices, LeaveAPickUpThatGivesNothingAfterAFewTries) {
  ScriptedPlayer player(2);
  PlayerView view = Hero();
  view.pickUps.push_back({-0.6f, 0, 0});
  // The pick-up never leaves the view, as if grabbing had no effect. Three tries must end it
  // within 120 frames, or the hero would stay there for good.
  const std::vector<std::string> pressed = Pressed(Watch(player, view, 120));
  EXPECT_EQ(pressed, (std::vector<std::string>{"Grab", "Grab", "Grab"}));
  EXPECT_EQ(player.Decide(view).horizontal, 1) << "walks on";
}

TEST(ScriptedPlayerChoices, FightTheNearestStandingEnemyFromTheSideAwayFromTheOthers) {
  struct Case {
    const char* what;
    std::vector<playtest::SeenEnemy> enemies;
    int horizontal;  // expected sign of the stick on the first frame
  };
  // In the third case the hero stands between the nearest enemy at -2.5 and two others at 3 and
  // 3.5, so it walks past the near one to have them all on one side. In the last, the third field
  // marks the enemy at 0.9 as lying down, so the standing one at 3 wins although it is further
  // away.
  const Case cases[] = {
      {"alone, in reach: strike from where the hero stands", {{{-0.9f, 0, 0}}}, 0},
      {"the others further on: stay on this side", {{{-0.9f, 0, 0}}, {{-3, 0, 0}}}, 0},
      {"the others behind the hero: go round to the far side", {{{-2.5f, 0, 0}}, {{3, 0, 0}}, {{3.5f, 0, 0}}}, 1},
      {"in reach with the others behind: strike from here", {{{-0.9f, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}}, 0},
      {"the nearest lies down: fight the one standing", {{{-0.9f, 0, 0}, false, true}, {{3, 0, 0}}}, -1},
  };
  for (const Case& c : cases) {
    ScriptedPlayer player(3);
    PlayerView view = Hero();
    view.enemies = c.enemies;
    const PlayerMoves first = player.Decide(view);
    EXPECT_EQ((first.horizontal > 0) - (first.horizontal < 0), c.horizontal) << c.what;
  }
}

TEST(ScriptedPlayerChoices, StepAsideInDepthWhenSomethingStopsTheWalk) {
  ScriptedPlayer player(6);
  PlayerView view = Hero();
  view.hero = {0, 0, -2};
  for (int frame = 0; frame < 10; ++frame) {
    // A tenth of a unit per frame is 3 units/s at 30 frames a second, so the player sees its walk
    // succeed.
    view.hero.x -= 0.1f;
    EXPECT_EQ(player.Decide(view).vertical, 0) << "walking freely";
  }
  // The position now stays put, which is how the player notices an obstacle. It takes several
  // frames without progress before it steps aside.
  std::vector<PlayerMoves> blocked = Watch(player, view, 20);
  EXPECT_EQ(blocked.front().vertical, 0) << "not at once";
  EXPECT_LT(blocked.back().vertical, 0) << "towards the middle of the street (larger z)";
  EXPECT_EQ(blocked.back().horizontal, 1) << "still walking on";
}

TEST(ScriptedPlayerChoices, StepBackThenGoRoundABossWhoseBodyBarsTheLineUpInDepth) {
  ScriptedPlayer player(8);
  PlayerView view = Hero();
  // The phases below build on each other through this one player: lining up, then stepping back,
  // then going round. Reordering them changes what it remembers.
  view.hero = {0, 0, 0.85f};  // at a slant against the boss, out of the depth its blows reach
  playtest::SeenEnemy boss;
  boss.position = {0.7f, 0, 0};
  boss.boss = true;
  view.enemies = {boss};
  const std::vector<PlayerMoves> pushing = Watch(player, view, 40);
  EXPECT_LT(pushing.front().horizontal, 1) << "not at once: first it lines up where it stands";
  EXPECT_EQ(pushing.back().horizontal, 1) << "back along x, away from the boss";
  EXPECT_EQ(pushing.back().vertical, 1) << "and into its line in depth";

  // The same view for another 40 frames means the step back failed too. The stick changes from 1
  // to -1 in depth, from z 0 towards larger z.
  const std::vector<PlayerMoves> walled = Watch(player, view, 40);
  EXPECT_EQ(walled.back().horizontal, 0) << "the step back does not move the hero: round the boss";
  EXPECT_EQ(walled.back().vertical, -1) << "out of its line in depth first";

  // Far enough out in depth to clear the boss, so the way to larger x, past its position at 0.7,
  // is open.
  view.hero.z = 1.6f;
  const PlayerMoves passing = player.Decide(view);
  EXPECT_EQ(passing.horizontal, -1) << "then along x past it, to its other side";
  EXPECT_EQ(passing.vertical, 0);
}

}  // namespace

TEST(ScriptedPlayerChoices, ReadEachStoryLineForASecondThenTapOnWithoutFighting) {
  ScriptedPlayer player(4);
  PlayerView view = Hero();
  // Within reach and faced, so a player who ignored the dialog would strike during these frames.
  view.enemies.push_back({{-0.9f, 0, 0}, false});
  view.dialogTap = engine::Vector2{512, 288};
  std::vector<int> taps;
  // Counts from 1, so a tap in the thirtieth call is recorded as 30, one second at 30 frames a
  // second. The wait starts over after each tap.
  for (int frame = 1; frame <= 90; ++frame) {
    const PlayerMoves moves = player.Decide(view);
    EXPECT_TRUE(moves.presses.empty() && moves.horizontal == 0 && moves.vertical == 0) << frame;
    if (moves.tap) {
      EXPECT_EQ(moves.tap->x, 512);
      taps.push_back(frame);
    }
  }
  EXPECT_EQ(taps, (std::vector<int>{30, 60, 90})) << "one tap per line read";
  // Without a place to tap there is no dialog, and the same enemy is fought again within 15
  // frames.
  view.dialogTap.reset();
  EXPECT_FALSE(Pressed(Watch(player, view, 15)).empty()) << "the fight goes on after the story";
}
