#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"

namespace engine {

// The interface's pictures, drawn by the program on first use and kept: "white", "circle",
// "panel", "panel/outline", "button", "bar", "coin", "gem", "star", "star/empty", "lock",
// "medal/gold", "medal/silver", "medal/bronze", "portrait/<hero name>", "arrow/left", "arrow/right",
// "arrow/up", "arrow/down", "icon/play", "icon/pause", "icon/close", "icon/check", "icon/plus",
// "icon/settings", "icon/video". White pictures take their colour from the image tint.
class Pictures {
 public:
  // The picture with that name; an unknown name gives an empty sprite and is logged once.
  static Sprite Get(std::string_view name);
  // Every fixed name (portraits take any hero name after "portrait/").
  static std::vector<std::string> Names();
};

}  // namespace engine
