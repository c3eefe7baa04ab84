/*
 * Paints five pictures from filled boxes, circles and polygons and registers each under a name.
 * Later fills cover earlier ones, so the painters work from back to front, often leaving a larger,
 * darker shape showing as a rim. Coordinates are laid out for the 64-unit size given at
 * registration, with y growing downwards.
 */
#include "content/templates/daily_pictures.h"

#include "engine/ui/pictures.h"

namespace content {

namespace {

using P = engine::PicturePainter;
using engine::Color;

// Alpha is kept, so a shade is as opaque as its source; a factor of 0.7 takes 0.62 to 0.434.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A chest: body, lid, bands in the trim colour and a lock plate.
void Chest(P& p, Color wood, Color trim) {
  p.Fill(P::Box({32, 40}, {27, 17}, 3), Darker(wood, 0.7f));
  p.Fill(P::Box({32, 40}, {24, 14}, 2), wood);
  p.Fill(P::Box({32, 18}, {27, 10}, 6), Darker(wood, 0.8f));
  p.Fill(P::Box({32, 19}, {24, 7}, 5), wood);
  // The bands come after body and lid so that they run across both.
  for (float x : {14.0f, 50.0f}) p.Fill(P::Box({x, 34}, {3, 24}), trim);
  p.Fill(P::Box({32, 28}, {27, 2}), Darker(trim, 0.8f));
  p.Fill(P::Box({32, 32}, {5, 6}, 1), trim);
  p.Fill(P::Circle({32, 32}, 2), Darker(wood, 0.5f));
}

// A rage boost: a lightning bolt on a red disc.
void Rage(P& p) {
  p.Fill(P::Circle({32, 32}, 30), {0.6f, 0.08f, 0.08f, 1});
  p.Fill(P::Circle({32, 32}, 26), {0.9f, 0.2f, 0.12f, 1});
  p.Fill(P::Polygon({{36, 6}, {16, 36}, {30, 36}, {26, 58}, {48, 26}, {34, 26}}), {1, 0.85f, 0.2f, 1});
}

void Tick(P& p) {
  p.Fill(P::Circle({32, 32}, 30), {0.1f, 0.55f, 0.2f, 1});
  p.Fill(P::Circle({32, 32}, 26), {0.2f, 0.8f, 0.3f, 1});
  p.Fill(P::Polygon({{15, 33}, {22, 26}, {29, 33}, {45, 17}, {52, 24}, {29, 47}}), Color::white());
}

}  // namespace

void RegisterDailyPictures() {
  using engine::Pictures;
  // The three boxes share one drawing and differ only in their wood and trim colours.
  Pictures::Register("box/wooden", 64, [](P& p) { Chest(p, {0.62f, 0.4f, 0.2f, 1}, {0.35f, 0.35f, 0.38f, 1}); });
  Pictures::Register("box/silver", 64, [](P& p) { Chest(p, {0.7f, 0.74f, 0.8f, 1}, {0.35f, 0.4f, 0.5f, 1}); });
  Pictures::Register("box/golden", 64, [](P& p) { Chest(p, {1.0f, 0.78f, 0.15f, 1}, {0.75f, 0.3f, 0.1f, 1}); });
  Pictures::Register("mark/tick", 64, Tick);
  Pictures::Register("icon/rage", 64, Rage);
}

}  // namespace content
