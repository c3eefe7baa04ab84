/*
 * Decides which #include lines and test links break the layering of the source tree. CheckIncludes
 * finds a file's layer from its path, has ReadIncludes list its includes and puts each through the
 * rules for every file, then through those of its layer. CheckLink judges the library a test links
 * by the same layers. Nothing here opens a file: callers pass in the texts and get back
 * violations, which Format turns into printable lines.
 */
#include "layering/layering_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace layering {

namespace {

// A text shorter than the prefix needs no check of its own, since substr stops at the end and the
// comparison fails. An empty prefix matches everything.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// "engine/core/log.h" gives "engine"; a name without a slash gives an empty view, which
// LayerOfInclude takes for Other. The result points into name and must not outlive it.
std::string_view FirstFolder(std::string_view name) {
  const size_t slash = name.find('/');
  return slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash);
}

// The headers of the C++ standard library, C++20, with the C headers it carries.
const std::set<std::string_view>& StandardHeaders() {
  // Static because the views kept in the set point into this text. Names are parted by exactly one
  // space: a second one would add an empty name.
  static constexpr std::string_view kNames =
      "algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono "
      "cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine "
      "csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque "
      "exception execution filesystem format forward_list fstream functional future initializer_list "
      "iomanip ios iosfwd iostream istream iterator latch limits list locale map memory memory_resource "
      "mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator "
      "semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf "
      "string string_view syncstream system_error thread tuple type_traits typeindex typeinfo "
      "unordered_map unordered_set utility valarray variant vector version";
  static const std::set<std::string_view> headers = [] {
    std::set<std::string_view> names;
    for (size_t at = 0; at < kNames.size();) {
      // No space follows the last name, so find returns npos; the min turns that into the end of
      // the text, and the next start lies past it and ends the loop.
      const size_t end = std::min(kNames.find(' ', at), kNames.size());
      names.insert(kNames.substr(at, end - at));
      at = end + 1;
    }
    return names;
  }();
  return headers;
}

struct ThirdParty {
  std::string_view library;
  bool driver;                               // used by drivers alone, not by engine libraries
  // Places a library does not fill stay empty, and a search has to skip them.
  std::array<std::string_view, 6> prefixes;  // a header belongs to the library when its name starts so
};

// The libraries behind the drivers, and the engine's navigation over Recast/Detour.
constexpr std::array<ThirdParty, 9> kThirdParty = {{
    {"SDL2 (the window, input, audio and desktop drivers)", true, {"SDL", "SDL2/"}},
    {"Bullet (engine_physics_bullet)",
     true,
     {"btBullet", "bullet/", "BulletCollision/", "BulletDynamics/", "LinearMath/"}},
    {"libepoxy (engine_render_gl)", true, {"epoxy/"}},
    {"EGL and OpenGL (engine_render_gl)", true, {"EGL/", "GL/", "GLES"}},
    {"FreeType (engine_text_freetype)", true, {"ft2build.h", "freetype/", "freetype2/"}},
    {"HarfBuzz (engine_text_freetype)", true, {"hb.h", "hb-", "harfbuzz/"}},
    {"libcurl (engine_net_curl)", true, {"curl/"}},
    {"SQLite (engine_store_sqlite)", true, {"sqlite3"}},
    {"Recast/Detour (engine_nav)", false, {"Recast", "Detour", "recastnavigation/"}},
}};

// The first entry with a matching prefix wins, so "SDL" covers both SDL.h and SDL_image.h. Without
// the test for empty prefixes the first entry with an unfilled place would claim every name. The
// pointer stays valid, as the table is constant.
const ThirdParty* ThirdPartyLibrary(std::string_view name) {
  for (const ThirdParty& library : kThirdParty)
    for (std::string_view prefix : library.prefixes)
      if (!prefix.empty() && StartsWith(name, prefix)) return &library;
  return nullptr;
}

std::string Quoted(const Include& include) {
  return include.angled ? "<" + include.name + ">" : "\"" + include.name + "\"";
}

// Such names would mislead LayerOfInclude, which looks at the first folder alone:
// "combat/../app/x.h" would pass as a game header.
bool OutsideTheRoots(const Include& include) {
  return !include.angled &&
         (StartsWith(include.name, "../") || include.name.find("/../") != std::string::npos ||
          StartsWith(include.name, "src/"));
}

