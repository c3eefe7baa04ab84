#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/picture_painter.h"
#include "engine/ui/sprite.h"

namespace engine {

// Drawn pictures by name, painted on first use and kept for the world's life. The interface's own
// pictures are always there: "white", "circle", "panel", "panel/outline", "button", "bar", "star",
// "star/empty", "lock", "arrow/left", "arrow/right", "arrow/up", "arrow/down", "icon/play",
// "icon/pause", "icon/close", "icon/check", "icon/plus", "icon/settings", "icon/video". White
// pictures take their colour from the image tint. The game registers its own pictures at boot, by
// name or by a name prefix. A world service; the static calls use the current world.
class Pictures {
 public:
  // Draws a picture on a square painter.
  using Paint = std::function<void(PicturePainter& painter)>;
  // Draws the picture named by a prefix and the rest of the name.
  using PaintNamed = std::function<void(PicturePainter& painter, std::string_view rest)>;

  // The picture with that name; an unknown name gives an empty sprite and is logged once.
  static Sprite Get(std::string_view name);
  // Every name registered as a whole (not the prefixes).
  static std::vector<std::string> Names();

  // Adds (or replaces, painting it afresh) the picture of that name: size pixels square, with a
  // border of that many pixels kept unstretched when drawn sliced.
  static void Register(std::string name, int size, Paint paint, float border = 0);
  // Adds the pictures whose names start with prefix followed by at least one more character; a
  // whole name registered with Register wins over a prefix.
  static void RegisterPrefix(std::string prefix, int size, PaintNamed paint);

  // Holds the interface's own pictures; the world makes one on first use.
  Pictures();

 private:
  struct Painter {
    int size = 64;
    float border = 0;
    PaintNamed paint;
  };

  static Pictures& Current();
  Sprite Make(const std::string& name) const;

  std::map<std::string, Painter, std::less<>> named_;
  std::map<std::string, Painter, std::less<>> prefixed_;
  std::map<std::string, Sprite, std::less<>> painted_;
};

}  // namespace engine
