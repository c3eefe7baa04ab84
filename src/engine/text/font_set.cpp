/*
 * Loads font files with FreeType and HarfBuzz, picks a face for a character, shapes runs into
 * glyphs and draws glyphs as gray bitmaps. FaceFor searches the chains of the script groups; Chain
 * builds each one on first use from FilesOf through Open, and Open locates the file with Resolve
 * and keeps one face per path and index. faces_ owns the faces while chains_ holds plain pointers
 * to them, so a face must not be dropped while a chain exists. A font that cannot be found or read
 * only shortens its chain.
 */
#include "engine/text/font_set.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <filesystem>

#include "engine/core/log.h"

namespace engine {

// Two handles to the same file: hbFont shapes and ftFace draws. pixelSize is the size last set on
// ftFace, 0 before the first Render.
struct FontFace::Native {
  FT_Face ftFace = nullptr;
  hb_font_t* hbFont = nullptr;
  int pixelSize = 0;
  ~Native() {
    if (hbFont) hb_font_destroy(hbFont);
    if (ftFace) FT_Done_Face(ftFace);
  }
};

// A null ft marks a failed start; FontSet::Open then returns null for each file, which leaves
// every chain empty.
struct FontSet::Library {
  FT_Library ft = nullptr;
  Library() {
    if (FT_Init_FreeType(&ft) != 0) {
      ft = nullptr;
      Log::Error("text: FreeType could not start");
    }
  }
  ~Library() {
    if (ft) FT_Done_FreeType(ft);
  }
};

namespace {

struct FontFile {
  const char* regular;
  const char* bold;
};

// Fonts of each script group, best first; paths are relative to the font folder.
const std::vector<FontFile>& FilesOf(ScriptGroup group) {
  static const std::vector<FontFile> latin = {
      {"truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSans-Bold.ttf"},
      {"truetype/dejavu/DejaVuSans.ttf", "truetype/dejavu/DejaVuSans-Bold.ttf"}};
  static const std::vector<FontFile> arabic = {
      {"truetype/noto/NotoSansArabic-Regular.ttf", "truetype/noto/NotoSansArabic-Bold.ttf"},
      {"truetype/noto/NotoNaskhArabic-Regular.ttf", "truetype/noto/NotoNaskhArabic-Bold.ttf"}};
  static const std::vector<FontFile> thai = {
      {"truetype/noto/NotoSansThai-Regular.ttf", "truetype/noto/NotoSansThai-Bold.ttf"},
      {"truetype/noto/NotoSerifThai-Regular.ttf", "truetype/noto/NotoSerifThai-Bold.ttf"}};
  static const std::vector<FontFile> cjk = {
      {"opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc"},
      {"opentype/noto/NotoSerifCJK-Regular.ttc", "opentype/noto/NotoSerifCJK-Bold.ttc"}};
  switch (group) {
    case ScriptGroup::Arabic:
      return arabic;
    case ScriptGroup::Thai:
      return thai;
    case ScriptGroup::Cjk:
      return cjk;
    default:
      return latin;
  }
}

// The leading space makes the suffix match a whole last word, as in "Noto Sans CJK JP".
const char* RegionSuffix(CjkRegion region) {
  switch (region) {
    case CjkRegion::Japanese:
      return " JP";
    case CjkRegion::Korean:
      return " KR";
    case CjkRegion::TraditionalChinese:
      return " TC";
    default:
      return " SC";
  }
}

// The face of a font collection whose family is the region's proportional face; 0 when none is.
int FaceIndexForRegion(FT_Library library, const std::string& path, CjkRegion region) {
  FT_Face probe = nullptr;
  // Index -1 loads no usable face and only reports how many the file holds.
  if (FT_New_Face(library, path.c_str(), -1, &probe) != 0) return 0;
  const long count = probe->num_faces;
  FT_Done_Face(probe);
  const std::string suffix = RegionSuffix(region);
  for (long i = 0; i < count; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), i, &face) != 0) continue;
    const std::string family = face->family_name ? face->family_name : "";
    FT_Done_Face(face);
    if (family.ends_with(suffix) && family.find("Mono") == std::string::npos) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

FontFace::FontFace(int id, FontChoice choice, std::unique_ptr<Native> native)
    : id_(id), choice_(std::move(choice)), native_(std::move(native)) {}

FontFace::~FontFace() = default;

// Shape's advances and offsets are in these units: with 1000 per em, an advance of 500 at 20
// pixels is 10 pixels.
float FontFace::unitsPerEm() const {
  return static_cast<float>(hb_face_get_upem(hb_font_get_face(native_->hbFont)));
}

bool FontFace::HasChar(char32_t c) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(native_->hbFont, c, &glyph) && glyph != 0;
}

void FontFace::Shape(std::string_view paragraph, size_t start, size_t length, bool rightToLeft,
                     std::vector<ShapedGlyph>& out) const {
  hb_buffer_t* buffer = hb_buffer_create();
  // The whole paragraph goes in, with start and length in bytes, so that letters at the edges of
  // the run can join with their neighbours outside it, as Arabic needs. Cluster values are
  // therefore byte offsets into the paragraph, not into the run.
  hb_buffer_add_utf8(buffer, paragraph.data(), static_cast<int>(paragraph.size()),
                     static_cast<unsigned>(start), static_cast<int>(length));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Fills in only what is still unset, here script and language, so the direction set above
  // stands.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(native_->hbFont, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  for (unsigned i = 0; i < count; ++i)
    out.push_back({info[i].codepoint, info[i].cluster, static_cast<float>(pos[i].x_advance),
                   static_cast<float>(pos[i].x_offset), static_cast<float>(pos[i].y_offset)});
  hb_buffer_destroy(buffer);
}

