#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

// Where a file or a quoted include belongs. The game is every folder of src/ but engine/ and app/.
enum class Layer { Engine, Game, App, Tools, EngineTests, Tests, Bench, Other };

// One #include line: its line number from 1, the name between the quotes or brackets, and which.
struct Include {
  int line = 0;
  std::string name;
  bool angled = false;
};

// A broken rule, reported as "file:line: message".
struct Violation {
  std::string file;
  int line = 0;
  std::string message;
};

// A project library a test program links, directly or through others, and the folder declaring it.
struct TestLink {
  std::string test;        // the test program
  std::string testFolder;  // its folder, from the source root ("tests/engine/render")
  std::string library;     // the library it links
  std::string libraryFolder;
};

// What the build says of the tree: every file of every driver, by its name from src/.
struct Build {
  std::map<std::string, std::string> driverFiles;  // "engine/physics/bullet_physics_world.h" -> driver
};

// The layer of a file of the tree, by its path from the source root ("src/combat/hero/x.cpp").
Layer LayerOfFile(std::string_view path);
// The layer a quoted include reaches, by its first folder ("combat/..." is the game).
Layer LayerOfInclude(std::string_view name);
std::string_view LayerName(Layer layer);

// The #include lines of a source text.
std::vector<Include> ReadIncludes(std::string_view text);

// The rules for one file's includes:
//  - no include reaches past the include roots ("../", "src/");
//  - the engine includes only the engine, and only a driver's files the driver's third-party headers;
//  - the game includes no driver header, no app or tool header, and of angled headers only the
//    standard library's (third-party headers belong to the engine and the app);
//  - an engine test includes no game, app or tool header;
//  - nothing in src/ but engine/core includes the data files' parser (nlohmann-json).
std::vector<Violation> CheckIncludes(std::string_view path, std::string_view text, const Build& build);

// An engine test links no library of the game, the app or the tools. `cmakeText` is the test's
// CMakeLists.txt, to name the line that declares it.
std::vector<Violation> CheckLink(const TestLink& link, std::string_view cmakeText);

std::string Format(const Violation& violation);

}  // namespace layering
