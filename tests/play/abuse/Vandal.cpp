/*
 * Writes a copy of a save with random damage in it, in two passes. The first collects the values
 * it meets under their keys, along with the records that have a ResourceName; the second copies
 * the tree and now and then leaves something out or puts a substitute in. The order matters, since
 * substitutes are drawn from the collection. Texts that hold JSON are opened, damaged inside and
 * packed up as text again.
 */
#include "tests/play/abuse/Vandal.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "game/Scripts/TolvoCore.h"

namespace kelvaro {
namespace {

constexpr std::size_t KeyRarity = 12;
// The ends of the 32-bit and 64-bit integers are here, along with 1e300, which no float can hold.
constexpr std::array Numbers{"0",     "-1",   "1",     "7",     "-9.5",       "40",          "499",
                             "1e-40", "3e38", "-3e38", "1e300", "2147483647", "-2147483648", "9223372036854775807"};
constexpr std::array Strangers{"null", "true", "false", "3", "0.5", R"("")", R"("/&<sprite=9>{0}\n")",
                               "[]",   "[[]]", "{}"};

std::optional<Json> AsDocument(const Json& value) {
  const std::string text = value.Try<std::string>().value_or("");
  if (!text.starts_with('[') && !text.starts_with('{')) return std::nullopt;
  return Json::Parse(text, "ResourceInfo");
}

}  // namespace

std::string Vandal::Damage(const Json& save) {
  Collect(save, "");
  JsonWriter out;
  out.BeginRecord();
  for (const auto& [key, value] : save.Members()) {
    if (!_chance.OneIn(3 * KeyRarity)) Copy(value, key, out.Key(key), value.IsList() ? 3 * KeyRarity : KeyRarity);
  }
  return out.EndRecord().Take();
}

// List items go under the list's key with "[]" added, so A: [[1]] is kept under A, A[] and A[][].
// `Copy` has to build its keys the same way, because `Spoilt` looks them up with `at`, which
// throws on an unknown one.
void Vandal::Collect(const Json& value, const std::string& key) {
  _values[key].push_back(value.Dump());
  if (const auto state = AsDocument(value)) Collect(*state, "");
  if (value.IsList()) {
    for (const Json& item : value.Items()) Collect(item, key + "[]");
  } else if (value.IsRecord()) {
    for (const auto& [name, member] : value.Members()) Collect(member, name);
    if (value["ResourceName"]) _records.push_back(value.Dump());
  }
}

// `rarity` counts for this value alone; what lies inside it goes by `_rarity`. JSON is tested for
// before ResourceInfo, so only a state that is not JSON reaches `CopyState`.
void Vandal::Copy(const Json& value, const std::string& key, JsonWriter& out, std::size_t rarity) {
  if (_chance.OneIn(rarity)) {
    out.Raw(Spoilt(value, key));
  } else if (const auto state = AsDocument(value)) {
    JsonWriter inner;
    Copy(*state, "", inner, _rarity);
    out.Value(inner.Take());
  } else if (key == "ResourceInfo" && value.IsText()) {
    CopyState(value.As<std::string>(), out);
  } else if (value.IsList()) {
    CopyList(value, key, out);
  } else if (value.IsRecord()) {
    out.BeginRecord();
    for (const auto& [name, member] : value.Members()) {
      if (!_chance.OneIn(3 * _rarity)) Copy(member, name, out.Key(name), _rarity);
    }
    out.EndRecord();
  } else {
    out.Raw(value.Dump());
  }
}

void Vandal::CopyList(const Json& list, const std::string& key, JsonWriter& out) {
  out.BeginList();
  for (const Json& item : list.Items()) {
    if (!_chance.OneIn(_rarity)) Copy(item, key + "[]", out, _rarity);
  }
  while (key.ends_with("SaveObject") && _chance.OneIn(2)) out.Raw(_chance.Pick(_records));
  out.EndList();
}

/// A state that is not JSON: parts with slashes between them.
void Vandal::CopyState(const std::string& state, JsonWriter& out) {
  std::vector<std::string> parts = TolvoCore::Split(state, '/');
  for (std::string& part : parts) {
    if (_chance.OneIn(KeyRarity)) part = _chance.OneIn(2) ? _chance.Pick(Numbers) : Cut(part);
  }
  out.Value(fmt::format("{}", fmt::join(parts, "/")));
}

// Gives back JSON text for `Raw`. Lists, records, nulls and uncut texts fall through to the last
// line, which may happen to pick the value itself.
std::string Vandal::Spoilt(const Json& value, const std::string& key) {
  if (_chance.OneIn(4)) return _chance.Pick(Strangers);
  if (const auto flag = value.Try<bool>()) return ToJson(!*flag);
  if (value.IsNumber()) return _chance.Pick(Numbers);
  if (value.IsText() && _chance.OneIn(3)) return ToJson(Cut(value.As<std::string>()));
  return _chance.Pick(_values.at(key));
}

std::string Vandal::Cut(const std::string& text) {
  // "可乐" is six bytes: a length of 4 falls inside the second character and backs up to 3, leaving
  // "可". The full length stops at the terminating zero and keeps everything.
  std::size_t length = _chance.Below(text.size() + 1);
  // Half a character would spoil the whole file, and the backup would be loaded in its place.
  while (length > 0 && (text[length] & 0xC0) == 0x80) --length;
  return text.substr(0, length);
}

}  // namespace kelvaro
