#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line that reached the log.
struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine log: plain text lines to stderr, or to a capture installed by tests.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);
  // Lines of Info level are not printed unless verbose (errors and warnings always are).
  static void SetVerbose(bool verbose);
};

namespace detail {

// Appends a value's text as a stream would write it. Texts and whole numbers, most of what data paths
// and log lines join, skip the stream: setting one up costs more than the joining.
template <class T>
void AppendText(std::string& out, const T& value) {
  if constexpr (std::is_convertible_v<const T&, const char*>) {
    if (const char* text = value) out += text;  // a null text adds nothing
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out += std::string_view(value);
  } else if constexpr (std::is_same_v<T, char>) {
    out += value;
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, signed char> &&
                       !std::is_same_v<T, unsigned char>) {
    out += std::to_string(value);
  } else {
    std::ostringstream stream;
    stream << value;
    out += stream.str();
  }
}

}  // namespace detail

// Joins the text forms of its arguments, for building log lines.
template <class... Args>
std::string Str(const Args&... args) {
  std::string out;
  (detail::AppendText(out, args), ...);
  return out;
}

// While alive, collects every log line instead of printing it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  // True when some line contains the given text.
  bool Contains(std::string_view text) const;
  // Number of lines containing the given text.
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
  LogCapture* previous_;
};

}  // namespace engine
