/*
 * Feeds the JSON reader mistaken, damaged, valid and randomly spoilt text, and checks either the
 * values that come out or the message of the DataError. Text goes through Json::Parse first, and
 * lookups and As then turn parts of it into C++ values. Bad syntax is therefore refused at
 * parsing, while a value that breaks a rule of its own is refused when it is read. The last tests
 * cover the shortening of text for messages and the way back from JsonWriter to the reader.
 */
#include "engine/data/Json.h"

#include <gmock/gmock.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/data/JsonWriter.h"

namespace kelvaro {
namespace {

TEST(JsonTest, EveryMistakeNamesTheFileAndTheField) {
  // 4294967297 is 2^32 + 1 and would come out as 1 if it were cut to 32 bits, so the range has to
  // be checked before the number is narrowed.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"shops": [{"rent": "high"}]})", "a.json: shops[0].rent: expected a whole number"},
      {R"({"shops": [{"rent": 1.5}]})", "a.json: shops[0].rent: expected a whole number"},
      {R"({"shops": [{"rent": 4294967297}]})",
       "a.json: shops[0].rent: expected a number from -2147483648 to 2147483647"},
      {R"({"shops": [{}]})", "a.json: shops[0].rent: is missing, expected a whole number"},
      {R"({"shops": [{"rnet": 1}]})", "a.json: shops[0].rnet: is not a known field"},
      {R"({"shops": 3})", "a.json: shops: expected a list"},
      {"{\n\"shops\": [,]}", "a.json: not valid JSON at line 2"},
      {R"({"shops": [{"rent": 1e999}]})", "a.json: shops[0].rent: cannot be read"},
      {"{\"shops\": [{\"r\xffnt\": 1}]}", "a.json: not valid JSON at line 1"},
      {std::string(1'000, '[') + "{\"shops\"", "a.json: nested too deep"},
  };
  for (const auto& [text, error] : cases) {
    const auto read = [text = text] {
      // A list expected but not found fails in Items(), before at(0) is reached.
      const Json shop = Json::Parse(text, "a.json")["shops"].Items().at(0);
      // The check of names comes before the read, so {"rnet": 1} is reported as an unknown field
      // and not as a missing rent.
      shop.AllowOnly({"rent"});
      shop["rent"].As<int>();
    };
    EXPECT_THAT(read, testing::ThrowsMessage<DataError>(error));
  }
}

/// Reads every text and number within `value`.
void ReadWhole(const Json& value) {
  // Goes down through lists and records until it meets a leaf, because a damaged value may sit at
  // any depth and throws when it is read.
  if (value.IsList()) {
    for (const Json& item : value.Items()) ReadWhole(item);
  } else if (value.IsRecord()) {
    for (const auto& [key, member] : value.Members()) ReadWhole(member);
  } else if (value.IsText()) {
    value.As<std::string>();
  } else {
    value.As<float>();
  }
}

TEST(JsonTest, AValueThatCannotBeHeldCostsOnlyItself) {
  // Each round wraps the text in a list within a record, so 200 rounds nest 400 deep. The text
  // beside it holds i % 3 closing brackets, none to two, which would upset a reader that counted
  // brackets without regard to quotes.
  std::string deepRecord = "1";
  // Brackets within texts count for nothing.
  for (int i = 0; i < 200; ++i) deepRecord = R"({"a": [")" + std::string(i % 3, ']') + R"(", )" + deepRecord + "]}";
  // One literal is split after \xff because a hex escape takes in all hex digits that follow it,
  // and the b would become part of it.
  const std::string damaged[] = {
      "1e400",
      "-1e400",
      std::string(400, '9'),
      R"("\ud800")",
      R"("a\udc00")",
      R"("\ud800\u0041")",
      "\"a\xff"
      "b\"",
      "\"\xc0\xaf\"",
      "\"\xed\xa0\x80\"",
      "\"\xf4\x90\x80\x80\"",
      "\"\xe4\xb8\"",
      "\"a\nb\"",
      R"("\x")",
      R"("\u12")",
      std::string(200, '[') + std::string(200, ']'),
      deepRecord,
  };
  for (const std::string& value : damaged) {
    SCOPED_TRACE(Excerpt(value));
    // The damaged value stands between two good ones. Reading "after" shows that the reader found
    // where the damage ends.
    const Json read = Json::Parse(R"({"before": "甲", "value": )" + value + R"(, "after": [2]})", "a.json");
    EXPECT_EQ(read["before"].As<std::string>(), "甲");
    EXPECT_EQ(read["after"].As<std::vector<int>>(), std::vector{2});
    // The start and the end of the message are matched apart, since a deeply nested value may name
    // a longer path between them.
    EXPECT_THAT([&] { ReadWhole(read["value"]); },
                testing::ThrowsMessage<DataError>(
                    testing::AllOf(testing::StartsWith("a.json: value"), testing::EndsWith(": cannot be read"))));
  }
}

TEST(JsonTest, EveryValidTextReadsAsItStands) {
  const std::string awkward = "\xf0\x9f\x9b\x92 \xe0\xa0\x80 \xed\x9f\xbf \xee\x80\x80 \xf4\x8f\xbf\xbf \xc2\x80 \x7f";
  // The 63 lists stand within the record, which makes 64 levels that must still be read.
  const Json read = Json::Parse(
      R"({"a": ")" + awkward + R"(", "b": "\ud83d\uDE00\u0000\"\\\/\b\f\n\r\t[{", "c": [1.7e308, 1e-400, -0.5E+2],)" +
          R"("d": )" + std::string(63, '[') + std::string(63, ']') + "}",
      "a.json");
  EXPECT_EQ(read["a"].As<std::string>(), awkward);
  using namespace std::string_literals;
  // The s suffix keeps the length of the literal. Without it the expected text would end at the
  // \0.
  EXPECT_EQ(read["b"].As<std::string>(), "\xf0\x9f\x98\x80\0\"\\/\b\f\n\r\t[{"s);
  EXPECT_EQ(read["c"].Items().at(2).As<float>(), -50);
  // 1.7e308 fits a double but is far above the largest float, about 3.4e38.
  EXPECT_THAT([&] { read["c"].Items().at(0).As<float>(); },
              testing::ThrowsMessage<DataError>("a.json: c[0]: expected a smaller number"));
  Json deepest = read["d"];
  // 62 steps inwards lead from the outermost of the 63 lists to the innermost, which is empty.
  for (int depth = 1; depth < 63; ++depth) deepest = deepest.Items().at(0);
  EXPECT_TRUE(deepest.Items().empty());
}

TEST(JsonTest, HostileTextIsReadOrRefusedAndWhatIsReadIsWrittenReadable) {
  const std::string good = R"({"a": [1, -2.5e3, "甲\u00e9", {"b": [true, null]}], "c": "x\\"})";
  const std::string spoilers[] = {"\"",
                                  "\\",
                                  "[",
                                  "]",
                                  "{",
                                  "}",
                                  ":",
                                  ",",
                                  "-",
                                  "e",
                                  "9",
                                  "u",
                                  "\xff",
                                  "\xed\xa0",
                                  "\n",
                                  "1e400",
                                  "\\ud800",
                                  std::string(70, '['),
                                  std::string(70, ']')};
  std::mt19937 chance(7);
  const auto below = [&](std::size_t bound) {
    // The bound must be above zero, or bound - 1 would wrap round to the largest size.
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(chance);
  };
  for (int round = 0; round < 20'000; ++round) {
    std::string text = good;
    for (std::size_t spoilt = 1 + below(3); spoilt > 0; --spoilt) {
      // Puts a spoiler in place of none, one or two characters, where none means a plain
      // insertion. Three rounds take away six at most, so the text never becomes empty.
      text.replace(below(text.size()), below(3), spoilers[below(std::size(spoilers))]);
    }
    // Refusing the text is a fair outcome, but an exception of another type than DataError fails
    // the test.
    try {
      const std::string read = Json::Parse(text, "a.json").Dump();
      ASSERT_EQ(Json::Parse(read, "a.json").Dump(), read) << text;
    } catch (const DataError&) {
    }
  }
}

TEST(JsonTest, AnExcerptKeepsAFewDozenWholeCharacters) {
  const auto repeated = [](std::string_view text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
  };
  // The limit is 40 characters and not bytes: an "a" and 39 carts are kept whole. A lone \x80
  // starts no character, so for such text 160 bytes are the limit, which is 40 times the four
  // bytes a character may take.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {repeated("a", 40), repeated("a", 40)},
      {repeated("a", 41), repeated("a", 40) + "…"},
      {repeated("é", 41), repeated("é", 40) + "…"},
      {"a" + repeated("🛒", 50), "a" + repeated("🛒", 39) + "…"},
      {repeated("\x80", 500), repeated("\x80", 160) + "…"},
  };
  for (const auto& [text, excerpt] : cases) EXPECT_EQ(Excerpt(text), excerpt) << text.size();
}

TEST(JsonTest, WhatIsWrittenReadsBackTheSame) {
  const std::string awkward = "引号\" \\ \n\x01[[";
  const std::vector<float> numbers{1, 0.1f, -3e-12f, 1e6f};
  JsonWriter writer;
  writer.BeginRecord().Member("text", awkward).Member("numbers", numbers).Member("none", std::optional<int>());
  const Json read = Json::Parse(writer.EndRecord().Take(), "");

  EXPECT_EQ(read["text"].As<std::string>(), awkward);
  EXPECT_EQ(read["numbers"].As<std::vector<float>>(), numbers);
  EXPECT_FALSE(read["none"]);
  // Whole floats keep their ".0", and NAN, for which JSON has no spelling, is written as 0.0.
  EXPECT_EQ(ToJson(std::vector{1.0f, 0.5f, NAN}), "[1.0,0.5,0.0]");
}

}  // namespace
}  // namespace kelvaro