// The parser of the data files stays inside engine/core, behind the one strict reader of them all.
bool DataParserOutsideCore(std::string_view path, const Include& include) {
  // Files of tests/, bench/ and tools/ may include the parser; the rule binds src/ alone.
  return include.angled && StartsWith(include.name, "nlohmann/") && StartsWith(path, "src/") &&
         !StartsWith(path, "src/engine/core/");
}

void CheckEngine(std::string_view path, const Include& include, const Build& build,
                 std::vector<std::string>& problems) {
  if (include.angled) {
    const ThirdParty* library = ThirdPartyLibrary(include.name);
    // The keys of driverFiles are relative to src/, so "src/engine/a.cpp" is looked up as
    // "engine/a.cpp". Cutting the prefix off unchecked works because only files of the engine
    // layer get here. A listed file may include any driver library, and other angled headers pass.
    if (library && library->driver &&
        !build.driverFiles.count(std::string(path.substr(std::string_view("src/").size()))))
      problems.push_back("an engine library includes " + Quoted(include) + " of " +
                         std::string(library->library) + ": only a driver uses its third-party library");
    return;
  }
  // Stricter than the game's rule: a quoted name without a folder is of layer Other and is
  // reported as well.
  if (LayerOfInclude(include.name) == Layer::Engine) return;
  problems.push_back("the engine includes " + std::string(LayerName(LayerOfInclude(include.name))) + " " +
                     Quoted(include) + ": the engine includes engine headers only");
}

void CheckGame(const Include& include, const Build& build, std::vector<std::string>& problems) {
  if (include.angled) {
    // Every angled header that is not in the standard list is a problem; the library table only
    // chooses the message.
    if (StandardHeaders().count(include.name)) return;
    if (const ThirdParty* library = ThirdPartyLibrary(include.name))
      problems.push_back("the game includes " + Quoted(include) + " of " + std::string(library->library) +
                         ": the game reaches drivers through engine interfaces");
    else
      problems.push_back("the game includes " + Quoted(include) +
                         ", not a standard header: third-party headers belong to the engine and the app");
    return;
  }
  // Has to come before the layer test: a driver header under engine/ counts as engine there and
  // would pass.
  if (auto driver = build.driverFiles.find(include.name); driver != build.driverFiles.end()) {
    problems.push_back("the game includes " + Quoted(include) + " of the driver " + driver->second +
                       ": only the app picks drivers");
    return;
  }
  const Layer reached = LayerOfInclude(include.name);
  // Headers of layer Other are let through here.
  if (reached == Layer::App || reached == Layer::Tools)
    problems.push_back("the game includes " + std::string(LayerName(reached)) + " " + Quoted(include));
}

void CheckEngineTest(const Include& include, std::vector<std::string>& problems) {
  // Angled headers are not judged, so an engine test may include a third-party library directly.
  if (include.angled) return;
  const Layer reached = LayerOfInclude(include.name);
  if (reached == Layer::Game || reached == Layer::App || reached == Layer::Tools)
    problems.push_back("an engine test includes " + std::string(LayerName(reached)) + " " + Quoted(include) +
                       ": engine tests build their scenes from engine objects");
}

}  // namespace

// The longer prefixes come first: with "src/" tested before "src/engine/", engine files would
// count as the game. Paths must be relative to the source root and use forward slashes.
Layer LayerOfFile(std::string_view path) {
  if (StartsWith(path, "src/engine/")) return Layer::Engine;
  if (StartsWith(path, "src/app/")) return Layer::App;
  if (StartsWith(path, "src/")) return Layer::Game;
  if (StartsWith(path, "tools/")) return Layer::Tools;
  if (StartsWith(path, "tests/engine/")) return Layer::EngineTests;
  if (StartsWith(path, "tests/")) return Layer::Tests;
  if (StartsWith(path, "bench/")) return Layer::Bench;
  return Layer::Other;
}

// Include names start at an include root, not at the source root, so they need their own table of
// first folders; a folder not named here gives Other.
Layer LayerOfInclude(std::string_view name) {
  const std::string_view folder = FirstFolder(name);
  if (folder == "engine") return Layer::Engine;
  if (folder == "core" || folder == "combat" || folder == "content" || folder == "screens" ||
      folder == "garage")
    return Layer::Game;
  if (folder == "app") return Layer::App;
  if (folder == "playtest" || folder == "layering") return Layer::Tools;
  if (folder == "support") return Layer::Tests;
  return Layer::Other;
}

