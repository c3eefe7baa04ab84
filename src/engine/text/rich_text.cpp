/*
 * Strips the known tags from a string and records spans of equal style, each remembering where its
 * bytes began in the source. Parse builds the spans in order, and the lookups rely on that order
 * to find a style or trace a plain byte back to the original text.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

// The bottom of sizes is the base size, which </size> does not pop, so sizes.back() is valid
// throughout parsing.
struct TagState {
  std::vector<float> sizes;
  int boldDepth = 0;
};

// Applies the tag at the start of `rest` and returns its length, or 0 when it is not a known tag.
size_t ReadTag(std::string_view rest, TagState& state) {
  const size_t close = rest.find('>');
  if (close == std::string_view::npos) return 0;
  const std::string_view tag = rest.substr(1, close - 1);
  if (tag == "b") {
    ++state.boldDepth;
  } else if (tag == "/b") {
    state.boldDepth = std::max(0, state.boldDepth - 1);
  } else if (tag == "/size") {
    if (state.sizes.size() > 1) state.sizes.pop_back();
  } else if (tag.starts_with("size=")) {
    std::string_view number = tag.substr(5);
    if (number.ends_with("px")) number.remove_suffix(2);
    float value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must fill the whole value, so "size=12abc" is refused before the state changes
    // and stays as text. "<size=20px>" is accepted and returns 11.
    if (error != std::errc() || end != number.data() + number.size() || value <= 0) return 0;
    state.sizes.push_back(value);
  } else {
    return 0;
  }
  return close + 1;
}

}  // namespace

RichText RichText::Parse(std::string_view source, float baseSizePx, bool markup) {
  RichText result;
  TagState state;
  state.sizes.push_back(baseSizePx);
  const auto openSpan = [&](size_t sourceAt) {
    StyledSpan span{result.plain.size(), result.plain.size(), sourceAt, state.sizes.back(),
                    state.boldDepth > 0};
    // Replaces a span that received no text, so adjacent tags as in "<b><size=20>x" leave a single
    // span. Only the last span can end up empty.
    if (!result.spans.empty() && result.spans.back().start == result.spans.back().end)
      result.spans.back() = span;
    else
      result.spans.push_back(span);
  };
  openSpan(0);
  for (size_t i = 0; i < source.size();) {
    if (markup && source[i] == '<') {
      if (size_t length = ReadTag(source.substr(i), state)) {
        i += length;
        openSpan(i);
        continue;
      }
    }
    result.plain.push_back(source[i++]);
    result.spans.back().end = result.plain.size();
  }
  return result;
}

const StyledSpan& RichText::SpanAt(size_t at) const {
  // Finds the first span ending after `at`, so a byte on a boundary belongs to the later span.
  auto it = std::upper_bound(spans.begin(), spans.end(), at,
                             [](size_t value, const StyledSpan& span) { return value < span.end; });
  return it == spans.end() ? spans.back() : *it;
}

uint32_t RichText::SourceOffset(size_t at) const {
  const StyledSpan& span = SpanAt(at);
  // "a<b>b</b>" has the plain text "ab"; byte 1 lies in the span with start 1 and sourceStart 4,
  // so it maps to 4.
  return static_cast<uint32_t>(span.sourceStart + (at - span.start));
}

}  // namespace engine
