// How values stand in the save file: as in any JSON of ours, except that vectors are records of x, y, z and w.
#pragma once

#include <array>

#include "engine/data/Json.h"
#include "engine/data/JsonWriter.h"

namespace kelvaro::SaveValue {

inline constexpr std::array Axes{"x", "y", "z", "w"};

template <class T>
concept HasAxes = requires(T value) {
  value.x;
};

template <class T>
void Write(JsonWriter& writer, const T& value) {
  if constexpr (std::is_same_v<T, Quat>) {
    Write(writer, Vec4(value.x, value.y, value.z, value.w));
  } else if constexpr (HasAxes<T>) {
    writer.BeginRecord();
    for (int axis = 0; axis < T::length(); ++axis) writer.Member(Axes[axis], value[axis]);
    writer.EndRecord();
  } else {
    writer.Value(value);
  }
}

template <class T>
T Read(const Json& json) {
  if constexpr (std::is_same_v<T, Quat>) {
    const Vec4 axes = glm::clamp(Read<Vec4>(json), -1.0f, 1.0f);
    const Quat rotation(axes.w, axes.x, axes.y, axes.z);
    // A good rotation is left to the bit, so that saving it again changes nothing.
    return std::abs(glm::length(rotation) - 1) < 1e-4f ? rotation : glm::normalize(rotation);
  } else if constexpr (HasAxes<T>) {
    T value{};
    for (int axis = 0; axis < T::length(); ++axis) value[axis] = json[Axes[axis]].template As<typename T::value_type>();
    return value;
  } else {
    return json.As<T>();
  }
}

}  // namespace kelvaro::SaveValue
