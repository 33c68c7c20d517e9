#include "engine/data/Json.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/data/JsonWriter.h"

namespace kelvaro {
namespace {

TEST(JsonTest, EveryMistakeNamesTheFileAndTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"shops": [{"rent": "high"}]})", "a.json: shops[0].rent: expected a whole number"},
      {R"({"shops": [{"rent": 1.5}]})", "a.json: shops[0].rent: expected a whole number"},
      {R"({"shops": [{"rent": 4294967297}]})",
       "a.json: shops[0].rent: expected a number from -2147483648 to 2147483647"},
      {R"({"shops": [{}]})", "a.json: shops[0].rent: is missing, expected a whole number"},
      {R"({"shops": [{"rnet": 1}]})", "a.json: shops[0].rnet: is not a known field"},
      {R"({"shops": 3})", "a.json: shops: expected a list"},
      {"{\n\"shops\": [,]}", "a.json: not valid JSON at line 2"},
      {"[1e999]", "a.json: holds a number that is too large"},
  };
  for (const auto& [text, error] : cases) {
    const auto read = [text = text] {
      const Json shop = Json::Parse(text, "a.json")["shops"].Items().at(0);
      shop.AllowOnly({"rent"});
      shop["rent"].As<int>();
    };
    EXPECT_THAT(read, testing::ThrowsMessage<DataError>(error));
  }
}

TEST(JsonTest, AnExcerptKeepsAFewDozenWholeCharacters) {
  const auto repeated = [](std::string_view text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
  };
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
  EXPECT_EQ(ToJson(std::vector{1.0f, 0.5f, NAN}), "[1.0,0.5,0.0]");
}

}  // namespace
}  // namespace kelvaro
