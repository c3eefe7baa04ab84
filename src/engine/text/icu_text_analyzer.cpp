/*
 * Converts a paragraph to UTF-16 for ICU, asks it for embedding levels and line break positions,
 * and maps both back to paragraph bytes. The ICU handles and conversion buffers are kept in Native
 * and reused, so calls on one analyzer must not overlap. When ICU fails on a paragraph, the simple
 * analyzer fills the result instead.
 */
#include "engine/text/icu_text_analyzer.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <string>

#include "engine/core/log.h"
#include "engine/text/unicode_text.h"

namespace engine {

struct IcuTextAnalyzer::Native {
  UBiDi* bidi = nullptr;
  UBreakIterator* lines = nullptr;
  std::u16string text;
  std::vector<uint32_t> byteOf;  // paragraph byte of each UTF-16 unit, and of the end
  // Closes whichever handles were opened, which also covers Create returning early.
  ~Native() {
    if (lines) ubrk_close(lines);
    if (bidi) ubidi_close(bidi);
  }
};

std::unique_ptr<IcuTextAnalyzer> IcuTextAnalyzer::Create() {
  auto native = std::make_unique<Native>();
  UErrorCode status = U_ZERO_ERROR;
  native->bidi = ubidi_open();
  native->lines = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
  if (!native->bidi || U_FAILURE(status)) {
    Log::Error(Str("text: ICU could not start (", u_errorName(status),
                   "); lines read left to right and break at spaces"));
    return nullptr;
  }
  return std::unique_ptr<IcuTextAnalyzer>(new IcuTextAnalyzer(std::move(native)));
}

IcuTextAnalyzer::IcuTextAnalyzer(std::unique_ptr<Native> native) : native_(std::move(native)) {}

IcuTextAnalyzer::~IcuTextAnalyzer() = default;

void IcuTextAnalyzer::Analyze(std::string_view paragraph, ParagraphAnalysis& out) {
  Native& n = *native_;
  n.text.clear();
  n.byteOf.clear();
  for (size_t at = 0; at < paragraph.size();) {
    const auto start = static_cast<uint32_t>(at);
    const char32_t c = DecodeUtf8(paragraph, at);
    const int32_t units = U16_LENGTH(static_cast<UChar32>(c));
    if (units == 1) {
      n.text.push_back(static_cast<char16_t>(c));
    } else {
      n.text.push_back(static_cast<char16_t>(U16_LEAD(c)));
      n.text.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
    // Both halves of a surrogate pair get the same byte. Characters of 1, 2 and 4 bytes give 0, 1,
    // 3, 3, and the end entry below adds 7.
    n.byteOf.insert(n.byteOf.end(), static_cast<size_t>(units), start);
  }
  n.byteOf.push_back(static_cast<uint32_t>(paragraph.size()));
  const auto length = static_cast<int32_t>(n.text.size());
  UErrorCode status = U_ZERO_ERROR;
  // The base direction comes from the first strongly directional character, or is left to right
  // without one. ICU keeps pointing at n.text instead of copying it, so the buffer must stay
  // unchanged until levels and breaks have been read.
  ubidi_setPara(n.bidi, n.text.data(), length, UBIDI_DEFAULT_LTR, nullptr, &status);
  const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(n.bidi, &status) : nullptr;
  if (U_SUCCESS(status)) ubrk_setText(n.lines, n.text.data(), length, &status);
  // One status runs through all the calls above, so a failure in either the bidi or the break step
  // lands here, before levels is read.
  if (U_FAILURE(status)) {
    if (!failureReported_)
      Log::Error(Str("text: ICU could not analyse a paragraph (", u_errorName(status),
                     "); it reads left to right and breaks at spaces"));
    failureReported_ = true;
    fallback_.Analyze(paragraph, out);
    return;
  }
  out.rightToLeft = (ubidi_getParaLevel(n.bidi) & 1) != 0;
  out.levels.assign(paragraph.size(), 0);
  out.breakBefore.assign(paragraph.size(), 0);
  // Every byte of a character gets its level. The first half of a surrogate pair covers an empty
  // byte range, and the second half fills all four bytes.
  for (int32_t i = 0; i < length; ++i)
    for (uint32_t b = n.byteOf[i]; b < n.byteOf[i + 1]; ++b) out.levels[b] = levels[i];
  // The iterator also reports both ends of the text. The start needs no mark, and the end would
  // index one past breakBefore.
  for (int32_t at = ubrk_first(n.lines); at != UBRK_DONE; at = ubrk_next(n.lines))
    if (at > 0 && at < length) out.breakBefore[n.byteOf[at]] = 1;
}

}  // namespace engine
