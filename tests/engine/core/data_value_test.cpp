/*
 * Tests the JSON value tree beneath the typed reader: what Parse and LoadFile make of good and
 * broken text, and how a value describes itself in messages. Both return a result that holds a
 * value when ok() is true and otherwise an error text. Parse reports a position where it has one,
 * and LoadFile puts the path of the file in front. The error texts are compared whole, so the
 * parser's own wording is fixed here as well.
 */
#include "engine/core/data_value.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace engine {
namespace {

TEST(DataValueTest, ParseKeepsEveryKindAndTheFileOrderOfKeys) {
  auto parsed =
      DataValue::Parse(R"({"zeta": 1, "alpha": -2.5, "mid": "text", "list": [true, null], "zeta": {}})");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const DataValue& root = *parsed.value;
  // Five, not four, because "zeta" occurs twice and both members are kept in their order in the
  // text.
  ASSERT_EQ(root.members().size(), 5u);
  EXPECT_EQ(root.members()[0].key, "zeta");
  EXPECT_EQ(root.members()[1].key, "alpha");
  EXPECT_EQ(root.members()[4].key, "zeta") << "duplicates stay so that readers can report them";
  EXPECT_TRUE(root.members()[4].value.IsObject());

  // Find returns the first of two equal keys: the integer 1, not the object that follows later.
  EXPECT_EQ(root.Find("zeta")->kind(), DataValue::Kind::Integer);
  EXPECT_EQ(root.Find("zeta")->AsInteger(), 1);
  EXPECT_EQ(root.Find("alpha")->kind(), DataValue::Kind::Number);
  EXPECT_DOUBLE_EQ(root.Find("alpha")->AsNumber(), -2.5);
  EXPECT_EQ(root.Find("mid")->AsString(), "text");
  ASSERT_EQ(root.Find("list")->items().size(), 2u);
  EXPECT_TRUE(root.Find("list")->items()[0].AsBool());
  EXPECT_TRUE(root.Find("list")->items()[1].IsNull());
  // An absent key gives a null pointer. The calls above use the result unchecked only because
  // their keys are known to be in the text.
  EXPECT_EQ(root.Find("absent"), nullptr);
}

TEST(DataValueTest, IntegersBeyondInt64BecomeNumbers) {
  // The first and last numbers are the limits of a signed 64-bit integer and must stay exact
  // integers. The middle one is the largest unsigned 64-bit value; it does not fit and becomes a
  // double, which rounds it to the nearest value it can hold.
  auto parsed = DataValue::Parse("[9223372036854775807, 18446744073709551615, -9223372036854775808]");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  auto items = parsed.value->items();
  EXPECT_EQ(items[0].AsInteger(), INT64_MAX);
  EXPECT_EQ(items[1].kind(), DataValue::Kind::Number);
  EXPECT_DOUBLE_EQ(items[1].AsNumber(), 18446744073709551615.0);
  EXPECT_EQ(items[2].AsInteger(), INT64_MIN);
}

TEST(DataValueTest, MalformedTextGivesLineColumnAndReason) {
  struct Case {
    std::string text;
    std::string error;
  };
  // The position is where parsing broke down: "tru" is reported at column 10, the brace that cuts
  // it short. Columns count characters, not bytes: each é takes two bytes in UTF-8, yet the x
  // after "été" is at column 9, not 11. The 300 open brackets go past the limit of 256 levels, and
  // that error has no position.
  const Case cases[] = {
      {"{\n  \"a\": 1,\n}",
       "line 3, column 1: syntax error while parsing object key - unexpected '}'; "
       "expected string literal"},
      {"{\"a\": tru}", "line 1, column 10: syntax error while parsing value - invalid literal"},
      {"",
       "line 1, column 1: syntax error while parsing value - unexpected end of input; "
       "expected '[', '{', or a literal"},
      {"{} {}", "line 1, column 4: syntax error while parsing value - unexpected '{'; expected end of input"},
      {"[1,\n 2\n",
       "line 3, column 1: syntax error while parsing array - unexpected end of input; expected ']'"},
      {"[1e400]", "line 1, column 6: number overflow parsing '1e400'"},
      {"{\"été\": x}", "line 1, column 9: syntax error while parsing value - invalid literal"},
      {std::string(300, '['), "nested deeper than 256 levels"},
  };
  for (const Case& c : cases) {
    auto parsed = DataValue::Parse(c.text);
    EXPECT_FALSE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.error, c.error) << c.text;
  }
}

TEST(DataValueTest, LoadFileNamesTheFileInEveryError) {
  std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "data_value_test";
  std::filesystem::create_directories(folder);
  std::filesystem::path broken = folder / "broken.json";
  // The temporary stream closes the file at the end of the statement, so the content is on disk
  // before LoadFile reads it. The array is never closed, and the brace found instead is the 12th
  // character.
  std::ofstream(broken) << "{\"a\": [1, 2}";
  std::filesystem::path good = folder / "good.json";
  std::ofstream(good) << "{\"a\": [1, 2]}";

  EXPECT_EQ(DataValue::LoadFile(folder / "absent.json").error,
            (folder / "absent.json").string() + ": file not found");
  // The folder exists, so this is a different error from "file not found".
  EXPECT_EQ(DataValue::LoadFile(folder).error, folder.string() + ": not a regular file");
  EXPECT_EQ(DataValue::LoadFile(broken).error,
            broken.string() +
                ": line 1, column 12: syntax error while parsing array - unexpected '}'; "
                "expected ']'");
  auto loaded = DataValue::LoadFile(good);
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  EXPECT_EQ(loaded.value->Find("a")->items().size(), 2u);
}

TEST(DataValueTest, DescribeNamesWhatWasFoundForMessages) {
  struct Case {
    DataValue value;
    std::string text;
  };
  // 0.1f turned into a double is slightly more than 0.1, but must still be shown as 0.1. Quotes
  // and line breaks in a text are escaped, which keeps the message on one line. A long text is cut
  // between characters: after the 39 x comes é with its two bytes, and the result stops before it
  // instead of keeping half of it.
  const Case cases[] = {
      {DataValue(), "null"},
      {DataValue::FromBool(false), "false"},
      {DataValue::FromInteger(-3), "the integer -3"},
      {DataValue::FromNumber(0.1), "the number 0.1"},
      {DataValue::FromNumber(static_cast<double>(0.1f)), "the number 0.1"},
      {DataValue::FromString("say \"hi\"\n"), R"(text "say \"hi\"\n")"},
      {DataValue::FromString(std::string(39, 'x') + "éé"), "text \"" + std::string(39, 'x') + "...\""},
      {DataValue::FromArray({DataValue()}), "an array of 1 item"},
      {DataValue::FromArray({}), "an array of 0 items"},
      {DataValue::FromObject({}), "an object"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.Describe(), c.text);
}

}  // namespace
}  // namespace engine
