/*
 * Checks the reader of animator controller JSON from both sides: what a good document turns into,
 * and the message each kind of bad one produces. Problems come back as a list of texts next to a
 * null controller, so a test looks at both. A message starts with the file name, followed where it
 * applies by the path of the field, such as states[2].transitions[0].to, and then the problem. The
 * good side is covered by the shipped data folder and one document using the whole format, the bad
 * side by tables of cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/animator_controller_loader.h"

using engine::ParseAnimatorController;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

TEST(AnimatorControllerLoader, EveryControllerInTheDataFolderLoads) {
  int files = 0;
  // The folder macro is a string literal, joined to the rest of the path at compile time.
  // Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(BRAWLER_SOURCE_DIR "/data/animation")) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    const auto result = engine::LoadAnimatorController(entry.path().string());
    EXPECT_THAT(result.errors, IsEmpty()) << entry.path();
    EXPECT_NE(result.controller, nullptr) << entry.path();
  }
  // Without this a folder holding no JSON files would pass, as the loop would have checked
  // nothing.
  EXPECT_GT(files, 0);
}

TEST(AnimatorControllerLoader, ReadsEveryPartOfTheFormat) {
  // The document is arranged so that order matters: the default state is listed second and the
  // clip's later event comes first. A reader that took the first state or kept the events as
  // written would fail below.
  const auto result = ParseAnimatorController(R"({
    "name": "door", "defaultState": "Shut",
    "parameters": [{"name": "Open", "type": "bool", "default": true}, {"name": "Knocks", "type": "int", "default": 2}],
    "clips": [{"name": "Swing", "length": 0.5, "loop": true,
               "events": [{"time": 0.4, "method": "Creak", "string": "low"}, {"time": 0.1, "method": "Tap", "int": 3}]}],
    "states": [{"name": "Ajar", "clip": "Swing"},
               {"name": "Shut", "clip": "Swing", "speed": 2, "onEnter": ["Lock"], "onExit": ["Unlock"],
                "transitions": [{"to": "Ajar", "exitTime": 0.5,
                                 "conditions": [{"parameter": "Knocks", "mode": "greater", "threshold": 1}]}]}],
    "anyState": [{"to": "Shut", "canTransitionToSelf": true, "conditions": [{"parameter": "Open", "mode": "ifNot"}]}]
  })",
                                              "door.json");
  // Must stop the test on errors, because the controller is null then and the next line
  // dereferences it.
  ASSERT_THAT(result.errors, IsEmpty());
  const engine::AnimatorController& c = *result.controller;
  EXPECT_EQ(c.name(), "door");
  // Names are resolved to positions in the state list: Shut is the second entry, so the default is
  // 1, and the transition to Ajar below points to 0.
  EXPECT_EQ(c.defaultState(), 1);
  EXPECT_TRUE(c.parameters()[0].defaultBool);
  EXPECT_EQ(c.parameters()[1].defaultInt, 2);
  const engine::AnimationClip& swing = *c.Clip("Swing");
  EXPECT_TRUE(swing.loop);
  ASSERT_EQ(swing.events.size(), 2u);
  EXPECT_EQ(swing.events[0].method, "Tap") << "events are kept in time order";
  EXPECT_EQ(swing.events[0].argument.intValue, 3);
  EXPECT_EQ(swing.events[1].argument.stringValue, "low");
  const auto& shut = c.states()[1];
  EXPECT_FLOAT_EQ(shut.speed, 2);
  EXPECT_THAT(shut.enterMessages, ElementsAre("Lock"));
  EXPECT_THAT(shut.exitMessages, ElementsAre("Unlock"));
  ASSERT_EQ(shut.transitions.size(), 1u);
  EXPECT_EQ(shut.transitions[0].to, 0);
  EXPECT_FLOAT_EQ(shut.transitions[0].exitTime, 0.5f);
  EXPECT_EQ(shut.transitions[0].conditions[0].mode, engine::AnimatorConditionMode::Greater);
  EXPECT_TRUE(c.anyStateTransitions()[0].canTransitionToSelf);
}

// A broken document, or the tail of one, with a piece of text that one of its messages must
// contain.
struct BadCase {
  const char* json;
  const char* error;
};

TEST(AnimatorControllerLoader, NamesFileAndFieldOfEveryProblem) {
  // Left open on purpose: it ends in a comma after the clips, and each case supplies the remaining
  // fields and the closing brace. It declares a trigger and a float so that cases can refer to a
  // known parameter with a mode that does not fit it.
  const char* prefix =
      R"({"name": "x", "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Speed", "type": "float"}],
                          "clips": [{"name": "Idle", "length": 1}],)";
  const std::vector<BadCase> cases = {
      {R"("states": [{"name": "Idle", "clip": "Idle"}, {"name": "A", "clip": "Idle"},
                     {"name": "B", "clip": "Idle", "transitions": [{"to": "Punch9", "exitTime": 1}]}],
          "defaultState": "Idle", "anyState": []})",
       "data/animation/x.json: states[2].transitions[0].to: unknown state \"Punch9\""},
      {R"("states": [{"name": "Idle", "clip": "Walk"}], "defaultState": "Idle", "anyState": []})",
       "states[0].clip: unknown clip \"Walk\""},
      {R"("states": [{"name": "Idle", "clip": "Idle"}, {"name": "Idle", "clip": "Idle"}],
          "defaultState": "Idle", "anyState": []})",
       "states[1].name: duplicate name \"Idle\""},
      {R"("states": [{"name": "Idle", "clip": "Idle", "colour": 3}]})", "states[0]: unknown key \"colour\""},
      {R"("states": [{"name": "Idle", "clip": 7}]})", "states[0].clip: expected text, found the integer 7"},
      {R"("states": [{"name": "Idle", "clip": "Idle", "speed": -1}]})",
       "states[0].speed: -1 is below the minimum 0"},
      {R"("states": [{"name": "Idle", "clip": "Idle"}], "defaultState": "Run", "anyState": []})",
       "defaultState: unknown state"},
      {R"("states": [], "defaultState": "Idle", "anyState": []})",
       "states: a controller needs at least one state"},
      {R"("states": [{"name": "Idle", "clip": "Idle"}],
          "anyState": [{"to": "Idle", "conditions": [{"parameter": "Jump", "mode": "if"}]}],
          "defaultState": "Idle"})",
       "anyState[0].conditions[0].parameter: unknown parameter \"Jump\""},
      {R"("states": [{"name": "Idle", "clip": "Idle"}],
          "anyState": [{"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "if"}]}],
          "defaultState": "Idle"})",
       "anyState[0].conditions[0].mode: does not fit parameter \"Speed\""},
      {R"("states": [{"name": "Idle", "clip": "Idle"}],
          "anyState": [{"to": "Idle", "conditions": [{"parameter": "Go", "mode": "maybe"}]}]})",
       "anyState[0].conditions[0].mode: expected one of if, ifNot, greater, less, equals, notEqual, "
       "found text \"maybe\""},
      {R"("states": [{"name": "Idle", "clip": "Idle", "transitions": [{"to": "Idle"}]}]})",
       "states[0].transitions[0]: needs conditions or an exit time"},
  };
  for (const BadCase& c : cases) {
    // The second argument is just the name to use in messages; the text is parsed from memory and
    // no such file has to exist.
    const auto result = ParseAnimatorController(std::string(prefix) + c.json, "data/animation/x.json");
    EXPECT_EQ(result.controller, nullptr) << c.error;
    // Looks for one matching message among possibly several, since some cases also leave out
    // fields such as defaultState or anyState.
    EXPECT_THAT(result.errors, testing::Contains(HasSubstr(c.error)));
  }
}

TEST(AnimatorControllerLoader, ReportsBadClipsDocumentsAndFilesWithoutThrowing) {
  // These are whole documents, because the fault may lie in the clips or in the JSON itself. The
  // cut-off text is 27 characters long, which is why its syntax error is placed at column 27.
  const std::vector<BadCase> cases = {
      {R"({"name": "x", "defaultState": "Hit", "anyState": [],
           "clips": [{"name": "Hit", "length": 0}], "states": [{"name": "Hit", "clip": "Hit"}]})",
       "x.json: clips[0].length: must be above 0"},
      {R"({"name": "x", "defaultState": "Hit", "anyState": [],
           "clips": [{"name": "Hit", "length": 1, "events": [{"time": 1.5, "method": "Ready"}]}],
           "states": [{"name": "Hit", "clip": "Hit"}]})",
       "clips[0].events[0].time: 1.5 is outside the clip"},
      {R"({"clips": [{"name": "Hit", "length": 1, "events": [{"time": 1, "method": "Ready", "int": 1, "float": 2}]}],
           "states": [{"name": "Hit", "clip": "Hit"}]})",
       "clips[0].events[0]: takes at most one of int, float and string"},
      {R"({"parameters": [{"name": "N", "type": "int", "default": 0.5}]})",
       "parameters[0].default: expected an integer, found the number 0.5"},
      {R"({"parameters": [{"name": "N", "type": "vector"}]})",
       "parameters[0].type: expected one of float, int, bool, trigger, found text \"vector\""},
      {R"({"states": [{"name": "Idle")", "x.json: line 1, column 27: syntax error while parsing object"},
      {R"([1, 2])", "x.json: expected an object, found an array of 2 items"},
  };
  for (const BadCase& c : cases) {
    const auto result = ParseAnimatorController(c.json, "x.json");
    EXPECT_EQ(result.controller, nullptr) << c.error;
    EXPECT_THAT(result.errors, testing::Contains(HasSubstr(c.error)));
  }
  // A file that cannot be found is reported in the same list as a parse error, and as the single
  // entry in it.
  const auto missing = engine::LoadAnimatorController("no/such/file.json");
  EXPECT_THAT(missing.errors, ElementsAre("no/such/file.json: file not found"));
}

// A controller that loads, for cases that change one part of it.
constexpr std::string_view kDoor = R"({"name": "door", "defaultState": "Shut",
  "parameters": [{"name": "Open", "type": "bool"}, {"name": "Knocks", "type": "int", "default": 2}],
  "clips": [{"name": "Swing", "length": 0.5, "events": [{"time": 0.1, "method": "Creak"}]}],
  "states": [{"name": "Shut", "clip": "Swing", "onEnter": ["Lock"], "transitions": [{"to": "Shut", "exitTime": 1}]}],
  "anyState": [{"to": "Shut", "conditions": [{"parameter": "Knocks", "mode": "greater", "threshold": 1}]}]})";

// Returns kDoor with the first occurrence of part replaced. A part that is not found fails the
// test through EXPECT, as ASSERT cannot be used in a function that returns a value, and the text
// comes back unchanged.
std::string DoorWith(std::string_view part, std::string_view replacement) {
  std::string text(kDoor);
  const size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  if (at != std::string::npos) text.replace(at, part.size(), replacement);
  return text;
}

TEST(AnimatorControllerLoader, TurnsAwayDuplicatesMissingKeysAbsurdNumbersAndEmptyTexts) {
  // The unchanged document has to load first, so that an error in a case below can be put down to
  // its one replacement.
  ASSERT_THAT(ParseAnimatorController(kDoor, "door.json").errors, IsEmpty());
  struct Case {
    // Views are enough here because they refer to string literals, which live as long as the
    // program.
    std::string_view part;
    std::string_view replacement;
    std::string error;
  };
  // Limits are part of the format: clip length up to 60, exitTime and speed up to 100, threshold
  // up to 1e+06. A value like 1e308 is a valid double yet too large for a float. The control
  // character is found at byte 2, counting from 0 in the decoded name. In the last case the
  // literal is split after \xff, as the following "a" would otherwise be read as another hex
  // digit. Its column 84 is where that byte falls in kDoor's third line, so changing that line's
  // layout moves it.
  const Case cases[] = {
      {R"("name": "door",)", R"("name": "door", "name": "gate",)", R"(door.json: duplicate key "name")"},
      {R"({"name": "Shut", "clip")", R"({"name": "Shut", "clip": "Swing", "clip")",
       R"(door.json: states[0]: duplicate key "clip")"},
      {R"("mode": "greater",)", R"("mode": "greater", "mode": "less",)",
       R"(door.json: anyState[0].conditions[0]: duplicate key "mode")"},
      {R"("name": "door",)", "", R"(door.json: missing required field "name")"},
      {R"("defaultState": "Shut",)", "", R"(door.json: missing required field "defaultState")"},
      {R"(,
  "anyState": [{"to": "Shut", "conditions": [{"parameter": "Knocks", "mode": "greater", "threshold": 1}]}])",
       "", R"(door.json: missing required field "anyState")"},
      {R"("method": "Creak")", R"("time": 0.2)", R"(door.json: clips[0].events[0]: duplicate key "time")"},
      {R"("length": 0.5)", R"("length": 1e308)",
       "door.json: clips[0].length: 1e+308 is above the maximum 60"},
      {R"("time": 0.1)", R"("time": -0.1)",
       "door.json: clips[0].events[0].time: -0.1 is below the minimum 0"},
      {R"("exitTime": 1)", R"("exitTime": 1e30)",
       "door.json: states[0].transitions[0].exitTime: 1e+30 is above the maximum 100"},
      {R"("threshold": 1)", R"("threshold": 1e308)",
       "door.json: anyState[0].conditions[0].threshold: 1e+308 is above the maximum 1e+06"},
      {R"("default": 2)", R"("default": 1e308)",
       "door.json: parameters[1].default: expected an integer, found the number 1e+308"},
      {R"("clip": "Swing")", R"("clip": "Swing", "speed": 1e9)",
       "door.json: states[0].speed: 1e+09 is above the maximum 100"},
      {R"("name": "door")", R"("name": "")", "door.json: name: must not be empty"},
      {R"("defaultState": "Shut")", R"("defaultState": " ")",
       "door.json: defaultState: holds nothing but blanks"},
      {R"("method": "Creak")", R"("method": "")", "door.json: clips[0].events[0].method: must not be empty"},
      {R"(["Lock"])", R"(["Lock", ""])", "door.json: states[0].onEnter[1]: must not be empty"},
      {R"({"name": "Open")", R"({"name": "Op\u0007en")",
       "door.json: parameters[0].name: holds the control character U+0007 at byte 2"},
      {R"("Creak")",
       "\"Cr\xff"
       "ak\"",
       "door.json: line 3, column 84: syntax error while parsing value - invalid string: ill-formed UTF-8 "
       "byte"},
  };
  for (const Case& c : cases) {
    // Each case starts again from kDoor, so replacements do not add up from one case to the next.
    const auto result = ParseAnimatorController(DoorWith(c.part, c.replacement), "door.json");
    EXPECT_EQ(result.controller, nullptr) << c.error;
    // Here the whole message has to match, not just a part of it as in the earlier tables, so the
    // file name and the full field path are pinned too.
    EXPECT_THAT(result.errors, testing::Contains(c.error));
  }
}

}  // namespace
