/*
 * Draws the fighting-style badges and accessory icons from simple shapes and registers them by
 * name. All of them use a 64 by 64 space with y growing downwards, and boxes are given by centre
 * and half size. Fills are laid from back to front, so a shape that must stay visible comes later.
 */
#include "content/templates/garage_pictures.h"

#include "engine/ui/pictures.h"

namespace content {
namespace {

using P = engine::PicturePainter;
using engine::Color;

const Color kWhite{1, 1, 1, 1}, kDark{0.15f, 0.15f, 0.2f, 1}, kRed{0.85f, 0.2f, 0.2f, 1};
const Color kGold{1.0f, 0.78f, 0.15f, 1}, kBlue{0.25f, 0.5f, 0.95f, 1}, kGreen{0.25f, 0.7f, 0.35f, 1};

// The fighting styles, on a round badge: a fist, a boot, a shield and a star.
void Puncher(P& p) {
  p.Fill(P::Circle({32, 32}, 30), kRed);
  p.Fill(P::Box({32, 34}, {14, 12}, 5), kWhite);
  p.Fill(P::Box({20, 38}, {5, 8}, 3), kWhite);
}

// The upright box spans x 22 to 34 and the lying one x 22 to 50; sharing the left edge, they join
// into the L of a boot.
void Kicker(P& p) {
  p.Fill(P::Circle({32, 32}, 30), kBlue);
  p.Fill(P::Box({28, 26}, {6, 14}, 3), kWhite);
  p.Fill(P::Box({36, 40}, {14, 5}, 3), kWhite);
}

void Tanker(P& p) {
  p.Fill(P::Circle({32, 32}, 30), kGreen);
  p.Fill(P::Polygon({{16, 16}, {48, 16}, {46, 36}, {32, 50}, {18, 36}}), kWhite);
}

void AllRounder(P& p) {
  p.Fill(P::Circle({32, 32}, 30), kGold);
  p.Fill(P::Polygon(P::StarPoints({32, 33}, 20, 9, 5)), kWhite);
}

// The accessories as the player wears them.
void Cap(P& p) {
  // The box removes the circle below y 38, leaving a dome from y 16 to 38 that the brim then
  // overlaps.
  p.Fill(P::Subtract(P::Circle({32, 38}, 22), P::Box({32, 52}, {30, 14})), kRed);
  p.Fill(P::Box({44, 39}, {16, 3}, 2), kRed);
}

void Bandana(P& p) {
  p.Fill(P::Box({32, 30}, {24, 7}, 3), kRed);
  p.Fill(P::Polygon({{50, 30}, {60, 44}, {54, 46}}), kRed);
}

// The lenses span x 10 to 30 and 34 to 54; the bar across their upper part bridges the gap and
// sticks out at both sides.
void Shades(P& p) {
  for (float x : {20.0f, 44.0f}) p.Fill(P::Box({x, 32}, {10, 7}, 3), kDark);
  p.Fill(P::Box({32, 29}, {26, 2}), kDark);
}

void Headphones(P& p) {
  p.Fill(P::Outline(P::Subtract(P::Circle({32, 34}, 22), P::Box({32, 50}, {30, 16})), 3), kDark);
  for (float x : {12.0f, 52.0f}) p.Fill(P::Box({x, 40}, {6, 10}, 3), kBlue);
}

// One zigzag outline makes three spikes, the middle one tallest with its tip at y 10.
void Mohawk(P& p) {
  p.Fill(P::Polygon({{18, 50}, {22, 20}, {28, 34}, {32, 10}, {36, 34}, {42, 20}, {46, 50}}), kGreen);
}

void Backpack(P& p) {
  p.Fill(P::Box({32, 36}, {18, 22}, 6), {0.55f, 0.35f, 0.2f, 1});
  p.Fill(P::Box({32, 40}, {12, 8}, 3), {0.7f, 0.5f, 0.3f, 1});
}

void Crown(P& p) {
  p.Fill(P::Polygon({{10, 48}, {10, 20}, {22, 34}, {32, 14}, {42, 34}, {54, 20}, {54, 48}}), kGold);
}

// The corner radius equals the box's half height, 8, so the ring has fully round ends.
void Halo(P& p) { p.Fill(P::Outline(P::Box({32, 32}, {22, 8}, 8), 4), kGold); }

// Each pass draws a tank and the flame under it around the same x, so moving a tank takes its
// flame along.
void Jetpack(P& p) {
  for (float x : {22.0f, 42.0f}) {
    p.Fill(P::Box({x, 30}, {8, 16}, 5), {0.6f, 0.62f, 0.7f, 1});
    p.Fill(P::Polygon({{x - 6, 48}, {x + 6, 48}, {x, 62}}), {1, 0.55f, 0.1f, 1});
  }
}

}  // namespace

void RegisterGaragePictures() {
  using engine::Pictures;
  Pictures::Register("StylePuncher", 64, Puncher);
  Pictures::Register("StyleKicker", 64, Kicker);
  Pictures::Register("StyleTanker", 64, Tanker);
  Pictures::Register("StyleAllRounder", 64, AllRounder);
  Pictures::Register("IconCap", 64, Cap);
  Pictures::Register("IconBandana", 64, Bandana);
  Pictures::Register("IconShades", 64, Shades);
  Pictures::Register("IconHeadphones", 64, Headphones);
  Pictures::Register("IconMohawk", 64, Mohawk);
  Pictures::Register("IconBackpack", 64, Backpack);
  Pictures::Register("IconCrown", 64, Crown);
  Pictures::Register("IconHalo", 64, Halo);
  Pictures::Register("IconJetpack", 64, Jetpack);
}

}  // namespace content
