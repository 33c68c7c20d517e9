/*
 * Wraps one JSON record so that each field asked for is remembered, which lets `RefuseUnread`
 * report the ones nobody wanted. The typed helpers all go through `operator[]`, so their reads
 * count as well. Template names are also set aside in a world system for a later check.
 */
#include "scenes/catalogue/RecordFields.h"

#include <fmt/format.h>

namespace kelvaro {

// `_title` is declared before `_record`, so it is already set when the record is named after it.
RecordFields::RecordFields(const Json& record)
    : _title(record["Title"].As<std::string>()), _record(record.Named(_title)) {
  if (_title.empty()) record["Title"].Fail("is empty");
  if (_title.find_first_of("&/") != std::string::npos) _record["Title"].Fail(R"(must not hold "&" or "/")");
}

Json RecordFields::operator[](std::string_view name) {
  _read.emplace(name);
  return _record[name];
}

int RecordFields::AtLeast(std::string_view name, int min) {
  const Json field = (*this)[name];
  const int value = field.As<int>();
  if (value < min) field.Fail(fmt::format("must be at least {}", min));
  return value;
}

// Equal ends are allowed: with a `min` of 1, [2, 2] passes, while [0, 4] and [5, 3] fail.
Vec2i RecordFields::Range(std::string_view name, int min) {
  const Json field = (*this)[name];
  const auto range = field.As<Vec2i>();
  if (range.x < min || range.y < range.x) field.Fail(fmt::format("expected a rising range from {} up", min));
  return range;
}

LocalizedText RecordFields::Text(std::string_view name, std::string_view suffix) {
  const Json field = (*this)[name];
  const std::string key = field.Or(fmt::format("{}.{}", _title, suffix));
  if (!Localization::Has(key)) field.Fail("there is no text \"{}\"", key);
  return {key};
}

Sprite RecordFields::Picture(std::string_view name, Sprite fallback) {
  const Json field = (*this)[name];
  return fallback ? field.Or(std::move(fallback)) : field.As<Sprite>();
}

Template RecordFields::TemplatePath(std::string_view name, std::string fallback) {
  const Json field = (*this)[name];
  Template reference{fallback.empty() ? field.As<std::string>() : field.Or(std::move(fallback))};
  // Defaults are queued too, so a missing template is found even where the record did not name it.
  World::Use<TemplateReferences>().Fields.emplace_back(field, reference);
  return reference;
}

void RecordFields::RefuseUnread() const {
  for (const auto& [name, field] : _record.Members()) {
    if (!_read.contains(name)) field.Fail("is not a field of this kind of record");
  }
}

}  // namespace kelvaro
