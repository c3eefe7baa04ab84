/*
 * Sends log lines to the innermost live LogCapture, or to stderr when there is none.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {
LogCapture* g_capture = nullptr;
bool g_verbose = true;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  // Tested before verbosity, so a capture also receives Info lines that would not be printed.
  if (g_capture) {
    g_capture->lines_.push_back({level, std::string(text)});
    return;
  }
  if (level == LogLevel::Info && !g_verbose) return;
  // The explicit length is needed because a string_view may lack a terminating zero.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetVerbose(bool verbose) { g_verbose = verbose; }

// Captures nest through previous_, so they must be destroyed in reverse order of creation.
LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// A line containing the text twice counts once.
int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
