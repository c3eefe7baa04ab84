/*
 * Lays text out in pixels through the shaper, keeps the result, and emits a quad per glyph in the
 * element's own units. Draw lays out again only when the text, the style or the shaper has
 * changed.
 */
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.sizePx == b.sizePx && a.wrapWidth == b.wrapWidth && a.align == b.align &&
         a.richText == b.richText && a.lineSpacing == b.lineSpacing;
}

// Anchors count in rows of three: 5 is column 2, row 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

TextStyle UiText::StyleFor(const GraphicDrawContext& context) const {
  const float scale = context.pixelScale();
  TextStyle style;
  style.sizePx = fontSize * scale;
  style.wrapWidth = wrap ? context.rect.width * scale : 0;
  style.align = Column(alignment) == 0   ? TextAlign::Left
                : Column(alignment) == 1 ? TextAlign::Center
                                         : TextAlign::Right;
  style.richText = richText;
  style.lineSpacing = lineSpacing;
  return style;
}

void UiText::Draw(const GraphicDrawContext& context) {
  if (!context.shaper || text_.empty()) return;
  const float scale = context.pixelScale();
  // The scale is a divisor below, so zero must stop here.
  if (scale <= 0) return;
  const TextStyle style = StyleFor(context);
  // Colours are not compared, because they are applied to the quads and need no new layout.
  if (laidBy_ != context.shaper || laidText_ != text_ || !SameStyle(laidStyle_, style)) {
    layout_ = context.shaper->Layout(text_, style);
    laidText_ = text_;
    laidStyle_ = style;
    laidBy_ = context.shaper;
  }
  const Rect r = context.rect;
  const float boxW = layout_.size.x / scale, boxH = layout_.size.y / scale;
  // Column 0, 1 or 2 takes none, half or all of the spare width: text 80 wide in a rect of 200
  // starts at 0, 60 or 120.
  const float left = r.x + (r.width - boxW) * 0.5f * static_cast<float>(Column(alignment));
  const float top = r.yMax() - (r.height - boxH) * 0.5f * static_cast<float>(Row(alignment));
  auto emit = [&](Vector2 offset, Color c) {
    for (const PlacedGlyph& g : layout_.glyphs) {
      if (!g.atlas) continue;
      // The layout's y runs down from the top, so a glyph's yMax is its lower edge here.
      const Rect local{left + g.rect.x / scale + offset.x, top - g.rect.yMax() / scale + offset.y,
                       g.rect.width / scale, g.rect.height / scale};
      DrawQuad2D quad;
      quad.color = c;
      quad.image = g.atlas;
      quad.uv = g.uv;
      context.AddQuad(local, quad);
    }
  };
  if (outlineColor.a > 0) {
    Color oc = outlineColor;
    // Multiplied by the text's alpha, so the outline fades with the text.
    oc.a *= drawnColor().a;
    const float w = outlineWidth;
    // Four diagonal copies form the outline; they go first so that the text covers them.
    for (Vector2 o : {Vector2{-w, -w}, Vector2{w, -w}, Vector2{-w, w}, Vector2{w, w}}) emit(o, oc);
  }
  emit({}, drawnColor());
}

}  // namespace engine
