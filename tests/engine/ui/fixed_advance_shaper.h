#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/text_shaper.h"

namespace testing_support {

// Lays text out in fixed cells: each byte half the size wide and the size high, lines broken at
// newlines and at the wrap width and aligned in the box, as the real shaper does. Every glyph shares
// one atlas so it draws.
class FixedAdvanceShaper : public engine::TextShaper {
 public:
  engine::TextStyle lastStyle;
  int layouts = 0;

  engine::TextLayout Layout(std::string_view utf8, const engine::TextStyle& style) override {
    ++layouts;
    lastStyle = style;
    engine::TextLayout out;
    const float advance = style.sizePx * 0.5f, lineHeight = style.sizePx * style.lineSpacing;
    float x = 0, widest = 0;
    int line = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
      if (utf8[i] == '\n' || (style.wrapWidth > 0 && x + advance > style.wrapWidth + 1e-3f)) {
        ++line;
        x = 0;
        if (utf8[i] == '\n') continue;
      }
      out.glyphs.push_back(
          {{x, line * lineHeight, advance, style.sizePx}, atlas_, {0, 0, 1, 1}, 0, static_cast<uint32_t>(i)});
      x += advance;
      widest = std::max(widest, x);
    }
    out.lineCount = line + 1;
    const float box = style.wrapWidth > 0 ? style.wrapWidth : widest;
    std::vector<float> lineWidths(static_cast<size_t>(out.lineCount), 0.0f);
    for (const auto& g : out.glyphs) {
      float& w = lineWidths[static_cast<size_t>(g.rect.y / lineHeight + 0.5f)];
      w = std::max(w, g.rect.xMax());
    }
    for (auto& g : out.glyphs) {
      const float spare = box - lineWidths[static_cast<size_t>(g.rect.y / lineHeight + 0.5f)];
      if (style.align == engine::TextAlign::Center) g.rect.x += spare * 0.5f;
      if (style.align == engine::TextAlign::Right) g.rect.x += spare;
    }
    out.size = {box, out.lineCount * lineHeight};
    return out;
  }

 private:
  engine::ImageRef atlas_ = std::make_shared<const engine::Image>(1, 1, engine::Color::white());
};

}  // namespace testing_support
