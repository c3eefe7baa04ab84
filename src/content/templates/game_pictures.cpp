/*
 * Paints the coin, gem, medals and hero portraits from filled shapes and registers each painter
 * under its picture name. Later fills cover earlier ones, so the painters work from back to front.
 * Coordinates are in the picture's own units, 64 or 128 a side, with y growing downwards.
 */
#include "content/templates/game_pictures.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/pictures.h"

namespace content {

namespace {

using P = engine::PicturePainter;
using engine::Color;
constexpr Color kGold{1.0f, 0.78f, 0.15f, 1}, kGoldDark{0.8f, 0.5f, 0.05f, 1};

void Coin(P& p) {
  p.Fill(P::Circle({32, 32}, 30), kGoldDark);
  p.Fill(P::Circle({32, 32}, 25), kGold);
  p.Fill(P::Outline(P::Circle({32, 32}, 18), 2), kGoldDark);
  p.Fill(P::Circle({24, 22}, 5), {1, 1, 0.8f, 0.7f});
}

// The whole outline goes down in the darkest blue; the two lighter facets leave it showing at the
// sides.
void Gem(P& p) {
  const std::vector<engine::Vector2> outline{{14, 10}, {50, 10}, {62, 24}, {32, 58}, {2, 24}};
  p.Fill(P::Polygon(outline), {0.1f, 0.45f, 0.9f, 1});
  p.Fill(P::Polygon({{14, 10}, {50, 10}, {44, 24}, {20, 24}}), {0.45f, 0.8f, 1, 1});
  p.Fill(P::Polygon({{20, 24}, {44, 24}, {32, 58}}), {0.2f, 0.6f, 1, 1});
}

// Rim and star share one shade, 70% of the face colour, so a new medal needs just one colour.
void Medal(P& p, Color face) {
  p.Fill(P::Polygon({{14, 0}, {28, 0}, {38, 30}, {24, 30}}), {0.8f, 0.15f, 0.15f, 1});
  p.Fill(P::Polygon({{36, 0}, {50, 0}, {40, 30}, {26, 30}}), {0.15f, 0.3f, 0.8f, 1});
  const Color rim{face.r * 0.7f, face.g * 0.7f, face.b * 0.7f, 1};
  p.Fill(P::Circle({32, 42}, 21), rim);
  p.Fill(P::Circle({32, 42}, 17), face);
  p.Fill(P::Polygon(P::StarPoints({32, 43}, 11, 5, 5)), rim);
}

// Hair and shirt colours come from a hash of the hero's name, so each hero keeps its face.
void Portrait(P& p, std::string_view hero) {
  // This is 32-bit FNV-1a, so a name gives the same hash on every run, which std::hash doesn't
  // promise.
  uint32_t h = 2166136261u;
  for (char c : hero) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  // Maps one byte of the hash to the range 0.2 to 0.8: byte 0 gives 0.2 and byte 255 gives 0.8.
  auto channel = [&](int shift) { return 0.2f + 0.6f * static_cast<float>((h >> shift) & 0xff) / 255.0f; };
  const Color hair{channel(0) * 0.6f, channel(8) * 0.5f, channel(16) * 0.4f, 1};
  const Color shirt{channel(4), channel(12), channel(20), 1};
  p.Fill(P::Circle({64, 64}, 62), {0.85f, 0.9f, 0.95f, 1});
  p.Fill(P::Box({64, 124}, {44, 26}, 20), shirt);
  p.Fill(P::Circle({64, 58}, 34), {0.96f, 0.78f, 0.62f, 1});
  // The box cuts away the circle below y 52, which keeps the hair clear of the eyes at y 62.
  p.Fill(P::Subtract(P::Circle({64, 50}, 36), P::Box({64, 74}, {40, 22})), hair);
  for (float x : {52.0f, 76.0f}) p.Fill(P::Circle({x, 62}, 4), {0.1f, 0.1f, 0.15f, 1});
  p.Fill(P::Box({64, 78}, {9, 2}, 2), {0.6f, 0.25f, 0.2f, 1});
}

}  // namespace

void RegisterGamePictures() {
  using engine::Pictures;
  Pictures::Register("coin", 64, Coin);
  Pictures::Register("gem", 64, Gem);
  Pictures::Register("medal/gold", 64, [](P& p) { Medal(p, kGold); });
  Pictures::Register("medal/silver", 64, [](P& p) { Medal(p, {0.82f, 0.84f, 0.88f, 1}); });
  Pictures::Register("medal/bronze", 64, [](P& p) { Medal(p, {0.8f, 0.5f, 0.25f, 1}); });
  Pictures::RegisterPrefix("portrait/", 128, Portrait);
}

}  // namespace content
