/*
 * Checks text layout from source string to placed glyphs, mostly by running the FreeType shaper on
 * installed fonts and comparing the glyphs, lines and sizes it returns. A glyph carries the byte
 * offset of its source character, its cluster, and many tests use those offsets to follow reading
 * order, line breaks and skipped tags. Within a line glyphs come back from left to right, so
 * right-to-left text shows falling offsets. The tests on missing fonts point the shaper at a
 * temporary folder instead, and the last two look at the atlas that holds the glyph pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/text/dummy_text_shaper.h"
#include "engine/text/free_type_text_shaper.h"
#include "engine/text/glyph_atlas.h"

using engine::FreeTypeTextShaper;
using engine::LogCapture;
using engine::PlacedGlyph;
using engine::TextAlign;
using engine::TextLayout;
using engine::TextStyle;

namespace {

// Keeps the order of layout.glyphs, which is the order on screen, so a reordered line shows up as
// offsets that do not rise.
std::vector<uint32_t> Clusters(const TextLayout& layout) {
  std::vector<uint32_t> clusters;
  for (const PlacedGlyph& g : layout.glyphs) clusters.push_back(g.cluster);
  return clusters;
}

// A font folder holding only the given system font files, in their usual places.
class FontFolder {
 public:
  // Must run inside a test, because the folder is named after the test that is running; that also
  // keeps two tests with different names out of each other's folder. A font missing from
  // /usr/share/fonts makes copy_file throw, which fails the test at this point.
  explicit FontFolder(std::vector<std::string> files) {
    root_ = std::filesystem::temp_directory_path() /
            (std::string("brawler-fonts-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left. copy_file refuses to overwrite, and a stray
    // font would break a test that counts on its absence.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    for (const std::string& file : files) {
      std::filesystem::create_directories((root_ / file).parent_path());
      std::filesystem::copy_file(std::filesystem::path("/usr/share/fonts") / file, root_ / file);
    }
  }
  // Deletes the copied fonts, so a shaper reading from this folder is best declared after it and
  // thereby destroyed first.
  ~FontFolder() { std::filesystem::remove_all(root_); }
  std::string path() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

TEST(TextShaping, ArabicJoinsItsLettersAndRunsRightToLeft) {
  FreeTypeTextShaper shaper;
  const std::string word = "مرحبا";  // five letters, two bytes each
  const TextLayout layout = shaper.Layout(word, {});
  // Guards the per-glyph checks below: one glyph per letter, with no ligature merging two of them.
  ASSERT_EQ(layout.glyphs.size(), 5u);
  EXPECT_EQ(Clusters(layout), (std::vector<uint32_t>{8, 6, 4, 2, 0})) << "first letter at the right";
  for (size_t i = 1; i < layout.glyphs.size(); ++i)
    EXPECT_GT(layout.glyphs[i].rect.x, layout.glyphs[i - 1].rect.x);
  for (const PlacedGlyph& g : layout.glyphs) {
    // Shapes the two bytes of one letter by themselves to learn its isolated glyph. In the word
    // every letter joins a neighbour (initial, final, initial, medial, final in reading order), so
    // none may keep that glyph id.
    const TextLayout alone = shaper.Layout(word.substr(g.cluster, 2), {});
    ASSERT_EQ(alone.glyphs.size(), 1u);
    EXPECT_NE(alone.glyphs[0].glyphId, g.glyphId)
        << "letter at byte " << g.cluster << " keeps its isolated form";
  }
}

TEST(TextShaping, MixedLinesShowRunsInVisualOrder) {
  FreeTypeTextShaper shaper;
  struct Case {
    std::string text;
    std::vector<uint32_t> clusters;  // expected left to right, spaces left out
  };
  // Offsets count UTF-8 bytes: an Arabic letter takes two, a digit, space or Latin letter one. In
  // the first case the letters start at 0, 2 and 4, the digits at 7 and 8, and the last word at
  // 10, 12 and 14. Read from the left that gives 14 12 10, then 7 8, then 4 2 0.
  const Case cases[] = {
      // Arabic line with a number: words right to left, digits left to right.
      {"عدد 12 كتب", {14, 12, 10, 7, 8, 4, 2, 0}},
      // Latin line with an Arabic word: the Arabic letters reversed in place.
      {"ab سلم cd", {0, 1, 7, 5, 3, 10, 11}},
      // A percentage in an Arabic line: the digits read left to right, and the sign after them in
      // reading order stands at their left, as Arabic writes it.
      {"خصم 50% اليوم", {19, 17, 15, 13, 11, 9, 7, 8, 4, 2, 0}},
      // A number and a Latin word after it in an Arabic line: each reads left to right, and they
      // follow each other right to left.
      {"اربح 250 coins", {13, 14, 15, 16, 17, 9, 10, 11, 6, 4, 2, 0}},
      // A line that starts with a number still reads right to left: the mark ends up at the left.
      {"12 ضربة!", {11, 9, 7, 5, 3, 0, 1}},
  };
  for (const Case& c : cases) {
    const TextLayout layout = shaper.Layout(c.text, {});
    std::vector<uint32_t> visible;
    // A space has no picture and so no atlas page, which is how it drops out of the comparison.
    for (const PlacedGlyph& g : layout.glyphs)
      if (g.atlas) visible.push_back(g.cluster);
    EXPECT_EQ(visible, c.clusters) << c.text;
  }
}

TEST(TextShaping, ThaiMarksStackAboveTheirBase) {
  FreeTypeTextShaper shaper;
  const TextLayout layout = shaper.Layout("ที่", {});  // consonant, vowel above, tone mark
  ASSERT_EQ(layout.glyphs.size(), 3u);
  std::vector<PlacedGlyph> byHeight = layout.glyphs;
  // Screen y grows downwards, so the largest y is the lowest glyph. Sorting by height frees the
  // test from the order in which the shaper returns the marks.
  std::sort(byHeight.begin(), byHeight.end(), [](auto& a, auto& b) { return a.rect.y > b.rect.y; });
  const PlacedGlyph &base = byHeight[0], &vowel = byHeight[1], &tone = byHeight[2];
  // The bottom of a mark may reach at most one pixel below the top of what it sits on, which
  // leaves room for rounding.
  EXPECT_LE(vowel.rect.yMax(), base.rect.y + 1) << "vowel sits on the consonant";
  EXPECT_LE(tone.rect.yMax(), vowel.rect.y + 1) << "tone mark sits on the vowel";
  // The three characters form one unit of text, so both marks report the consonant's byte 0 and
  // not their own offsets 3 and 6. Sideways they only have to overlap the consonant.
  for (const PlacedGlyph* mark : {&vowel, &tone}) {
    EXPECT_EQ(mark->cluster, 0u);
    EXPECT_GT(mark->rect.xMax(), base.rect.x);
    EXPECT_LT(mark->rect.x, base.rect.xMax());
  }
  EXPECT_LT(layout.size.x, base.rect.width * 1.5f) << "marks take no width of their own";
}

TEST(TextShaping, EachScriptFallsBackToAFontThatHasIt) {
  FreeTypeTextShaper shaper;
  struct Case {
    const char* text;
    const char* language;
    const char* file;
    const char* family;
  };
  // Han characters are shared between Chinese and Japanese, so the text alone cannot settle the
  // family and the language decides: the same word gets the SC family without a language and the
  // JP family with "ja". Kana and Hangul settle it by themselves, as the Korean word under "en"
  // shows. The CJK rows share one .ttc file that holds several families, so the path is not enough
  // and the family is compared too.
  const Case cases[] = {
      {"日本語", "", "NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
      {"日本語", "ja", "NotoSansCJK-Regular.ttc", "Noto Sans CJK JP"},
      {"國語", "zh-TW", "NotoSansCJK-Regular.ttc", "Noto Sans CJK TC"},
      {"中文", "zh-CN", "NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
      {"ひらがな", "", "NotoSansCJK-Regular.ttc", "Noto Sans CJK JP"},
      {"한국어", "en", "NotoSansCJK-Regular.ttc", "Noto Sans CJK KR"},
      {"مرحبا", "ar", "NotoSansArabic-Regular.ttf", "Noto Sans Arabic"},
      {"สวัสดี", "th", "NotoSansThai-Regular.ttf", "Noto Sans Thai"},
      {"Привет", "ru", "NotoSans-Regular.ttf", "Noto Sans"},
      {"Źdźbło", "pl", "NotoSans-Regular.ttf", "Noto Sans"},
      {"İğne", "tr", "NotoSans-Regular.ttf", "Noto Sans"},
  };
  for (const Case& c : cases) {
    // The language stays set on the shaper, so each case has to set its own, the empty one
    // included, or it would inherit the one before.
    shaper.SetLanguage(c.language);
    const engine::FontChoice font = shaper.FontFor(c.text);
    EXPECT_TRUE(font.path.ends_with(c.file)) << c.text << " drawn with " << font.path;
    EXPECT_EQ(font.family, c.family) << c.text;
    const TextLayout layout = shaper.Layout(c.text, {});
    for (const PlacedGlyph& g : layout.glyphs) {
      // Glyph 0 is the box a font draws for a character it lacks, so a non-zero id means that the
      // chosen font really covers the text.
      EXPECT_NE(g.glyphId, 0u) << c.text << " has a missing glyph";
      EXPECT_TRUE(g.atlas) << c.text;
    }
  }
}

TEST(TextShaping, HanInALatinLineTakesTheCjkFont) {
  FreeTypeTextShaper shaper;
  const TextLayout layout = shaper.Layout("Level 日本", {});
  // Five letters, one space and two Han characters make eight glyphs; index 7 is the last Han
  // character and index 0 the L.
  ASSERT_EQ(layout.glyphs.size(), 8u);
  for (const PlacedGlyph& g : layout.glyphs) EXPECT_NE(g.glyphId, 0u);
  EXPECT_GT(layout.glyphs[7].rect.width, layout.glyphs[0].rect.width) << "full-width Han glyph";
}

TEST(TextLayoutReport, CountsTheCharactersNoFontHas) {
  FreeTypeTextShaper shaper;
  struct Case {
    const char* text;
    int missing;
  };
  const Case cases[] = {
      {"Hello", 0}, {"مرحبا 12", 0}, {"สวัสดีครับ", 0}, {"日本語 한국어", 0},
      {"a\U00013000b", 1},  // Egyptian hieroglyphs are in none of the game's fonts
      {"\U00013000 \U00013001", 2},
  };
  // Characters are counted, not bytes: a hieroglyph takes four bytes and counts once. In the last
  // case the space between two of them is not missing, so the result is 2.
  for (const Case& c : cases) EXPECT_EQ(shaper.Layout(c.text, {}).missingGlyphs, c.missing) << c.text;
}

TEST(TextLayoutReport, LinesTellTheirGlyphsAndDirection) {
  FreeTypeTextShaper shaper;
  const TextLayout layout = shaper.Layout("abc\nمرحبا", {});
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FALSE(layout.lines[0].rightToLeft);
  EXPECT_TRUE(layout.lines[1].rightToLeft);
  // endGlyph is one past the line's last glyph, and the line break makes no glyph. The ranges
  // therefore meet without a gap: 0 to 3 for the Latin line, 3 to 8 for the five Arabic letters.
  EXPECT_EQ(layout.lines[0].firstGlyph, 0u);
  EXPECT_EQ(layout.lines[0].endGlyph, 3u);
  EXPECT_EQ(layout.lines[1].firstGlyph, 3u);
  EXPECT_EQ(layout.lines[1].endGlyph, layout.glyphs.size());
  for (size_t g = 0; g < layout.glyphs.size(); ++g) EXPECT_EQ(layout.glyphs[g].rightToLeft, g >= 3) << g;
  // The dummy shaper has to fill in the same line ranges, as code that walks lines may be handed
  // either shaper.
  const TextLayout dummy = engine::DummyTextShaper().Layout("ab\ncd", {});
  ASSERT_EQ(dummy.lines.size(), 2u);
  EXPECT_EQ(dummy.lines[1].firstGlyph, 2u);
  EXPECT_EQ(dummy.lines[1].endGlyph, 4u);
}

TEST(TextFonts, AMissingFontFallsBackToTheNextWithOneLogLine) {
  // Capturing starts before the shaper exists, so the message is caught whether it is logged at
  // construction or at the first layout.
  LogCapture log;
  FontFolder folder({"truetype/dejavu/DejaVuSans.ttf"});
  FreeTypeTextShaper shaper(folder.path());
  const TextLayout first = shaper.Layout("Hello", {});
  // A second layout and a font query give the shaper two more chances to repeat the message; the
  // count below must still be 1.
  shaper.Layout("again", {});
  EXPECT_EQ(shaper.FontFor("H").family, "DejaVu Sans");
  ASSERT_EQ(first.glyphs.size(), 5u);
  EXPECT_TRUE(first.glyphs[0].atlas);
  EXPECT_EQ(log.Count("NotoSans-Regular.ttf"), 1);
}

TEST(TextFonts, WithoutAnyFontTextIsMeasuredLikeTheDummyWithOneError) {
  LogCapture log;
  FontFolder folder({});
  FreeTypeTextShaper shaper(folder.path());
  TextStyle style;
  // Two Latin and two Cyrillic letters around a line break: four glyphs on two lines. Without a
  // font the glyphs keep their places and sizes but carry no picture, so callers can still measure
  // text.
  const TextLayout layout = shaper.Layout("ab\nцд", style);
  shaper.Layout("again", style);
  const TextLayout dummy = engine::DummyTextShaper().Layout("ab\nцд", style);
  EXPECT_EQ(layout.glyphs.size(), 4u);
  EXPECT_EQ(layout.lineCount, 2);
  EXPECT_EQ(layout.size, dummy.size);
  EXPECT_EQ(layout.missingGlyphs, 4) << "no font has any of them";
  for (const PlacedGlyph& g : layout.glyphs) EXPECT_FALSE(g.atlas);
  int errors = 0;
  // The comparison adds 1 for an error and 0 for any other level; the second layout above must not
  // add another.
  for (const auto& line : log.lines()) errors += line.level == engine::LogLevel::Error;
  EXPECT_EQ(errors, 1);
}

TEST(TextLayoutLines, WrapAtSpacesAndBetweenCjkCharacters) {
  FreeTypeTextShaper shaper;
  TextStyle style;
  // The width is measured from the same font instead of being written down, with two pixels to
  // spare. "alpha beta" just fits and "gamma" has to move to the next line.
  style.wrapWidth = shaper.Layout("alpha beta", style).size.x + 2;
  const TextLayout words = shaper.Layout("alpha beta gamma", style);
  EXPECT_EQ(words.lineCount, 2);
  for (const PlacedGlyph& g : words.glyphs) {
    EXPECT_LE(g.rect.xMax(), style.wrapWidth);
    // A glyph belongs to the first line when its top lies above one line height.
    const bool firstLine = g.rect.y < style.sizePx * style.lineSpacing;
    // "alpha beta" covers bytes 0 to 9. The space at byte 10, where the line breaks, must not
    // leave a glyph on the first line.
    EXPECT_EQ(firstLine, g.cluster < 10) << "glyph of byte " << g.cluster;
  }

  // A Han or kana character is as wide as the text size, so 3.5 sizes hold three of them and nine
  // characters fill exactly three lines.
  style.wrapWidth = style.sizePx * 3.5f;
  const TextLayout han = shaper.Layout("日本語の文字列です", style);  // nine characters, no spaces
  EXPECT_EQ(han.lineCount, 3);
  for (const PlacedGlyph& g : han.glyphs) EXPECT_LE(g.rect.xMax(), style.wrapWidth);
  EXPECT_FLOAT_EQ(han.size.y, 3 * style.sizePx * style.lineSpacing);
}

// The bytes each line of a layout starts at, in the source text.
std::vector<uint32_t> LineStarts(const TextLayout& layout) {
  std::vector<uint32_t> starts;
  for (const engine::LaidOutLine& line : layout.lines) {
    // The lowest offset is taken, not the first glyph's, because in a right-to-left line the first
    // glyph is the last character. A line without glyphs yields UINT32_MAX.
    uint32_t first = UINT32_MAX;
    for (size_t g = line.firstGlyph; g < line.endGlyph; ++g) first = std::min(first, layout.glyphs[g].cluster);
    starts.push_back(first);
  }
  return starts;
}

TEST(TextLayoutLines, ThaiWrapsBetweenWordsThoughItHasNoSpaces) {
  FreeTypeTextShaper shaper;
  // "hello" "welcome" "to" "the game", three bytes a character, no spaces between the words.
  const std::string text = "สวัสดีครับยินดีต้อนรับสู่เกม";
  const std::vector<uint32_t> wordStarts = {0, 18, 30, 45, 66, 75};
  TextStyle style;
  // Different widths push the breaks to different places, so a lucky break at one width cannot
  // hide one inside a word at another.
  for (float wrap : {70.0f, 100.0f, 140.0f}) {
    style.wrapWidth = wrap;
    const TextLayout layout = shaper.Layout(text, style);
    // With one line only byte 0 would be checked, which is always a word start.
    EXPECT_GE(layout.lineCount, 2) << wrap;
    for (uint32_t start : LineStarts(layout))
      EXPECT_NE(std::find(wordStarts.begin(), wordStarts.end(), start), wordStarts.end())
          << "a line starts inside a word, at byte " << start << " (wrap " << wrap << ")";
  }
}

TEST(TextLayoutLines, CjkPunctuationNeverStartsALine) {
  FreeTypeTextShaper shaper;
  TextStyle style;
  style.wrapWidth = style.sizePx * 3.5f;  // three characters a line
  const std::string text = "日本語。文字列、です";  // the full stop would start the second line
  // At three bytes a character the full stop is at byte 9 and the comma at byte 21. How the layout
  // keeps them off the line start is left open; only the first byte of each line matters.
  for (uint32_t start : LineStarts(shaper.Layout(text, style)))
    EXPECT_TRUE(start != 9 && start != 21) << "line starts with punctuation at byte " << start;
}

TEST(TextLayoutLines, WithoutIcuLinesReadLeftToRightAndBreakAtSpaces) {
  // The second argument swaps the text analyzer, the part that decides direction and line breaks,
  // while the fonts stay real.
  FreeTypeTextShaper shaper("/usr/share/fonts", std::make_unique<engine::SimpleTextAnalyzer>());
  TextStyle style;
  style.wrapWidth = shaper.Layout("alpha beta", style).size.x + 2;
  const TextLayout words = shaper.Layout("alpha beta gamma", style);
  // "gamma" starts at byte 11, so the space at byte 10 does not open the second line.
  EXPECT_EQ(LineStarts(words), (std::vector<uint32_t>{0, 11}));
  const TextLayout arabic = shaper.Layout("ab سلم", {});
  ASSERT_EQ(arabic.lines.size(), 1u);
  EXPECT_FALSE(arabic.lines[0].rightToLeft);
  const std::vector<uint32_t> clusters = Clusters(arabic);
  // Offsets that only rise mean the Arabic letters stay in source order, from left to right.
  EXPECT_TRUE(std::is_sorted(clusters.begin(), clusters.end())) << "no reordering";
}

TEST(TextLayoutLines, AlignLinesInTheWrapBoxAndKeepHardBreaks) {
  FreeTypeTextShaper shaper;
  TextStyle style;
  // Has to be measured before the wrap width is set; afterwards size.x reports the box and no
  // longer the text.
  const float shortWidth = shaper.Layout("ab", style).size.x;  // unwrapped: the box is the line
  style.wrapWidth = 400;
  EXPECT_FLOAT_EQ(shaper.Layout("ab", style).size.x, 400) << "wrapped: the box is the wrap width";
  struct Case {
    TextAlign align;
    float expectedLeft;
  };
  // The short line leaves 400 minus its own width free. Left alignment puts none of that before
  // the line, centring half and right alignment all of it.
  for (const Case& c : {Case{TextAlign::Left, 0}, Case{TextAlign::Center, (400 - shortWidth) / 2},
                        Case{TextAlign::Right, 400 - shortWidth}}) {
    style.align = c.align;
    const TextLayout layout = shaper.Layout("a long first line\nab", style);
    ASSERT_EQ(layout.lineCount, 2);
    const PlacedGlyph& last = layout.glyphs.back();
    // The second line is "ab", so the last glyph but one is its "a", the line's left end.
    const PlacedGlyph& beforeLast = layout.glyphs[layout.glyphs.size() - 2];
    // The rect is that of the letter's picture, which need not begin exactly at the line's edge,
    // hence the three pixels of tolerance.
    EXPECT_NEAR(beforeLast.rect.x, c.expectedLeft, 3.0f);
    EXPECT_GT(last.rect.y, style.sizePx) << "second line below the first";
  }
}

TEST(TextLayoutLines, RichTextTagsSetSizeAndWeightAndAreNotDrawn) {
  FreeTypeTextShaper shaper;
  const std::string source = "H<b>H</b> <size=48>H</size><i>";
  const TextLayout layout = shaper.Layout(source, {});
  ASSERT_EQ(layout.glyphs.size(), 7u) << "three letters, a space and the unknown tag's three characters";
  // Offsets refer to the source with its tags: the second H is at 4 behind "<b>", the space at 9
  // and the third H at 19 behind "<size=48>". The unknown "<i>" stays as plain text at 27, 28 and
  // 29.
  EXPECT_EQ(Clusters(layout), (std::vector<uint32_t>{0, 4, 9, 19, 27, 28, 29}));
  const engine::Rect regular = layout.glyphs[0].rect, bold = layout.glyphs[1].rect,
                     big = layout.glyphs[3].rect;
  EXPECT_GT(bold.width, regular.width);
  // The ratio of 2 rests on a default text size of half of 48; changing that default changes this
  // number.
  EXPECT_NEAR(big.height / regular.height, 2.0f, 0.2f);
  EXPECT_FLOAT_EQ(layout.size.y, 48 * 1.2f) << "the line is as tall as its largest text";
  TextStyle plain;
  // With tags switched off, all eight characters of the string are drawn.
  plain.richText = false;
  EXPECT_EQ(shaper.Layout("<b>x</b>", plain).glyphs.size(), 8u);
}

TEST(TextAtlas, CachesGlyphsAndBumpsTheVersionOnlyForNewOnes) {
  FreeTypeTextShaper shaper;
  const TextLayout first = shaper.Layout("Ab", {});
  const engine::ImageRef page = first.glyphs[0].atlas;
  ASSERT_TRUE(page);
  // The version tells users of the page that its pixels changed, so it must rise when a glyph is
  // added and stay put when cached ones are reused.
  const uint64_t version = page->version;
  const size_t cached = shaper.atlas().glyphCount();
  const TextLayout again = shaper.Layout("bA", {});
  EXPECT_EQ(page->version, version);
  EXPECT_EQ(shaper.atlas().glyphCount(), cached);
  // The letters are swapped in the second text, so its glyph 1 is the same "A" as glyph 0 of the
  // first and must point at the same part of the page.
  EXPECT_EQ(again.glyphs[1].uv, first.glyphs[0].uv);
  shaper.Layout("Ab", {.sizePx = 30});
  EXPECT_GT(page->version, version) << "another size is another picture";

  const PlacedGlyph& a = first.glyphs[0];
  int covered = 0;
  for (int y = 0; y < static_cast<int>(a.rect.height); ++y)
    for (int x = 0; x < static_cast<int>(a.rect.width); ++x) {
      // uv is a fraction of the page, so multiplying by the page size gives the pixel where the
      // letter starts.
      const engine::Color c = page->GetPixel(static_cast<int>(a.uv.x * page->width) + x,
                                             static_cast<int>(a.uv.y * page->height) + y);
      // Glyph pixels are white even where they are transparent; the shape is in the alpha alone,
      // which lets a quad's colour tint the text.
      EXPECT_EQ(c.r, 1.0f);
      covered += c.a > 0.5f;
    }
  EXPECT_GT(covered, 20) << "the letter's pixels are in its part of the atlas";
}

TEST(TextAtlas, PacksGlyphsWithoutOverlapAcrossPages) {
  engine::FontSet fonts("/usr/share/fonts");
  // A page of 64 by 64 pixels is too small for sixty glyph ids at size 20, which forces the atlas
  // to open more pages.
  engine::GlyphAtlas atlas(64);
  engine::FontFace* face =
      fonts.FaceFor(U'A', engine::ScriptGroup::Latin, engine::CjkRegion::Japanese, false);
  ASSERT_TRUE(face);
  struct Placed {
    const void* page;
    int x, y, w, h;
  };
  std::vector<Placed> placed;
  for (uint32_t glyph = 30; glyph < 90; ++glyph) {
    const engine::AtlasGlyph& g = atlas.Get(*face, glyph, 20);
    // A glyph with nothing to draw gets no page and takes no room.
    if (!g.page) continue;
    // Turns uv back into whole pixels. Adding 0.5 rounds to the nearest, as plain truncation could
    // land one pixel short.
    placed.push_back({g.page.get(), static_cast<int>(g.uv.x * 64 + 0.5f),
                      static_cast<int>(g.uv.y * 64 + 0.5f), g.width, g.height});
  }
  EXPECT_GT(atlas.pageCount(), 1);
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_LE(placed[i].x + placed[i].w, 64);
    EXPECT_LE(placed[i].y + placed[i].h, 64);
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const Placed &a = placed[i], &b = placed[j];
      // Two glyphs are apart when they are on different pages or when one ends before the other
      // begins on either axis. Touching edges pass: a glyph at x 0 with width 10 and one at x 10
      // do not overlap.
      const bool apart =
          a.page != b.page || a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      EXPECT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
    }
  }
}

}  // namespace
