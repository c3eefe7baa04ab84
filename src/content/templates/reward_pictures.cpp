/*
 * Draws the reward screens' pictures from simple shapes and registers each painter under its name.
 * Later fills cover earlier ones, so each picture is painted from back to front.
 */
#include "content/templates/reward_pictures.h"

#include "engine/ui/pictures.h"

namespace content {
namespace {

using P = engine::PicturePainter;
using engine::Color;

// The greys take the tint as shades of one colour. Each dark box is followed by a slightly smaller
// light one, 56 by 34 and then 51 by 29, which leaves a dark outline.
void Chest(P& p) {
  const Color dark{0.45f, 0.45f, 0.45f, 1}, body{1, 1, 1, 1}, band{0.7f, 0.7f, 0.7f, 1};
  p.Fill(P::Box({64, 84}, {56, 34}, 6), dark);
  p.Fill(P::Box({64, 84}, {51, 29}, 4), body);
  p.Fill(P::Box({64, 44}, {56, 20}, 14), dark);
  p.Fill(P::Box({64, 45}, {51, 16}, 11), body);
  for (float x : {30.0f, 98.0f}) p.Fill(P::Box({x, 70}, {7, 48}), band);
  p.Fill(P::Box({64, 66}, {13, 15}, 3), {0.25f, 0.22f, 0.2f, 1});
  p.Fill(P::Circle({64, 64}, 4), {1, 0.9f, 0.5f, 1});
}

// A circle and a triangle form each flame; the smaller yellow one goes last to lie inside the
// orange.
void Flame(P& p) {
  p.Fill(P::Union(P::Circle({32, 42}, 18), P::Polygon({{16, 38}, {32, 2}, {48, 38}})),
         {0.95f, 0.35f, 0.1f, 1});
  p.Fill(P::Union(P::Circle({32, 47}, 10), P::Polygon({{23, 45}, {33, 20}, {41, 45}})), {1, 0.8f, 0.2f, 1});
}

// The blade comes first, so the brown crosspiece lies over it.
void Knife(P& p) {
  p.Fill(P::Polygon({{10, 54}, {16, 48}, {50, 6}, {58, 6}, {58, 14}, {22, 58}}), {0.85f, 0.88f, 0.95f, 1});
  p.Fill(P::Polygon({{6, 46}, {12, 40}, {26, 54}, {20, 60}}), {0.4f, 0.25f, 0.12f, 1});
  p.Fill(P::Polygon({{2, 62}, {6, 54}, {12, 60}}), {0.4f, 0.25f, 0.12f, 1});
}

// The INSANE medal: a ruby face on a black and red ribbon.
void InsaneMedal(P& p) {
  // The ribbon goes first, so the face hides its lower ends: they reach y 30, and the rim starts
  // at 42 - 21 = 21.
  p.Fill(P::Polygon({{14, 0}, {28, 0}, {38, 30}, {24, 30}}), {0.1f, 0.1f, 0.12f, 1});
  p.Fill(P::Polygon({{36, 0}, {50, 0}, {40, 30}, {26, 30}}), {0.75f, 0.1f, 0.15f, 1});
  p.Fill(P::Circle({32, 42}, 21), {0.45f, 0.05f, 0.12f, 1});
  p.Fill(P::Circle({32, 42}, 17), {0.85f, 0.15f, 0.3f, 1});
  p.Fill(P::Polygon(P::StarPoints({32, 43}, 11, 5, 5)), {1, 0.85f, 0.4f, 1});
}

}  // namespace

// Each size must suit its painter's coordinates: the chest is laid out on a square of 128, the
// others on 64.
void RegisterRewardPictures() {
  engine::Pictures::Register("chest", 128, Chest);
  engine::Pictures::Register("icon/rage", 64, Flame);
  engine::Pictures::Register("icon/weapon", 64, Knife);
  engine::Pictures::Register("medal/insane", 64, InsaneMedal);
}

}  // namespace content
