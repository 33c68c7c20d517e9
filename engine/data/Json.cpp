#include "engine/data/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/data/JsonDamage.h"

namespace kelvaro {
namespace {

using Value = nlohmann::ordered_json;

/// No length, angle or time comes near this, and the sums and cell numbers made of larger ones overflow.
constexpr double LargestMeasure = 1e6;
/// Enough to tell one name from another.
constexpr std::size_t QuotedCharacters = 40;
/// Enough for a folder of any length that people use.
constexpr std::size_t QuotedFolderCharacters = 120;
/// No character of UTF-8 is longer, so a text that is not UTF-8 is cut at this many bytes for each all the same.
constexpr std::size_t BytesPerCharacter = 4;

bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// A text as a refusal quotes it. Paths are built with it all through a load, so it makes no copy of its own.
struct Quoted {
  std::string_view Text;
  std::size_t Characters = QuotedCharacters;
};

const Value& ValueAt(const void* value) {
  static const Value Absent;
  return value ? *static_cast<const Value*>(value) : Absent;
}

/// What stands in the document for a value that it could not hold, or a number as far beyond every reader.
bool IsUnreadable(const Value& value) {
  return value.is_number_float() && std::abs(value.get<double>()) == std::numeric_limits<double>::max();
}

}  // namespace
}  // namespace kelvaro

template <>
struct fmt::formatter<kelvaro::Quoted> : fmt::formatter<std::string_view> {
  auto format(kelvaro::Quoted quoted, format_context& context) const {
    using namespace kelvaro;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < quoted.Text.size(); ++at) {
      if (at == BytesPerCharacter * quoted.Characters ||
          (StartsCharacter(quoted.Text[at]) && ++characters > quoted.Characters)) {
        return fmt::format_to(context.out(), "{}…", quoted.Text.substr(0, at));
      }
    }
    return fmt::formatter<std::string_view>::format(quoted.Text, context);
  }
};

namespace kelvaro {

std::string Excerpt(std::string_view text) {
  return fmt::format("{}", Quoted{text});
}

std::string PathExcerpt(const std::filesystem::path& path) {
  const std::string folder = fmt::format("{}", Quoted{path.parent_path().native(), QuotedFolderCharacters});
  return (std::filesystem::path(folder) / Excerpt(path.filename().native())).string();
}

struct Json::Document {
  std::string Source;
  Value Root;
};

Json Json::Parse(std::string_view text, std::string source) {
  const std::optional<std::string> mended = JsonDamage::KeepToValues(text, source);
  if (mended) text = *mended;
  Json json;
  try {
    json._document.reset(new Document{source, Value::parse(text)});
  } catch (const Value::parse_error& failure) {
    // The parser's own message quotes the input, which may be binary or a secret.
    const std::string_view read = text.substr(0, failure.byte);
    throw DataError(fmt::format("{}: not valid JSON at line {}", source, std::ranges::count(read, '\n') + 1));
  } catch (const Value::exception&) {
    throw DataError(source + ": holds a number that is too large");
  }
  json._value = &json._document->Root;
  return json;
}

Json Json::ReadFile(const std::filesystem::path& path) {
  std::error_code failure;
  const auto type = std::filesystem::status(path, failure).type();
  // A pipe or a device would hold the start up until something wrote to it.
  if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
    throw DataError(PathExcerpt(path) + ": is not a regular file");
  }
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw DataError(PathExcerpt(path) + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.view(), PathExcerpt(path));
}

Json::operator bool() const {
  return !ValueAt(_value).is_null();
}

bool Json::IsText() const {
  return ValueAt(_value).is_string();
}

bool Json::IsNumber() const {
  return ValueAt(_value).is_number();
}

bool Json::IsList() const {
  return ValueAt(_value).is_array();
}

bool Json::IsRecord() const {
  return ValueAt(_value).is_object();
}

Json Json::operator[](std::string_view key) const {
  if (*this && !IsRecord()) Expected("a record");
  const Value& record = ValueAt(_value);
  const auto member = record.find(key);
  return Child(member == record.end() ? nullptr : &*member,
               fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", Quoted{key}));
}

std::vector<Json> Json::Items() const {
  if (!IsList()) Expected("a list");
  std::vector<Json> items;
  for (const Value& item : ValueAt(_value)) items.push_back(Child(&item, fmt::format("{}[{}]", _path, items.size())));
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  if (!IsRecord()) Expected("a record");
  std::vector<std::pair<std::string, Json>> members;
  for (const auto& [key, value] : ValueAt(_value).get_ref<const Value::object_t&>()) {
    members.emplace_back(key, Child(&value, fmt::format("{}{}{}", _path, _path.empty() ? "" : ".", Quoted{key})));
  }
  return members;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, member] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) member.Fail("is not a known field");
  }
}

Json Json::Named(std::string_view name) const {
  return Child(_value, fmt::format("{}({})", _path, Quoted{name}));
}

std::string Json::Dump() const {
  return ValueAt(_value).dump();
}

void Json::Fail(std::string_view problem) const {
  throw DataError(
      fmt::format("{}: {}{}{}", _document ? _document->Source : "", _path, _path.empty() ? "" : ": ", problem));
}

void Json::Fail(fmt::format_string<std::string_view> problem, std::string_view value) const {
  const std::string quoted = Excerpt(value);
  Fail(fmt::format(problem, std::string_view(quoted)));
}

Json Json::Child(const void* value, std::string path) const {
  Json child;
  child._document = _document;
  child._value = value;
  child._path = std::move(path);
  return child;
}

void Json::Expected(std::string_view what) const {
  if (IsUnreadable(ValueAt(_value))) Fail("cannot be read");
  Fail(fmt::format("{}expected {}", _value ? "" : "is missing, ", what));
}

void Json::FailRange(double min, double max) const {
  Expected(fmt::format("a number from {:.10g} to {:.10g}", min, max));
}

void Json::ReadInto(bool& value) const {
  if (!ValueAt(_value).is_boolean()) Expected("true or false");
  value = ValueAt(_value).get<bool>();
}

void Json::ReadInto(int& value) const {
  value = static_cast<int>(Between<std::int64_t>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Json::ReadInto(std::int64_t& value) const {
  const Value& number = ValueAt(_value);
  if (!number.is_number_integer()) Expected("a whole number");
  value = number.get<std::int64_t>();
  if (number.is_number_unsigned() && value < 0) Expected("a smaller number");
}

void Json::ReadInto(float& value) const {
  if (!IsNumber()) Expected("a number");
  const double number = ValueAt(_value).get<double>();
  if (std::abs(number) > LargestMeasure) Expected("a smaller number");
  value = static_cast<float>(number);
}

void Json::ReadInto(std::string& value) const {
  if (!IsText()) Expected("a text");
  value = ValueAt(_value).get<std::string>();
}

}  // namespace kelvaro
