// Writes compact JSON straight into a text, with members in the order given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

/// `JsonWriter().BeginRecord().Member("x", 1).EndRecord().Take()` gives `{"x":1}`.
class JsonWriter {
 public:
  JsonWriter& BeginRecord() { return Open('{'); }
  JsonWriter& EndRecord() { return Close('}'); }
  JsonWriter& BeginList() { return Open('['); }
  JsonWriter& EndList() { return Close(']'); }
  JsonWriter& Key(std::string_view key);

  template <class T>
  JsonWriter& Member(std::string_view key, const T& value) {
    return Key(key).Value(value);
  }

  JsonWriter& Value(bool value) { return Raw(value ? "true" : "false"); }
  JsonWriter& Value(int value) { return Value(std::int64_t{value}); }
  JsonWriter& Value(std::int64_t value);
  /// The shortest text that reads back the same, always with a fraction or exponent. What is not finite becomes 0.
  JsonWriter& Value(float value);
  /// `text` must be UTF-8.
  JsonWriter& Value(std::string_view text);
  JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }

  template <class T>
  JsonWriter& Value(const std::optional<T>& value) {
    return value ? Value(*value) : Raw("null");
  }

  template <class T>
  JsonWriter& Value(const std::vector<T>& values) {
    BeginList();
    for (const auto& value : values) Value(value);
    return EndList();
  }

  template <class T>
  requires requires(const T& record, JsonWriter& writer) { record.Write(writer); }
  JsonWriter& Value(const T& record) {
    record.Write(*this);
    return *this;
  }

  /// A value that is already JSON text.
  JsonWriter& Raw(std::string_view json);
  std::string Take() { return std::move(_text); }

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);

  std::string _text;
  bool _needsComma = false;
};

template <class T>
std::string ToJson(const T& value) {
  return JsonWriter().Value(value).Take();
}

}  // namespace kelvaro
