#include "engine/ui/pictures.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/ui/picture_painter.h"

namespace engine {
namespace {

using P = PicturePainter;
constexpr Color kGold{1.0f, 0.78f, 0.15f, 1}, kGoldDark{0.8f, 0.5f, 0.05f, 1};

Sprite Finish(std::string name, PicturePainter& painter, float border = 0) {
  Sprite s;
  s.name = std::move(name);
  s.image = std::make_shared<const Image>(std::move(painter.image()));
  s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = border;
  return s;
}

void Coin(P& p) {
  p.Fill(P::Circle({32, 32}, 30), kGoldDark);
  p.Fill(P::Circle({32, 32}, 25), kGold);
  p.Fill(P::Outline(P::Circle({32, 32}, 18), 2), kGoldDark);
  p.Fill(P::Circle({24, 22}, 5), {1, 1, 0.8f, 0.7f});
}

void Gem(P& p) {
  const std::vector<Vector2> outline{{14, 10}, {50, 10}, {62, 24}, {32, 58}, {2, 24}};
  p.Fill(P::Polygon(outline), {0.1f, 0.45f, 0.9f, 1});
  p.Fill(P::Polygon({{14, 10}, {50, 10}, {44, 24}, {20, 24}}), {0.45f, 0.8f, 1, 1});
  p.Fill(P::Polygon({{20, 24}, {44, 24}, {32, 58}}), {0.2f, 0.6f, 1, 1});
}

void Star(P& p, bool filled) {
  const auto pts = P::StarPoints({32, 34}, 30, 13, 5);
  p.Fill(P::Polygon(pts), filled ? kGoldDark : Color{0.3f, 0.3f, 0.3f, 1});
  p.Fill(P::Polygon(P::StarPoints({32, 34}, 24, 10, 5)), filled ? kGold : Color{0.55f, 0.55f, 0.55f, 1});
}

void Lock(P& p) {
  p.Fill(P::Subtract(P::Outline(P::Circle({32, 26}, 14), 4), P::Box({32, 38}, {20, 12})),
         {0.7f, 0.7f, 0.75f, 1});
  p.Fill(P::Box({32, 42}, {22, 18}, 5), kGold);
  p.Fill(P::Union(P::Circle({32, 38}, 5), P::Box({32, 46}, {2.5f, 7})), kGoldDark);
}

void Medal(P& p, Color face) {
  p.Fill(P::Polygon({{14, 0}, {28, 0}, {38, 30}, {24, 30}}), {0.8f, 0.15f, 0.15f, 1});
  p.Fill(P::Polygon({{36, 0}, {50, 0}, {40, 30}, {26, 30}}), {0.15f, 0.3f, 0.8f, 1});
  const Color rim{face.r * 0.7f, face.g * 0.7f, face.b * 0.7f, 1};
  p.Fill(P::Circle({32, 42}, 21), rim);
  p.Fill(P::Circle({32, 42}, 17), face);
  p.Fill(P::Polygon(P::StarPoints({32, 43}, 11, 5, 5)), rim);
}

void Portrait(P& p, std::string_view hero) {
  uint32_t h = 2166136261u;
  for (char c : hero) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  auto channel = [&](int shift) { return 0.2f + 0.6f * static_cast<float>((h >> shift) & 0xff) / 255.0f; };
  const Color hair{channel(0) * 0.6f, channel(8) * 0.5f, channel(16) * 0.4f, 1};
  const Color shirt{channel(4), channel(12), channel(20), 1};
  p.Fill(P::Circle({64, 64}, 62), {0.85f, 0.9f, 0.95f, 1});
  p.Fill(P::Box({64, 124}, {44, 26}, 20), shirt);
  p.Fill(P::Circle({64, 58}, 34), {0.96f, 0.78f, 0.62f, 1});
  p.Fill(P::Subtract(P::Circle({64, 50}, 36), P::Box({64, 74}, {40, 22})), hair);
  for (float x : {52.0f, 76.0f}) p.Fill(P::Circle({x, 62}, 4), {0.1f, 0.1f, 0.15f, 1});
  p.Fill(P::Box({64, 78}, {9, 2}, 2), {0.6f, 0.25f, 0.2f, 1});
}

void Arrow(P& p, int quarterTurns) {
  std::vector<Vector2> pts{{44, 6}, {52, 14}, {34, 32}, {52, 50}, {44, 58}, {18, 32}};  // points left
  for (Vector2& v : pts)
    for (int i = 0; i < quarterTurns; ++i) v = {64 - v.y, v.x};
  p.Fill(P::Polygon(pts), Color::white());
}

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

using Painter = std::function<Sprite(const std::string&)>;

Sprite Simple(const std::string& name, int size, const std::function<void(P&)>& draw, float border = 0) {
  P p(size, size);
  draw(p);
  return Finish(name, p, border);
}

const std::map<std::string, Painter, std::less<>>& Table() {
  static const std::map<std::string, Painter, std::less<>> table = {
      {"white",
       [](const std::string& n) {
         return Simple(n, 4, [](P& p) { p.Fill([](Vector2) { return -1.0f; }, Color::white()); });
       }},
      {"circle",
       [](const std::string& n) {
         return Simple(n, 64, [](P& p) { p.Fill(P::Circle({32, 32}, 31), Color::white()); });
       }},
      {"panel",
       [](const std::string& n) {
         return Simple(
             n, 64,
             [](P& p) {
               p.Fill(P::Box({32, 32}, {31, 31}, 14), Color::white());
             },
             20);
       }},
      {"panel/outline",
       [](const std::string& n) {
         return Simple(
             n, 64,
             [](P& p) {
               p.Fill(P::Outline(P::Box({32, 32}, {29, 29}, 12), 2), Color::white());
             },
             20);
       }},
      {"button",
       [](const std::string& n) {
         return Simple(
             n, 64,
             [](P& p) {
               p.Fill(P::Box({32, 34}, {31, 29}, 14), {0.7f, 0.7f, 0.7f, 1});
               p.Fill(P::Box({32, 30}, {31, 28}, 14), Color::white());
             },
             20);
       }},
      {"bar",
       [](const std::string& n) {
         return Simple(
             n, 32,
             [](P& p) {
               p.Fill(P::Box({16, 16}, {15, 15}, 8), Color::white());
             },
             12);
       }},
      {"coin", [](const std::string& n) { return Simple(n, 64, Coin); }},
      {"gem", [](const std::string& n) { return Simple(n, 64, Gem); }},
      {"star", [](const std::string& n) { return Simple(n, 64, [](P& p) { Star(p, true); }); }},
      {"star/empty", [](const std::string& n) { return Simple(n, 64, [](P& p) { Star(p, false); }); }},
      {"lock", [](const std::string& n) { return Simple(n, 64, Lock); }},
      {"medal/gold", [](const std::string& n) { return Simple(n, 64, [](P& p) { Medal(p, kGold); }); }},
      {"medal/silver",
       [](const std::string& n) { return Simple(n, 64, [](P& p) {
                                    Medal(p, {0.82f, 0.84f, 0.88f, 1});
                                  }); }},
      {"medal/bronze",
       [](const std::string& n) { return Simple(n, 64, [](P& p) {
                                    Medal(p, {0.8f, 0.5f, 0.25f, 1});
                                  }); }},
      {"arrow/left", [](const std::string& n) { return Simple(n, 64, [](P& p) { Arrow(p, 0); }); }},
      {"arrow/up", [](const std::string& n) { return Simple(n, 64, [](P& p) { Arrow(p, 1); }); }},
      {"arrow/right", [](const std::string& n) { return Simple(n, 64, [](P& p) { Arrow(p, 2); }); }},
      {"arrow/down", [](const std::string& n) { return Simple(n, 64, [](P& p) { Arrow(p, 3); }); }},
      {"icon/play",
       [](const std::string& n) {
         return Simple(n, 64, [](P& p) {
           p.Fill(P::Polygon({{18, 10}, {54, 32}, {18, 54}}), Color::white());
         });
       }},
      {"icon/pause",
       [](const std::string& n) {
         return Simple(n, 64, [](P& p) {
           p.Fill(P::Union(P::Box({22, 32}, {6, 22}, 2), P::Box({42, 32}, {6, 22}, 2)), Color::white());
         });
       }},
      {"icon/close",
       [](const std::string& n) {
         return Simple(n, 64, [](P& p) { p.Fill(Cross(26, 5, true), Color::white()); });
       }},
      {"icon/plus",
       [](const std::string& n) {
         return Simple(n, 64, [](P& p) { p.Fill(Cross(24, 6, false), Color::white()); });
       }},
      {"icon/check",
       [](const std::string& n) {
         return Simple(n, 64, [](P& p) {
           p.Fill(P::Polygon({{6, 34}, {14, 26}, {26, 38}, {52, 12}, {60, 20}, {26, 54}}), Color::white());
         });
       }},
      {"icon/settings", [](const std::string& n) { return Simple(n, 64, Gear); }},
      {"icon/video",
       [](const std::string& n) {
         return Simple(n, 64, [](P& p) {
           p.Fill(P::Box({26, 32}, {20, 15}, 4), Color::white());
           p.Fill(P::Polygon({{44, 32}, {60, 20}, {60, 44}}), Color::white());
         });
       }},
  };
  return table;
}

}  // namespace

Sprite Pictures::Get(std::string_view name) {
  // Pictures depend on nothing but their name, so one cache serves every world.
  static std::mutex mutex;
  static std::map<std::string, Sprite, std::less<>> cache;
  std::lock_guard lock(mutex);
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  Sprite made;
  const std::string key(name);
  if (auto painter = Table().find(name); painter != Table().end()) {
    made = painter->second(key);
  } else if (key.starts_with("portrait/") && key.size() > 9) {
    made = Simple(key, 128, [&](P& p) { Portrait(p, std::string_view(key).substr(9)); });
  } else {
    Log::Warning(Str("pictures: no picture named '", name, "'"));
    made.name = key;
  }
  cache.emplace(key, made);
  return made;
}

std::vector<std::string> Pictures::Names() {
  std::vector<std::string> names;
  for (const auto& [name, painter] : Table()) names.push_back(name);
  return names;
}

}  // namespace engine
