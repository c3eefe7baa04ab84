#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/text/unicode_text.h"

namespace engine {

// Which font file and face a glyph comes from.
struct FontChoice {
  std::string path;
  int faceIndex = 0;
  std::string family;
};

// One glyph as the shaper placed it, in font units.
struct ShapedGlyph {
  uint32_t glyphId = 0;
  uint32_t cluster = 0;  // byte offset in the shaped paragraph
  float advance = 0, xOffset = 0, yOffset = 0;
};

// A glyph's coverage picture at one pixel size.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // from the pen position to the picture's left edge, and up to its top edge
  std::vector<uint8_t> coverage;
};

// One face of a font file, shaped with HarfBuzz and rasterised with FreeType.
class FontFace {
 public:
  struct Native;
  FontFace(int id, FontChoice choice, std::unique_ptr<Native> native);
  ~FontFace();

  int id() const { return id_; }
  const FontChoice& choice() const { return choice_; }
  float unitsPerEm() const;
  bool HasChar(char32_t c) const;
  // Shapes bytes [start, start + length) of paragraph, using the rest as context; glyphs come out
  // in visual order (right to left runs reversed), clusters are byte offsets into paragraph.
  void Shape(std::string_view paragraph, size_t start, size_t length, bool rightToLeft,
             std::vector<ShapedGlyph>& out) const;
  // Rasterises a glyph at a pixel size; false when FreeType cannot.
  bool Render(uint32_t glyphId, int pixelSize, GlyphBitmap& out);

 private:
  int id_;
  FontChoice choice_;
  std::unique_ptr<Native> native_;
};

// The fonts of every script, found under a font folder, with fallback from one font to the next.
class FontSet {
 public:
  // Looks for fonts under fontRoot (Debian keeps them under /usr/share/fonts).
  explicit FontSet(std::string fontRoot);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // True when not a single font of any script could be opened.
  bool empty();
  // The face to draw c with: the first of the group's fonts that has it, else any font that has it,
  // else the group's first font; nullptr when there is no font at all.
  FontFace* FaceFor(char32_t c, ScriptGroup group, CjkRegion region, bool bold);

 private:
  struct Library;
  const std::vector<FontFace*>& Chain(ScriptGroup group, CjkRegion region, bool bold);
  FontFace* Open(const std::string& file, CjkRegion region);
  std::string Resolve(const std::string& file);

  std::string root_;
  std::unique_ptr<Library> library_;
  std::map<std::string, std::string> foundFiles_;
  bool indexed_ = false;
  std::map<std::tuple<std::string, int>, std::unique_ptr<FontFace>> faces_;
  std::map<std::string, bool> missingReported_;
  std::map<std::tuple<ScriptGroup, CjkRegion, bool>, std::vector<FontFace*>> chains_;
};

}  // namespace engine
