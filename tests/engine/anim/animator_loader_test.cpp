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
  for (const auto& entry : std::filesystem::directory_iterator(BRAWLER_SOURCE_DIR "/data/animation")) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    const auto result = engine::LoadAnimatorController(entry.path().string());
    EXPECT_THAT(result.errors, IsEmpty()) << entry.path();
    EXPECT_NE(result.controller, nullptr) << entry.path();
  }
  EXPECT_GT(files, 0);
}

TEST(AnimatorControllerLoader, ReadsEveryPartOfTheFormat) {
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
  ASSERT_THAT(result.errors, IsEmpty());
  const engine::AnimatorController& c = *result.controller;
  EXPECT_EQ(c.name(), "door");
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

struct BadCase {
  const char* json;
  const char* error;
};

TEST(AnimatorControllerLoader, NamesFileAndFieldOfEveryProblem) {
  const char* prefix =
      R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "Speed", "type": "float"}],
                          "clips": [{"name": "Idle", "length": 1}],)";
  const std::vector<BadCase> cases = {
      {R"("states": [{"name": "Idle", "clip": "Idle"}, {"name": "A", "clip": "Idle"},
                     {"name": "B", "clip": "Idle", "transitions": [{"to": "Punch9", "exitTime": 1}]}]})",
       "data/animation/x.json: states[2].transitions[0].to: unknown state \"Punch9\""},
      {R"("states": [{"name": "Idle", "clip": "Walk"}]})", "states[0].clip: unknown clip \"Walk\""},
      {R"("states": [{"name": "Idle", "clip": "Idle"}, {"name": "Idle", "clip": "Idle"}]})",
       "states[1].name: duplicate name \"Idle\""},
      {R"("states": [{"name": "Idle", "clip": "Idle", "colour": 3}]})", "states[0].colour: unknown key"},
      {R"("states": [{"name": "Idle", "clip": 7}]})", "states[0].clip: must be text"},
      {R"("states": [{"name": "Idle", "clip": "Idle", "speed": -1}]})",
       "states[0].speed: must be 0 or above"},
      {R"("states": [{"name": "Idle", "clip": "Idle"}], "defaultState": "Run"})",
       "defaultState: unknown state"},
      {R"("states": []})", "states: a controller needs at least one state"},
      {R"("states": [{"name": "Idle", "clip": "Idle"}],
          "anyState": [{"to": "Idle", "conditions": [{"parameter": "Jump", "mode": "if"}]}]})",
       "anyState[0].conditions[0].parameter: unknown parameter \"Jump\""},
      {R"("states": [{"name": "Idle", "clip": "Idle"}],
          "anyState": [{"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "if"}]}]})",
       "anyState[0].conditions[0].mode: does not fit parameter \"Speed\""},
      {R"("states": [{"name": "Idle", "clip": "Idle"}],
          "anyState": [{"to": "Idle", "conditions": [{"parameter": "Go", "mode": "maybe"}]}]})",
       "anyState[0].conditions[0].mode: \"maybe\" is not"},
      {R"("states": [{"name": "Idle", "clip": "Idle", "transitions": [{"to": "Idle"}]}]})",
       "states[0].transitions[0]: needs conditions or an exit time"},
  };
  for (const BadCase& c : cases) {
    const auto result = ParseAnimatorController(std::string(prefix) + c.json, "data/animation/x.json");
    EXPECT_EQ(result.controller, nullptr) << c.error;
    EXPECT_THAT(result.errors, testing::Contains(HasSubstr(c.error)));
  }
}

TEST(AnimatorControllerLoader, ReportsBadClipsDocumentsAndFilesWithoutThrowing) {
  const std::vector<BadCase> cases = {
      {R"({"clips": [{"name": "Hit", "length": 0}], "states": [{"name": "Hit", "clip": "Hit"}]})",
       "x.json: clips[0].length: must be above 0"},
      {R"({"clips": [{"name": "Hit", "length": 1, "events": [{"time": 1.5, "method": "Ready"}]}],
           "states": [{"name": "Hit", "clip": "Hit"}]})",
       "clips[0].events[0].time: 1.5 is outside the clip"},
      {R"({"clips": [{"name": "Hit", "length": 1, "events": [{"time": 1, "method": "Ready", "int": 1, "float": 2}]}],
           "states": [{"name": "Hit", "clip": "Hit"}]})",
       "clips[0].events[0]: takes at most one of int, float and string"},
      {R"({"parameters": [{"name": "N", "type": "int", "default": 0.5}]})",
       "parameters[0].default: must be a whole number"},
      {R"({"parameters": [{"name": "N", "type": "vector"}]})", "parameters[0].type: \"vector\" is not"},
      {R"({"states": [{"name": "Idle")", "x.json: not valid JSON"},
      {R"([1, 2])", "x.json: (document): must be an object"},
  };
  for (const BadCase& c : cases) {
    const auto result = ParseAnimatorController(c.json, "x.json");
    EXPECT_EQ(result.controller, nullptr) << c.error;
    EXPECT_THAT(result.errors, testing::Contains(HasSubstr(c.error)));
  }
  const auto missing = engine::LoadAnimatorController("no/such/file.json");
  EXPECT_THAT(missing.errors, ElementsAre("no/such/file.json: cannot be read"));
}

}  // namespace
