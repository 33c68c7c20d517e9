/*
 * Turns saved objects into records and back, and holds small helpers for money, numbers, flags and
 * text. Fields of a record fail separately, so a damaged rotation does not cost the place. The
 * parsing helpers answer unreadable text with an empty optional.
 */
#include "game/Scripts/TolvoCore.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/data/SaveStore.h"

namespace kelvaro {
namespace {

/// Nothing of the store is this far from its parent; a record that says so is damaged.
constexpr float FarthestPlace = 500;

// The distance is a straight line from the parent's origin: (300, 0, 400) is exactly 500 and
// passes, while (400, 0, 400) is about 566 and fails.
Vec3 ReadPlace(const Json& json) {
  const Vec3 place = SaveValue::Read<Vec3>(json);
  if (glm::length(place) > FarthestPlace) json.Fail("is far outside the store");
  return place;
}

}  // namespace

// Only a name that cannot be read costs the player the object itself.
Tolvo::SaveObject Tolvo::SaveObject::Read(const Json& json) {
  // ResourceInfo is filled in after the other members: text is taken as it stands and any other
  // value as its JSON dump, so the object gets a string either way.
  SaveObject record{
      .UIID = json["UIID"].Try<std::string>().value_or(""),
      .ResourceName = ReadName(json),
      .PesourceLocation = SaveStore::Checked(json["PesourceLocation"], ReadPlace).value_or(Nowhere),
      .PesourceRotation = SaveStore::Checked(json["PesourceRotation"], SaveValue::Read<Quat>).value_or(NoRotation)};
  // A state of the wrong type is for the object to refuse.
  if (const Json info = json["ResourceInfo"])
    record.ResourceInfo = info.IsText() ? info.As<std::string>() : info.Dump();
  return record;
}

std::string Tolvo::SaveObject::ReadName(const Json& json) {
  return json["ResourceName"].As<std::string>();
}

// The keys must stay the same as those that Read looks up.
void Tolvo::SaveObject::Write(JsonWriter& writer) const {
  writer.BeginRecord().Member("UIID", UIID).Member("ResourceName", ResourceName);
  SaveValue::Write(writer.Key("PesourceLocation"), PesourceLocation);
  SaveValue::Write(writer.Key("PesourceRotation"), PesourceRotation);
  writer.Member("ResourceInfo", ResourceInfo).EndRecord();
}

// The caller must add in 64 bits, since a sum of ints would overflow before it got here.
// 2147483000 plus 1000 comes back as 2147483647.
int TolvoCore::Saturate(std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

std::string TolvoCore::GoldText(int amount) {
  return fmt::format("{0}<sprite=0>", amount);
}

std::optional<int> TolvoCore::ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so the end is checked too: "12a" reads
  // 12 but stops one short and gives nothing. Empty text, a leading plus sign and a number too
  // large for an int also give nothing.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<bool> TolvoCore::ParseFlag(std::string_view text) {
  // Takes an unsigned char because std::tolower is undefined for negative values.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  for (const bool flag : {true, false}) {
    if (std::ranges::equal(text, FlagText(flag), {}, lower, lower)) return flag;
  }
  return std::nullopt;
}

std::string TolvoCore::FlagText(bool flag) {
  return flag ? "True" : "False";
}

std::vector<std::string> TolvoCore::Split(std::string_view text, char separator) {
  // Starts with one empty part, so empty text gives one part rather than none. "a,,b" gives "a",
  // "" and "b".
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace kelvaro
