// The localisation table: every text a player reads that the rules do not fix, by key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Json.h"

namespace kelvaro {

class Localization : public System {
 public:
  /// Reads the files in `texts/<language>`, each a record of key to text.
  static void Load(std::string_view language);

  static bool Has(std::string_view key);
  /// Throws `DataError` on an unknown key.
  static std::string Get(std::string_view key);

 private:
  std::map<std::string, std::string, std::less<>> _texts;
};

/// A field that resolves to the current language.
struct LocalizedText {
  std::string Key;

  LocalizedText() = default;
  /// Both refuse a key that the table lacks, so that it is missed when a scene is built and not in play.
  LocalizedText(std::string key);
  static LocalizedText Read(const Json& json);
  std::string Get() const { return Localization::Get(Key); }
};

/// Fills `{0}`, `{1}` and so on in a text from content. Anything else in braces stays as it is.
std::string FillText(std::string_view format, const std::vector<std::string>& values);

}  // namespace kelvaro
