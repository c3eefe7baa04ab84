/*
 * Paints named pictures on demand and keeps the finished sprites in the world's Pictures service.
 * Get looks in painted_ first; on a miss Make finds a painter in named_ or prefixed_ and runs it
 * on a fresh square canvas, and the result is stored. Both ways of registering drop the cached
 * sprites they affect, so the next Get paints again. The constructor puts the built-in pictures
 * into named_ too, so registering the same name replaces them.
 */
#include "engine/ui/pictures.h"

#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using P = PicturePainter;
constexpr Color kGold{1.0f, 0.78f, 0.15f, 1}, kGoldDark{0.8f, 0.5f, 0.05f, 1};

// A larger dark star under a smaller light one leaves a rim. The lower tips reach about 24 below
// the centre and the top one 30 above, so with the centre at 34 the star runs from y = 4 to about
// 58.
void Star(P& p, bool filled) {
  const auto pts = P::StarPoints({32, 34}, 30, 13, 5);
  p.Fill(P::Polygon(pts), filled ? kGoldDark : Color{0.3f, 0.3f, 0.3f, 1});
  p.Fill(P::Polygon(P::StarPoints({32, 34}, 24, 10, 5)), filled ? kGold : Color{0.55f, 0.55f, 0.55f, 1});
}

void Lock(P& p) {
  // The ring spans radii 10 to 18 and the box cuts it off from y = 26 down. The body starts at y =
  // 24 and hides the cut ends, so it must be painted after.
  p.Fill(P::Subtract(P::Outline(P::Circle({32, 26}, 14), 4), P::Box({32, 38}, {20, 12})),
         {0.7f, 0.7f, 0.75f, 1});
  p.Fill(P::Box({32, 42}, {22, 18}, 5), kGold);
  p.Fill(P::Union(P::Circle({32, 38}, 5), P::Box({32, 46}, {2.5f, 7})), kGoldDark);
}

void Arrow(P& p, int quarterTurns) {
  std::vector<Vector2> pts{{44, 6}, {52, 14}, {34, 32}, {52, 50}, {44, 58}, {18, 32}};  // points left
  // Each step is a quarter turn clockwise about (32, 32) with y down: the tip (18, 32) goes to
  // (32, 18), up, then to (46, 32), right.
  for (Vector2& v : pts)
    for (int i = 0; i < quarterTurns; ++i) v = {64 - v.y, v.x};
  p.Fill(P::Polygon(pts), Color::white());
}

// Both bars are the same Box along x; the point is turned into each bar's frame instead. The
// factor k keeps lengths true at 45 degrees: (10, 10) from the centre becomes (14.1, 0) for the
// first bar and (0, 14.1) for the second.
P::Distance Cross(float halfLength, float halfWidth, bool diagonal) {
  const float k = diagonal ? 0.70710678f : 1.0f;
  auto bar = [=](bool second) {
    return P::Distance([=](Vector2 q) {
      Vector2 d{q.x - 32, q.y - 32};
      if (diagonal)
        d = {(d.x + (second ? -d.y : d.y)) * k, (-d.x * (second ? -1.0f : 1.0f) + d.y) * k};
      else if (second)
        d = {d.y, d.x};
      return P::Box({0, 0}, {halfLength, halfWidth}, halfWidth * 0.5f)(d);
    });
  };
  return P::Union(bar(false), bar(true));
}

void Gear(P& p) {
  auto teeth = [](Vector2 q) {
    const Vector2 d{q.x - 32, q.y - 32};
    const float a = std::atan2(d.y, d.x);
    const float wave = std::cos(a * 8) > 0.2f ? 4.0f : 0.0f;
    return d.magnitude() - (22 + wave);
  };
  p.Fill(P::Subtract(teeth, P::Circle({32, 32}, 9)), Color::white());
}

// A built-in picture. A sliced one needs a border that takes in its rounded corners: those of the
// panel end at 1 + 14 = 15, inside its 20.
struct InterfacePicture {
  const char* name;
  int size;
  float border;
  Pictures::Paint paint;
};

