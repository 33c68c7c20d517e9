// Checked JSON reading: every mistake becomes one line that names the file and the field.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace kelvaro {

/// Bad input. `what()` reads like `shops.json: [2].RentCost: expected a whole number`.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The start of a text from a file, as a refusal quotes it: a few dozen characters, cut between two of them, then "…".
/// A refusal is one line, and a field may hold megabytes.
std::string Excerpt(std::string_view text);
/// A path as a line quotes it: the start of its folder, cut the same way though longer, then the file's own name. A
/// folder may be thousands of bytes long, and the name is what tells one file of the game from another.
std::string PathExcerpt(const std::filesystem::path& path);

/// A value in a parsed document, or the absence of one. Cheap to copy; keeps its document alive.
class Json {
 public:
  Json() = default;

  /// `source` names the text in errors. Throws `DataError` where it does not parse. A value that cannot be held (a
  /// number beyond a double, a broken text, absurd nesting) costs only itself: every reader refuses it as one that
  /// "cannot be read".
  static Json Parse(std::string_view text, std::string source);
  static Json ReadFile(const std::filesystem::path& path);

  /// Present and not null.
  explicit operator bool() const;
  bool IsText() const;
  bool IsNumber() const;
  bool IsList() const;
  bool IsRecord() const;

  /// A member. It may be absent; reading it then fails with its name.
  Json operator[](std::string_view key) const;
  std::vector<Json> Items() const;
  /// In the order of the file.
  std::vector<std::pair<std::string, Json>> Members() const;
  /// Fails on a member outside `keys`, so that a misspelt optional field is not passed over.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// Reads a `bool`, `int`, `std::int64_t`, `float`, `std::string`, a vector of the maths types written as a
  /// list of numbers, a `std::vector` of any of these, or any type with `static T Read(const Json&)`.
  template <class T>
  T As() const {
    if constexpr (requires { T::Read(*this); }) {
      return T::Read(*this);
    } else {
      T value{};
      ReadInto(value);
      return value;
    }
  }

  /// `fallback` when absent or null. A value of the wrong type still fails.
  template <class T>
  T Or(T fallback) const {
    return *this ? As<T>() : fallback;
  }

  /// Nothing when absent or of the wrong type.
  template <class T>
  std::optional<T> Try() const {
    try {
      return As<T>();
    } catch (const DataError&) {
      return std::nullopt;
    }
  }

  template <class T>
  T Between(T min, T max) const {
    const T value = As<T>();
    if (value < min || value > max) FailRange(min, max);
    return value;
  }

  /// The same value, with errors calling it `name` as well: for records known by a title.
  Json Named(std::string_view name) const;
  /// As compact JSON text.
  std::string Dump() const;
  [[noreturn]] void Fail(std::string_view problem) const;
  /// Quotes the start of `value` where `problem` has its `{}`.
  [[noreturn]] void Fail(fmt::format_string<std::string_view> problem, std::string_view value) const;

 private:
  struct Document;

  Json Child(const void* value, std::string path) const;
  [[noreturn]] void Expected(std::string_view what) const;
  [[noreturn]] void FailRange(double min, double max) const;

  void ReadInto(bool& value) const;
  void ReadInto(int& value) const;
  void ReadInto(std::int64_t& value) const;
  void ReadInto(float& value) const;
  void ReadInto(std::string& value) const;

  template <int Size, class T>
  void ReadInto(glm::vec<Size, T>& value) const {
    const std::vector<Json> items = Items();
    if (items.size() != Size) Expected("a list of " + std::to_string(Size) + " numbers");
    for (int i = 0; i < Size; ++i) value[i] = items[static_cast<std::size_t>(i)].As<T>();
  }

  template <class T>
  void ReadInto(std::vector<T>& values) const {
    for (const Json& item : Items()) values.push_back(item.As<T>());
  }

  std::shared_ptr<const Document> _document;
  const void* _value = nullptr;
  std::string _path;
};

}  // namespace kelvaro
