/*
 * Pins the include and link rules of the layering checker with small source texts and link
 * records. Include cases go mostly through Problems, which runs CheckIncludes against the driver
 * table from TheBuild and formats what it finds; link cases build a TestLink and hand it to
 * CheckLink. The allowed and refused cases sit in tables, while separate checks pin the line
 * numbers and the wording of the messages.
 */
#include "layering/layering_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using layering::Build;
using layering::CheckIncludes;
using layering::CheckLink;
using layering::Format;

namespace {

// The driver table the include checks run against. Keys are written as an include names the file,
// without the leading src/, and the value is the library a message names as the driver. A case
// that relies on this table to recognise another driver file needs a row here.
Build TheBuild() {
  Build build;
  build.driverFiles["engine/physics/bullet_physics_world.h"] = "engine_physics_bullet";
  build.driverFiles["engine/input/sdl_input.h"] = "engine_input_sdl";
  build.driverFiles["engine/input/sdl_input.cpp"] = "engine_input_sdl";
  return build;
}

// The problems found in a file of the given path holding `text`, formatted as the check prints them.
std::vector<std::string> Problems(const std::string& path, const std::string& text) {
  std::vector<std::string> out;
  // An empty result means that the check accepts every include in the text.
  for (const auto& v : CheckIncludes(path, text, TheBuild())) out.push_back(Format(v));
  return out;
}

TEST(LayeringIncludes, AreReadWithTheirLinesAndSkipMacrosAndStrayText) {
  const auto includes = layering::ReadIncludes(
      "// #include \"core/commented.h\"\n#include \"engine/core/world.h\"\n\n  #  include <vector>\n"
      "#include FT_FREETYPE_H\nint x;  // #include \"x.h\"\n#include \"combat/hero/player_combat.h\"");
  // An assertion, because the checks below index the vector and must not run on a shorter one.
  ASSERT_EQ(includes.size(), 3u);
  EXPECT_EQ(includes[0].line, 2);
  EXPECT_EQ(includes[0].name, "engine/core/world.h");
  EXPECT_FALSE(includes[0].angled);
  EXPECT_EQ(includes[1].line, 4);
  EXPECT_EQ(includes[1].name, "vector");
  EXPECT_TRUE(includes[1].angled);
  EXPECT_EQ(includes[2].line, 7);
}

TEST(LayeringIncludes, KeepEachLayerToWhatItMayUse) {
  struct Case {
    // The path alone tells the check which layer the file is in, and the include carries its own
    // quotes or angle brackets, as these decide how it is read.
    const char* path;
    const char* include;
    bool allowed;
  };
  // Many rows work in contrast. SDL is allowed in sdl_input.cpp, which the driver table lists, but
  // not in input.cpp beside it; the JSON library is allowed in data_value.cpp and its test, but
  // not in the loaders or the app. The game may use engine/physics/physics.h but not the Bullet
  // header, which the app, the bench and a combat test may. The last two rows refuse game headers
  // reached through a src path.
  const Case cases[] = {
      {"src/engine/ui/button.cpp", "\"engine/core/world.h\"", true},
      {"src/engine/ui/button.cpp", "<SDL.h>", false},
      {"src/engine/input/sdl_input.cpp", "<SDL.h>", true},
      {"src/engine/input/input.cpp", "<SDL.h>", false},
      {"src/engine/store/settings.cpp", "<sqlite3.h>", false},
      {"src/engine/nav/nav_mesh.cpp", "<Recast.h>", true},
      {"src/engine/core/data_value.cpp", "<nlohmann/json.hpp>", true},
      {"src/engine/anim/animator_controller_loader.cpp", "<nlohmann/json.hpp>", false},
      {"src/engine/i18n/translations.cpp", "<nlohmann/json_fwd.hpp>", false},
      {"src/app/services.cpp", "<nlohmann/json.hpp>", false},
      {"tests/engine/core/data_value_test.cpp", "<nlohmann/json.hpp>", true},
      {"src/engine/ui/button.cpp", "\"core/flow/game_manager.h\"", false},
      {"src/engine/ui/button.cpp", "\"app/game.h\"", false},
      {"src/engine/ui/button.cpp", "\"playtest/run_trace.h\"", false},
      {"src/engine/ui/button.cpp", "\"support/test_world.h\"", false},
      {"src/combat/hero/player_combat.cpp", "\"engine/physics/physics.h\"", true},
      {"src/combat/hero/player_combat.cpp", "\"engine/nav/nav_mesh_agent.h\"", true},
      {"src/combat/hero/player_combat.cpp", "<vector>", true},
      {"src/combat/hero/player_combat.cpp", "\"engine/physics/bullet_physics_world.h\"", false},
      {"src/core/flow/level_load.cpp", "<SDL.h>", false},
      {"src/core/flow/level_load.cpp", "<SDL2/SDL_events.h>", false},
      {"src/content/scenes/level_scene.cpp", "<btBulletDynamicsCommon.h>", false},
      {"src/content/scenes/level_scene.cpp", "<recastnavigation/Recast.h>", false},
      {"src/garage/store_type.h", "<sqlite3.h>", false},
      {"src/screens/win_screen.cpp", "<curl/curl.h>", false},
      {"src/core/flow/level_load.cpp", "<nlohmann/json.hpp>", false},
      {"src/core/flow/level_load.cpp", "<unistd.h>", false},
      {"src/core/flow/level_load.cpp", "\"app/services.h\"", false},
      {"src/app/services.cpp", "\"engine/physics/bullet_physics_world.h\"", true},
      {"tests/engine/render/gl_renderer_test.cpp", "\"engine/render/gl_renderer.h\"", true},
      {"tests/engine/render/gl_renderer_test.cpp", "\"support/test_world.h\"", true},
      {"tests/engine/render/gl_renderer_test.cpp", "\"content/sandbox/sandbox_scene.h\"", false},
      {"tests/engine/physics/bodies_test.cpp", "\"combat/arena.h\"", false},
      {"tests/engine/os/os_test.cpp", "\"app/command_line.h\"", false},
      {"tests/combat/arena.cpp", "\"engine/physics/bullet_physics_world.h\"", true},
      {"bench/combat_bench.cpp", "\"engine/physics/bullet_physics_world.h\"", true},
      {"tools/playtest/playtest_runner.cpp", "\"app/game.h\"", true},
      {"tests/combat/arena.cpp", "\"../../src/combat/hero/player_combat.h\"", false},
      {"bench/combat_bench.cpp", "\"src/combat/hero/player_combat.h\"", false},
  };
  for (const Case& c : cases) {
    // Each row becomes a file of one line, so its include is the only possible source of a
    // problem.
    const auto problems = Problems(c.path, std::string("#include ") + c.include + "\n");
    // Only whether there is a problem is compared here; the wording is pinned by the next test. A
    // failing row does not stop the others, and the streamed text tells which one it was.
    EXPECT_EQ(problems.empty(), c.allowed) << c.path << " including " << c.include;
  }
}

TEST(LayeringIncludes, NameTheFileTheLineAndTheRuleBroken) {
  using testing::StartsWith;
  const auto game = Problems("src/combat/units/hit_box.cpp",
                             "#include \"combat/units/hit_box.h\"\n\n#include <SDL.h>\n"
                             "#include \"engine/input/sdl_input.h\"\n");
  ASSERT_EQ(game.size(), 2u);
  // Matching only the start leaves the rest of the message free to change.
  EXPECT_THAT(game[0], StartsWith("src/combat/units/hit_box.cpp:3: the game includes <SDL.h> of SDL2"));
  EXPECT_THAT(game[1], StartsWith("src/combat/units/hit_box.cpp:4: the game includes "
                                  "\"engine/input/sdl_input.h\" of the driver engine_input_sdl"));
  const auto engine =
      Problems("src/engine/ui/button.cpp", "#include \"engine/ui/button.h\"\n#include \"core/x.h\"\n");
  ASSERT_EQ(engine.size(), 1u);
  EXPECT_THAT(engine[0], StartsWith("src/engine/ui/button.cpp:2: the engine includes the game \"core/x.h\""));
}

TEST(LayeringLinks, KeepEngineTestsOffTheGameTheAppAndTheTools) {
  struct Case {
    const char* testFolder;
    const char* libraryFolder;
    bool allowed;
  };
  // The engine test folder may link from src/engine and from tests, but not from src itself, the
  // content, the app or the tools. The last two rows show that other test folders may link what it
  // may not.
  const Case cases[] = {
      {"tests/engine/render", "src/engine/render", true},
      {"tests/engine/render", "tests", true},
      {"tests/engine/render", "src", false},
      {"tests/engine/render", "src/content", false},
      {"tests/engine/render", "src/app", false},
      {"tests/engine/render", "tools/playtest", false},
      {"tests/combat", "src", true},
      {"tests/app", "tools/playtest", true},
  };
  for (const Case& c : cases) {
    // The names stay the same in every row, so the folders alone decide. The CMake text can be
    // empty because no line number is checked here.
    const layering::TestLink link{"some_tests", c.testFolder, "some_library", c.libraryFolder};
    EXPECT_EQ(CheckLink(link, "").empty(), c.allowed) << c.testFolder << " linking from " << c.libraryFolder;
  }
  const layering::TestLink link{"engine_render_gl_tests", "tests/engine/render", "brawler_app", "src/app"};
  const auto found =
      CheckLink(link, "brawler_test(engine_render_gl_tests_two\n)\nbrawler_test(engine_render_gl_tests\n)\n");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(Format(found[0]),
            "tests/engine/render/CMakeLists.txt:3: the engine test engine_render_gl_tests links the app "
            "(brawler_app): engine tests link the engine alone");
}

}  // namespace
