/*
 * Computes a figure's pose for each move from a phase t in 0..1, using sines for cycles and
 * keyframes for strikes and falls. The table kMoves ties each move to its name, pose function and
 * loop flag; Register and Name both read it, so the registered names and the names given to
 * figures agree. MoveFor turns an animation state name into a move by searching it for words.
 */
#include "combat/units/figure_moves.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/mathf.h"
#include "engine/render/figure_poses.h"

using engine::FigurePose;
using engine::Mathf;

namespace {

using Key = std::pair<float, float>;

// Smoothly interpolated keyframes (time, value), times ascending in 0..1.
float Keys(float t, std::initializer_list<Key> keys) {
  // Values hold flat before the first key and after the last. The list needs at least one key, as
  // the first is read unchecked.
  const Key* prev = keys.begin();
  if (t <= prev->first) return prev->second;
  for (const Key* k = keys.begin() + 1; k != keys.end(); ++k) {
    if (t <= k->first) {
      // Here t lies above the previous key's time and not above this one's, so the divisor is
      // positive.
      float u = (t - prev->first) / (k->first - prev->first);
      // Smoothstep eases in and out of each key: a quarter of the way between values 120 and 0, u
      // becomes 0.156 and the result is about 101.
      u = u * u * (3 - 2 * u);
      return prev->second + (k->second - prev->second) * u;
    }
    prev = k;
  }
  return prev->second;
}

// Sets both arms; a strike calls this first and then overwrites side 1, leaving side 0 in guard.
void Guard(FigurePose& p) {
  for (int side = 0; side < 2; ++side) {
    p.shoulder[side] = 35;
    p.elbow[side] = 110;
  }
}

// One cycle of t is two steps, with the sides half a cycle apart. At t = 0.25 side 0 has its hip
// at +stride and its arm at -armSwing, while side 1 has the reverse and its knee fully bent.
FigurePose Cycle(float t, float stride, float armSwing, float elbowBend, float kneeBend, float lean) {
  FigurePose p;
  const float s = std::sin(2 * Mathf::PI * t);
  p.hip[0] = stride * s;
  p.hip[1] = -stride * s;
  p.knee[0] = kneeBend * std::fmax(0.0f, -s);
  p.knee[1] = kneeBend * std::fmax(0.0f, s);
  p.shoulder[0] = -armSwing * s;
  p.shoulder[1] = armSwing * s;
  p.elbow[0] = p.elbow[1] = elbowBend;
  p.lean = lean;
  // The body is lowest, at -0.03, when both hips pass zero (t = 0 and 0.5), and back at 0 when the
  // stride is widest.
  p.lift = -0.03f * std::fabs(std::cos(2 * Mathf::PI * t));
  return p;
}

// A full sine returns to its start at t = 1, so the loop has no jump; lift stays between -0.02 and
// 0.
FigurePose Idle(float t) {
  FigurePose p;
  const float breath = std::sin(2 * Mathf::PI * t);
  p.lift = -0.01f + 0.01f * breath;
  p.shoulder[0] = p.shoulder[1] = 4 * breath;
  p.elbow[0] = p.elbow[1] = 12;
  p.armSpread[0] = p.armSpread[1] = 6;
  return p;
}

FigurePose Walk(float t) { return Cycle(t, 25, 20, 15, 35, 3); }

FigurePose Run(float t) { return Cycle(t, 45, 45, 85, 70, 14); }

FigurePose Jump(float t) {
  FigurePose p;
  // Half a sine: no tuck at either end and the deepest at t = 0.5, where the knees reach 80 and
  // the shoulders 130.
  const float tuck = std::sin(Mathf::PI * t);
  p.hip[0] = p.hip[1] = 50 * tuck;
  p.knee[0] = p.knee[1] = 80 * tuck;
  p.shoulder[0] = p.shoulder[1] = 40 + 90 * tuck;
  p.elbow[0] = p.elbow[1] = 30;
  return p;
}

FigurePose Punch(float t) {
  FigurePose p;
  Guard(p);
  // The arm keys start and end on the guard's 35 and 110, so the punch leaves and rejoins the
  // guard smoothly. The arm stays straight from 0.45 to 0.7.
  p.shoulder[1] = Keys(t, {{0, 35}, {0.2f, 20}, {0.45f, 90}, {0.7f, 90}, {1, 35}});
  p.elbow[1] = Keys(t, {{0, 110}, {0.2f, 120}, {0.45f, 0}, {0.7f, 0}, {1, 110}});
  p.lean = Keys(t, {{0, 0}, {0.45f, 12}, {1, 0}});
  return p;
}

FigurePose Kick(float t) {
  FigurePose p;
  Guard(p);
  p.hip[1] = Keys(t, {{0, 0}, {0.25f, 60}, {0.5f, 95}, {0.75f, 40}, {1, 0}});
  // The knee folds to 90 as the hip rises, then straightens at 0.5 just as the hip peaks at 95.
  p.knee[1] = Keys(t, {{0, 0}, {0.25f, 90}, {0.5f, 0}, {0.75f, 60}, {1, 0}});
  p.lean = Keys(t, {{0, 0}, {0.5f, -18}, {1, 0}});
  return p;
}

FigurePose Hit(float t) {
  FigurePose p;
  const float recoil = std::sin(Mathf::PI * t);
  p.lean = -22 * recoil;
  p.head = -20 * recoil;
  p.shoulder[0] = p.shoulder[1] = -15 * recoil;
  p.armSpread[0] = p.armSpread[1] = 30 * recoil;
  p.knee[0] = p.knee[1] = 15 * recoil;
  return p;
}

// fallLength is the share of the clip spent falling and must lie strictly between 0 and 1 to keep
// the key times ascending. From there to the end the body stays flat at 90.
FigurePose Fall(float t, float fallLength) {
  FigurePose p;
  p.lay = Keys(t, {{0, 0}, {fallLength, 90}, {1, 90}});
  p.armSpread[0] = p.armSpread[1] = Keys(t, {{0, 10}, {fallLength, 60}, {1, 70}});
  p.hip[0] = Keys(t, {{0, 0}, {fallLength, 25}, {1, 10}});
  p.knee[0] = Keys(t, {{0, 0}, {fallLength, 40}, {1, 20}});
  p.head = Keys(t, {{0, 0}, {fallLength, -25}, {1, -10}});
  return p;
}

FigurePose KnockedDown(float t) { return Fall(t, 0.35f); }

FigurePose Death(float t) { return Fall(t, 0.6f); }

// On the back where a fall ended: the limbs bounce once on landing and settle.
FigurePose Lying(float t) {
  // The first keys repeat the last ones of Fall (arms 70, hip 10, knee 20, head -10), so the
  // change of state shows no jump in them.
  FigurePose p;
  p.lay = 90;
  p.armSpread[0] = p.armSpread[1] = Keys(t, {{0, 70}, {0.3f, 85}, {1, 75}});
  p.hip[0] = Keys(t, {{0, 10}, {0.3f, 30}, {1, 15}});
  p.knee[0] = Keys(t, {{0, 20}, {0.3f, 50}, {1, 30}});
  p.head = Keys(t, {{0, -10}, {0.3f, -30}, {1, -15}});
  return p;
}

// From lying on the back up to standing: sit up, draw the knees in, rise.
FigurePose StandUp(float t) {
  FigurePose p;
  p.lay = Keys(t, {{0, 90}, {0.45f, 30}, {1, 0}});
  p.lean = Keys(t, {{0, 0}, {0.45f, 35}, {1, 0}});
  // Starts from the hip 15 and knee 30 that side 0 has at the end of Lying.
  p.hip[0] = p.hip[1] = Keys(t, {{0, 15}, {0.45f, 85}, {1, 0}});
  p.knee[0] = p.knee[1] = Keys(t, {{0, 30}, {0.45f, 110}, {1, 0}});
  p.shoulder[0] = p.shoulder[1] = Keys(t, {{0, 10}, {0.45f, 45}, {1, 4}});
  p.elbow[0] = p.elbow[1] = Keys(t, {{0, 10}, {0.45f, 60}, {1, 12}});
  return p;
}

FigurePose Grab(float t) {
  FigurePose p;
  const float squeeze = std::sin(2 * Mathf::PI * t);
  p.shoulder[0] = p.shoulder[1] = 80 + 5 * squeeze;
  p.elbow[0] = p.elbow[1] = 30;
  // The arms close as the shoulders rise: the spread runs from 18 down to 2 and back within a
  // cycle.
  p.armSpread[0] = p.armSpread[1] = 10 - 8 * squeeze;
  p.lean = 12;
  return p;
}

FigurePose Throw(float t) {
  FigurePose p;
  Guard(p);
  // Winds up to 170 with the body leaning back, then comes down to 70 at 0.6 as the elbow
  // straightens and the lean turns forward.
  p.shoulder[1] = Keys(t, {{0, 40}, {0.35f, 170}, {0.6f, 70}, {1, 40}});
  p.elbow[1] = Keys(t, {{0, 60}, {0.35f, 100}, {0.6f, 0}, {1, 60}});
  p.lean = Keys(t, {{0, 0}, {0.35f, -12}, {0.6f, 18}, {1, 0}});
  return p;
}

FigurePose WeaponSwing(float t) {
  FigurePose p;
  Guard(p);
  p.shoulder[1] = Keys(t, {{0, 35}, {0.3f, 155}, {0.6f, 30}, {1, 35}});
  p.elbow[1] = Keys(t, {{0, 110}, {0.3f, 40}, {0.6f, 5}, {1, 110}});
  p.lean = Keys(t, {{0, 0}, {0.6f, 20}, {1, 0}});
  return p;
}

struct MoveEntry {
  FigureMove move;
  std::string_view name;
  FigurePose (*pose)(float t);
  bool loops;
};

// Idle must stay the first row, because Name falls back on it for a move not found here.
constexpr MoveEntry kMoves[] = {
    {FigureMove::Idle, "Idle", Idle, true},
    {FigureMove::Walk, "Walk", Walk, true},
    {FigureMove::Run, "Run", Run, true},
    {FigureMove::Jump, "Jump", Jump, false},
    {FigureMove::Punch, "Punch", Punch, false},
    {FigureMove::Kick, "Kick", Kick, false},
    {FigureMove::Hit, "Hit", Hit, false},
    {FigureMove::KnockedDown, "KnockedDown", KnockedDown, false},
    {FigureMove::Lying, "Lying", Lying, false},
    {FigureMove::StandUp, "StandUp", StandUp, false},
    {FigureMove::Grab, "Grab", Grab, true},
    {FigureMove::Throw, "Throw", Throw, false},
    {FigureMove::WeaponSwing, "WeaponSwing", WeaponSwing, false},
    {FigureMove::Death, "Death", Death, false},
};

bool Has(const std::string& lower, std::string_view word) { return lower.find(word) != std::string::npos; }

}  // namespace

