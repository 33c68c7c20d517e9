/*
 * Sets a material's fields by shader property name. Each setter knows one name; any other is
 * logged and changes nothing.
 */
#include "engine/graphics/Material.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace kelvaro {
namespace {

void ReportUnknown(std::string_view property) {
  Log::Write(Log::Level::Fault, fmt::format("a material has no property named \"{}\"", property));
}

}  // namespace

void Material::SetColor(std::string_view property, Color value) {
  if (property != "_WireframeColour") return ReportUnknown(property);
  WireframeColour = value;
}

void Material::SetFloat(std::string_view property, float value) {
  if (property != "_Progress") return ReportUnknown(property);
  // Stored as given, without clamping to the range from 0 to 1.
  Progress = value;
}

}  // namespace kelvaro