std::string_view LayerName(Layer layer) {
  switch (layer) {
    case Layer::Engine:
      return "the engine";
    case Layer::Game:
      return "the game";
    case Layer::App:
      return "the app";
    case Layer::Tools:
      return "the tools";
    case Layer::EngineTests:
      return "the engine tests";
    case Layer::Tests:
      return "the tests";
    case Layer::Bench:
      return "the benchmarks";
    case Layer::Other:
      // Leaves the switch for the return below, which also covers a value outside the enum.
      break;
  }
  return "a header from outside the layers";
}

// Works line by line without preprocessing, so an include inside a block comment or a disabled #if
// still counts, while one behind // does not.
std::vector<Include> ReadIncludes(std::string_view text) {
  std::vector<Include> includes;
  int line = 0;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string_view rest = text.substr(at, end - at);
    // Counted before any of the skips below, so the reported numbers stay true to the file.
    ++line;
    at = end + 1;
    auto skipBlanks = [&rest] {
      while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    };
    skipBlanks();
    if (rest.empty() || rest.front() != '#') continue;
    rest.remove_prefix(1);
    skipBlanks();
    // This also lets "include_next" through, but the "_" left over then fails the test for an
    // opening mark.
    if (!StartsWith(rest, "include")) continue;
    rest.remove_prefix(7);
    skipBlanks();
    if (rest.empty() || (rest.front() != '"' && rest.front() != '<')) continue;  // a macro: not read
    const char close = rest.front() == '"' ? '"' : '>';
    // The search starts after the opening mark, because a quote closes with the same character. In
    // "core/a.h" with its quotes the closing one is at 9, which leaves the 8 characters from 1.
    const size_t last = rest.find(close, 1);
    if (last == std::string_view::npos) continue;
    includes.push_back({line, std::string(rest.substr(1, last - 1)), close == '>'});
  }
  return includes;
}

std::vector<Violation> CheckIncludes(std::string_view path, std::string_view text, const Build& build) {
  std::vector<Violation> violations;
  const Layer layer = LayerOfFile(path);
  for (const Include& include : ReadIncludes(text)) {
    std::vector<std::string> problems;
    // The chain reports an include under one rule at most. Files of the app, the tools, the
    // benchmarks and the other tests meet only the first two rules.
    if (OutsideTheRoots(include))
      problems.push_back("the include " + Quoted(include) + " reaches past the include roots");
    else if (DataParserOutsideCore(path, include))
      problems.push_back(Quoted(include) +
                         " outside engine/core: data files are read through "
                         "engine/core/data_reader.h");
    else if (layer == Layer::Engine)
      CheckEngine(path, include, build, problems);
    else if (layer == Layer::Game)
      CheckGame(include, build, problems);
    else if (layer == Layer::EngineTests)
      CheckEngineTest(include, problems);
    for (std::string& problem : problems)
      violations.push_back({std::string(path), include.line, std::move(problem)});
  }
  return violations;
}

std::vector<Violation> CheckLink(const TestLink& link, std::string_view cmakeText) {
  // The slash is needed because LayerOfFile compares prefixes that end in one: "tests/engine"
  // alone would count as an ordinary test.
  if (LayerOfFile(link.testFolder + "/") != Layer::EngineTests) return {};
  const Layer reached = LayerOfFile(link.libraryFolder + "/");
  if (reached != Layer::Game && reached != Layer::App && reached != Layer::Tools) return {};
  const std::string call = "brawler_test(" + link.test;
  size_t declared = cmakeText.find(call);
  // For a test named "nav", a hit on "brawler_test(nav_mesh" is followed by "_" and not by white
  // space, so the search moves on. A hit at the very end of the text is accepted.
  while (declared != std::string_view::npos && declared + call.size() < cmakeText.size() &&
         !std::isspace(static_cast<unsigned char>(cmakeText[declared + call.size()])))
    declared = cmakeText.find(call, declared + 1);  // another test whose name starts the same
  int line = 1;
  if (declared != std::string_view::npos)
    line += static_cast<int>(
        std::count(cmakeText.begin(), cmakeText.begin() + static_cast<long>(declared), '\n'));
  return {{link.testFolder + "/CMakeLists.txt", line,
           "the engine test " + link.test + " links " + std::string(LayerName(reached)) + " (" +
               link.library + "): engine tests link the engine alone"}};
}

std::string Format(const Violation& violation) {
  return violation.file + ":" + std::to_string(violation.line) + ": " + violation.message;
}

}  // namespace layering
