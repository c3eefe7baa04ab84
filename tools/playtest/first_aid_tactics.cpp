#include "playtest/first_aid_tactics.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

constexpr float kHurt = 0.6f;         // below this share of its hit points the hero looks for first aid
constexpr float kBadlyHurt = 0.3f;    // ... and below this it goes for one at hand even in a fight
constexpr float kLookRange = 12;      // first aid this near along x is worth the walk
constexpr float kAtHand = 2.5f;       // first aid this near is taken with enemies about
constexpr float kPressedRange = 3;    // a standing enemy this near keeps the hero fighting
constexpr float kArrived = 0.1f;      // close enough to the box along each axis
constexpr float kSameBox = 0.5f;      // boxes nearer each other than this are the same one
constexpr int kPatience = 300;        // frames of heading for one box before leaving it

float Planar(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The stick push that closes a gap of d (in the axis's own sign), full until the last stretch.
float Push(float d) {
  if (std::fabs(d) < kArrived) return 0;
  return std::clamp(d * 2, -1.0f, 1.0f);
}

}  // namespace

bool FirstAidTactics::Fetch(const PlayerView& view, PlayerMoves& moves) {
  const engine::Vector3* box = view.heroHealth < kHurt ? Choose(view) : nullptr;
  if (!box) {
    framesHeading_ = 0;
    return false;
  }
  framesHeading_ = Planar(*box, heading_) < kSameBox ? framesHeading_ + 1 : 0;
  heading_ = *box;
  if (framesHeading_ > kPatience) {
    givenUp_.push_back(*box);
    framesHeading_ = 0;
    return false;
  }
  // The stick's right moves the hero towards negative x and its up towards negative z.
  moves.horizontal = Push(view.hero.x - box->x);
  moves.vertical = Push(view.hero.z - box->z);
  return true;
}

const engine::Vector3* FirstAidTactics::Choose(const PlayerView& view) const {
  const bool pressed = std::any_of(view.enemies.begin(), view.enemies.end(), [&](const SeenEnemy& e) {
    return !e.down && Planar(e.position, view.hero) < kPressedRange;
  });
  const engine::Vector3* nearest = nullptr;
  for (const engine::Vector3& box : view.firstAid) {
    const bool givenUp = std::any_of(givenUp_.begin(), givenUp_.end(),
                                     [&](engine::Vector3 b) { return Planar(b, box) < kSameBox; });
    const float distance = Planar(box, view.hero);
    const bool worthIt = pressed ? view.heroHealth < kBadlyHurt && distance < kAtHand
                                 : std::fabs(box.x - view.hero.x) < kLookRange;
    if (!givenUp && worthIt && (!nearest || distance < Planar(*nearest, view.hero))) nearest = &box;
  }
  return nearest;
}

}  // namespace playtest
