/*
 * Decodes UTF-8 one code point at a time and sorts code points into script groups by fixed ranges.
 * The tests hold no state, and DecodeUtf8 keeps its place only in the caller's index, so a loop
 * can decode and classify in turn.
 */
#include "engine/text/unicode_text.h"

namespace engine {

// The index must be below text.size(), since the lead byte is read unchecked. Each path moves it
// forward by at least one byte, so a decoding loop ends.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  int extra = lead < 0x80           ? 0
              : (lead >> 5) == 0x6  ? 1
              : (lead >> 4) == 0xE  ? 2
              : (lead >> 3) == 0x1E ? 3
                                    : -1;
  if (extra < 0 || at + extra >= text.size()) {
    ++at;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte. For E3 81 82 that is 3, and the loop below builds
  // 0x3042 from it.
  char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const uint8_t next = byte(at + i);
    if ((next & 0xC0) != 0x80) {
      // Skips just the lead byte, so a character that starts at the unexpected byte is still
      // decoded next.
      ++at;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  at += extra + 1;
  return c;
}

namespace {

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool IsLatinLetter(char32_t c) {
  return In(c, U'A', U'Z') || In(c, U'a', U'z') || (In(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) ||
         In(c, 0x370, 0x3FF) || In(c, 0x400, 0x52F) || In(c, 0x1E00, 0x1FFF);
}

bool IsHan(char32_t c) {
  return In(c, 0x2E80, 0x2FDF) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) ||
         In(c, 0x20000, 0x3134F);
}

}  // namespace

bool IsKana(char32_t c) { return In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F); }

bool IsHangul(char32_t c) {
  return In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xA960, 0xA97F) || In(c, 0xAC00, 0xD7FF);
}

ScriptGroup ScriptGroupOf(char32_t c) {
  if (IsLatinLetter(c)) return ScriptGroup::Latin;
  // The Arabic comma, semicolon, question mark and digits lie inside these ranges but count as
  // Common.
  if (In(c, 0x600, 0x6FF) || In(c, 0x750, 0x77F) || In(c, 0x8A0, 0x8FF) || In(c, 0xFB50, 0xFDFF) ||
      In(c, 0xFE70, 0xFEFF))
    return c == 0x60C || c == 0x61B || c == 0x61F || In(c, 0x660, 0x669) ? ScriptGroup::Common
                                                                         : ScriptGroup::Arabic;
  if (In(c, 0xE00, 0xE7F)) return ScriptGroup::Thai;
  if (IsHan(c) || IsKana(c) || IsHangul(c)) return ScriptGroup::Cjk;
  return ScriptGroup::Common;
}

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || In(c, 0x2000, 0x200A); }

}  // namespace engine