FigureMove FigureMoves::MoveFor(std::string_view state) {
  std::string s(state);
  // The words below are lower case, so the state name must be too. The cast matters because
  // tolower is undefined for negative char values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Order matters: "JumpKick" kicks, "KnockDown" is not "Down" of something else, a knockdown falls
  // only in its first state, "Hit" is last of the hurts.
  static const std::pair<std::string_view, FigureMove> kWords[] = {
      {"death", FigureMove::Death},        {"dead", FigureMove::Death},
      {"die", FigureMove::Death},          {"knockdown_down", FigureMove::Lying},
      {"knockdown_end", FigureMove::Lying}, {"groundhit", FigureMove::Lying},
      {"standup", FigureMove::StandUp},    {"knock", FigureMove::KnockedDown},
      {"down", FigureMove::KnockedDown},   {"grab", FigureMove::Grab},
      {"throw", FigureMove::Throw},        {"swing", FigureMove::WeaponSwing},
      {"weapon", FigureMove::WeaponSwing}, {"kick", FigureMove::Kick},
      {"punch", FigureMove::Punch},        {"hit", FigureMove::Hit},
      {"hurt", FigureMove::Hit},           {"jump", FigureMove::Jump},
      {"fall", FigureMove::Jump},          {"run", FigureMove::Run},
      {"walk", FigureMove::Walk},
  };
  // The first word found wins: "JumpPunch" meets "punch" before "jump" and shows Punch, while
  // "KnockDown_Up" misses the longer knockdown words and stops at "knock".
  for (const auto& [word, move] : kWords)
    if (Has(s, word)) return move;
  return FigureMove::Idle;
}

std::string_view FigureMoves::Name(FigureMove move) {
  for (const MoveEntry& entry : kMoves)
    if (entry.move == move) return entry.name;
  return kMoves[0].name;
}

void FigureMoves::Register() {
  for (const MoveEntry& entry : kMoves)
    engine::FigurePoses::Register(std::string(entry.name), {entry.pose, entry.loops});
}
