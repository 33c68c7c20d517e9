/*
 * Loads the texts of one language into a table held by the world and looks them up by key. A
 * missing key throws, which stops a LocalizedText from being built with it.
 */
#include "engine/data/Localization.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/data/ContentFiles.h"

namespace kelvaro {

void Localization::Load(std::string_view language) {
  auto& texts = World::Use<Localization>()._texts;
  texts.clear();
  for (const Json& file : ContentFiles::ReadAll(std::filesystem::path("texts") / language)) {
    for (const auto& [key, text] : file.Members()) {
      // emplace leaves an existing entry alone and returns false, so a repeated key is reported
      // instead of replacing the first text.
      if (!texts.emplace(key, text.As<std::string>()).second) text.Fail("is defined twice");
    }
  }
}

bool Localization::Has(std::string_view key) {
  return World::Use<Localization>()._texts.contains(key);
}

std::string Localization::Get(std::string_view key) {
  const auto& texts = World::Use<Localization>()._texts;
  if (const auto text = texts.find(key); text != texts.end()) return text->second;
  throw DataError(fmt::format("{}: {}: is missing", (ContentFiles::Folder() / "texts").string(), Excerpt(key)));
}

LocalizedText::LocalizedText(std::string key) : Key(std::move(key)) {
  // Called for its throw; the text itself is dropped and looked up afresh by each Get.
  Get();
}

LocalizedText LocalizedText::Read(const Json& json) {
  const auto key = json.As<std::string>();
  if (!Localization::Has(key)) json.Fail("there is no text \"{}\"", key);
  return {key};
}

std::string FillText(std::string_view format, const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A slot holds one character: {1} picks values[1], while {10} is copied as it stands. A
    // character below '0' wraps to a huge index and fails the range test.
    const bool slot = format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}';
    const std::size_t index = slot ? static_cast<std::size_t>(format[i + 1] - '0') : values.size();
    if (index < values.size()) {
      text += values[index];
      i += 2;
    } else {
      text += format[i];
    }
  }
  return text;
}

}  // namespace kelvaro
