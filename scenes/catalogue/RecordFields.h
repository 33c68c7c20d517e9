// The fields of one catalogue record, read with their defaults.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/data/Localization.h"
#include "engine/graphics/Sprite.h"

namespace kelvaro {

/// Templates are registered after the catalogue is read, so the fields that name them wait here to be checked.
struct TemplateReferences : System {
  std::vector<std::pair<Json, Template>> Fields;
};

class RecordFields {
 public:
  /// Refuses a title that a parcel string or a template's path could not carry.
  explicit RecordFields(const Json& record);

  const std::string& Title() const { return _title; }

  Json operator[](std::string_view name);
  int AtLeast(std::string_view name, int min);
  /// Two whole numbers in rising order, neither below `min`.
  Vec2i Range(std::string_view name, int min);
  /// By default the text with the key "<Title>.<suffix>".
  LocalizedText Text(std::string_view name, std::string_view suffix);
  /// Required unless there is a `fallback`.
  Sprite Picture(std::string_view name, Sprite fallback = {});
  /// Required unless there is a `fallback`.
  Template TemplatePath(std::string_view name, std::string fallback = "");

  /// Refuses a field that nobody has read, so that a misspelt one is not passed over.
  void RefuseUnread() const;

 private:
  std::string _title;
  Json _record;
  std::set<std::string, std::less<>> _read{"Title"};
};

}  // namespace kelvaro