bool FontFace::Render(uint32_t glyphId, int pixelSize, GlyphBitmap& out) {
  FT_Face face = native_->ftFace;
  if (native_->pixelSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    native_->pixelSize = pixelSize;
  }
  if (FT_Load_Glyph(face, glyphId, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  // Rows in the source are pitch bytes apart, which can exceed width, while coverage is packed:
  // with width 5 and pitch 8, row 1 is read from byte 8 and stored at 5.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.coverage[static_cast<size_t>(y) * out.width + x] = bitmap.buffer[y * bitmap.pitch + x];
  return true;
}

FontSet::FontSet(std::string fontRoot) : root_(std::move(fontRoot)), library_(std::make_unique<Library>()) {}

// Frees the faces before library_ is destroyed, as FT_Done_Face needs a live library; the chains
// go first because they point at the faces.
FontSet::~FontSet() {
  chains_.clear();
  faces_.clear();
}

bool FontSet::empty() {
  for (ScriptGroup group : {ScriptGroup::Latin, ScriptGroup::Arabic, ScriptGroup::Thai, ScriptGroup::Cjk})
    if (!Chain(group, CjkRegion::SimplifiedChinese, false).empty()) return false;
  return true;
}

// Tries the group's own chain, then the other groups. When no face has c, the result is the first
// face of the group's chain or, if that is empty, of the Latin one, and null when both are empty.
FontFace* FontSet::FaceFor(char32_t c, ScriptGroup group, CjkRegion region, bool bold) {
  // This reference is held while later Chain calls insert, so chains_ must be a container whose
  // inserts leave its elements in place.
  const auto& preferred = Chain(group, region, bold);
  for (FontFace* face : preferred)
    if (face->HasChar(c)) return face;
  for (ScriptGroup other : {ScriptGroup::Latin, ScriptGroup::Cjk, ScriptGroup::Arabic, ScriptGroup::Thai}) {
    if (other == group || (group == ScriptGroup::Common && other == ScriptGroup::Latin)) continue;
    for (FontFace* face : Chain(other, region, bold))
      if (face->HasChar(c)) return face;
  }
  if (!preferred.empty()) return preferred.front();
  const auto& latin = Chain(ScriptGroup::Latin, region, bold);
  return latin.empty() ? nullptr : latin.front();
}

const std::vector<FontFace*>& FontSet::Chain(ScriptGroup group, CjkRegion region, bool bold) {
  if (group == ScriptGroup::Common) group = ScriptGroup::Latin;
  if (group != ScriptGroup::Cjk) region = CjkRegion::SimplifiedChinese;
  auto key = std::make_tuple(group, region, bold);
  auto it = chains_.find(key);
  if (it != chains_.end()) return it->second;
  std::vector<FontFace*> chain;
  for (const FontFile& file : FilesOf(group)) {
    // A missing bold file falls back to the regular one of the same family, which keeps the order
    // of preference.
    FontFace* face = bold ? Open(file.bold, region) : nullptr;
    if (!face) face = Open(file.regular, region);
    if (face) chain.push_back(face);
  }
  return chains_.emplace(key, std::move(chain)).first->second;
}

std::string FontSet::Resolve(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path direct = fs::path(root_) / file;
  if (fs::is_regular_file(direct, error)) return direct.string();
  // The tree is walked once at most, and files added afterwards are found only through their
  // direct path.
  if (!indexed_) {
    indexed_ = true;
    for (auto entry = fs::recursive_directory_iterator(root_, error); !error && entry != fs::end(entry);
         entry.increment(error))
      if (entry->is_regular_file(error))
        foundFiles_.emplace(entry->path().filename().string(), entry->path());
  }
  auto found = foundFiles_.find(fs::path(file).filename().string());
  return found == foundFiles_.end() ? std::string() : found->second;
}

FontFace* FontSet::Open(const std::string& file, CjkRegion region) {
  if (!library_->ft) return nullptr;
  const std::string path = Resolve(file);
  if (path.empty()) {
    if (!missingReported_[file])
      Log::Warning(Str("text: font ", file, " not found under ", root_, ", using the next font"));
    missingReported_[file] = true;
    return nullptr;
  }
  const int index = path.ends_with(".ttc") ? FaceIndexForRegion(library_->ft, path, region) : 0;
  // Regions that resolve to the same index share one face, such as index 0 when a collection has
  // no face for either.
  auto key = std::make_tuple(path, index);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
  auto native = std::make_unique<FontFace::Native>();
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob || FT_New_Face(library_->ft, path.c_str(), index, &native->ftFace) != 0) {
    if (blob) hb_blob_destroy(blob);
    native->ftFace = nullptr;
    Log::Warning(Str("text: font ", path, " could not be read, using the next font"));
    missingReported_[file] = true;
    return nullptr;
  }
  hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index));
  native->hbFont = hb_font_create(hbFace);
  // hbFont holds its own reference to the face, and the face to the blob, so the local ones are
  // released here.
  hb_face_destroy(hbFace);
  hb_blob_destroy(blob);
  FontChoice choice{path, index, native->ftFace->family_name ? native->ftFace->family_name : ""};
  // Faces are added but not removed until the destructor, so the current count is a new id: 0, 1,
  // 2 and so on.
  auto face =
      std::make_unique<FontFace>(static_cast<int>(faces_.size()), std::move(choice), std::move(native));
  return faces_.emplace(key, std::move(face)).first->second.get();
}

}  // namespace engine