const std::vector<InterfacePicture>& InterfacePictures() {
  static const std::vector<InterfacePicture> pictures = {
      {"white", 4, 0, [](P& p) { p.Fill([](Vector2) { return -1.0f; }, Color::white()); }},
      {"circle", 64, 0,
       [](P& p) {
         p.Fill(P::Circle({32, 32}, 31), Color::white());
       }},
      {"panel", 64, 20,
       [](P& p) {
         p.Fill(P::Box({32, 32}, {31, 31}, 14), Color::white());
       }},
      {"panel/outline", 64, 20,
       [](P& p) {
         p.Fill(P::Outline(P::Box({32, 32}, {29, 29}, 12), 2), Color::white());
       }},
      {"button", 64, 20,
       [](P& p) {
         // The grey box reaches y = 63 and the white one y = 58, so 5 pixels of grey show as a
         // lower edge.
         p.Fill(P::Box({32, 34}, {31, 29}, 14), {0.7f, 0.7f, 0.7f, 1});
         p.Fill(P::Box({32, 30}, {31, 28}, 14), Color::white());
       }},
      {"bar", 32, 12,
       [](P& p) {
         p.Fill(P::Box({16, 16}, {15, 15}, 8), Color::white());
       }},
      {"star", 64, 0, [](P& p) { Star(p, true); }},
      {"star/empty", 64, 0, [](P& p) { Star(p, false); }},
      {"lock", 64, 0, Lock},
      {"arrow/left", 64, 0, [](P& p) { Arrow(p, 0); }},
      {"arrow/up", 64, 0, [](P& p) { Arrow(p, 1); }},
      {"arrow/right", 64, 0, [](P& p) { Arrow(p, 2); }},
      {"arrow/down", 64, 0, [](P& p) { Arrow(p, 3); }},
      {"icon/play", 64, 0,
       [](P& p) {
         p.Fill(P::Polygon({{18, 10}, {54, 32}, {18, 54}}), Color::white());
       }},
      {"icon/pause", 64, 0,
       [](P& p) {
         p.Fill(P::Union(P::Box({22, 32}, {6, 22}, 2), P::Box({42, 32}, {6, 22}, 2)), Color::white());
       }},
      {"icon/close", 64, 0, [](P& p) { p.Fill(Cross(26, 5, true), Color::white()); }},
      {"icon/plus", 64, 0, [](P& p) { p.Fill(Cross(24, 6, false), Color::white()); }},
      {"icon/check", 64, 0,
       [](P& p) {
         p.Fill(P::Polygon({{6, 34}, {14, 26}, {26, 38}, {52, 12}, {60, 20}, {26, 54}}), Color::white());
       }},
      {"icon/settings", 64, 0, Gear},
      {"icon/video", 64, 0,
       [](P& p) {
         p.Fill(P::Box({26, 32}, {20, 15}, 4), Color::white());
         // Starts 2 pixels inside the box, which ends at x = 46, so no seam shows between them.
         p.Fill(P::Polygon({{44, 32}, {60, 20}, {60, 44}}), Color::white());
       }},
  };
  return pictures;
}

}  // namespace

Pictures::Pictures() {
  // Wrapped so that whole-name and prefix painters share one signature; the rest of the name is
  // ignored here.
  for (const InterfacePicture& picture : InterfacePictures())
    named_[picture.name] = {picture.size, picture.border,
                            [paint = picture.paint](P& p, std::string_view) { paint(p); }};
}

Pictures& Pictures::Current() {
  World& world = World::Current();
  if (auto* pictures = world.Service<Pictures>()) return *pictures;
  return world.SetService(std::make_unique<Pictures>());
}

void Pictures::Register(std::string name, int size, Paint paint, float border) {
  Pictures& pictures = Current();
  // Must come before name is moved from.
  pictures.painted_.erase(name);
  pictures.named_[std::move(name)] = {size, border,
                                      [paint = std::move(paint)](P& p, std::string_view) { paint(p); }};
}

void Pictures::RegisterPrefix(std::string prefix, int size, PaintNamed paint) {
  Pictures& pictures = Current();
  // Also forgets names cached as unknown, so that they can now be painted.
  std::erase_if(pictures.painted_, [&](const auto& painted) { return painted.first.starts_with(prefix); });
  pictures.prefixed_[std::move(prefix)] = {size, 0, std::move(paint)};
}

Sprite Pictures::Get(std::string_view name) {
  Pictures& pictures = Current();
  if (auto it = pictures.painted_.find(name); it != pictures.painted_.end()) return it->second;
  const std::string key(name);
  Sprite made = pictures.Make(key);
  if (!made) {
    Log::Warning(Str("pictures: no picture named '", name, "'"));
    made.name = key;
  }
  // An unknown name is stored as well, so asking for it again finds the empty sprite and does not
  // warn.
  pictures.painted_.emplace(key, made);
  return made;
}

std::vector<std::string> Pictures::Names() {
  std::vector<std::string> names;
  for (const auto& [name, painter] : Current().named_) names.push_back(name);
  return names;
}

Sprite Pictures::Make(const std::string& name) const {
  const Painter* painter = nullptr;
  std::string_view rest;
  if (auto it = named_.find(name); it != named_.end()) {
    painter = &it->second;
  } else {
    // There is no break, so the last match wins. Prefixes of one name sort from short to long in
    // the map, which makes that the longest: for "a/b/c", "a/b/" beats "a/" and rest is "c".
    for (const auto& [prefix, candidate] : prefixed_)
      if (name.size() > prefix.size() && name.starts_with(prefix)) {
        painter = &candidate;
        rest = std::string_view(name).substr(prefix.size());
      }
  }
  if (!painter) return {};
  P p(painter->size, painter->size);
  painter->paint(p, rest);
  Sprite s;
  s.name = name;
  s.image = std::make_shared<const Image>(std::move(p.image()));
  s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = painter->border;
  return s;
}

}  // namespace engine
