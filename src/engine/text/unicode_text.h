#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The font families a code point is drawn with; Common marks spaces, digits and punctuation.
enum class ScriptGroup : uint8_t { Common, Latin, Arabic, Thai, Cjk };

// Which CJK region's glyph forms a text needs.
enum class CjkRegion : uint8_t { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

// Reads the code point starting at byte `at` and moves `at` past it; bad bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& at);

ScriptGroup ScriptGroupOf(char32_t c);
// Spaces a line may break after, and that are dropped at the end of a line.
bool IsBreakingSpace(char32_t c);
bool IsKana(char32_t c);
bool IsHangul(char32_t c);

}  // namespace engine
