// Draws models side by side on one sheet, for whoever is modelling them.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/backend/ModelPainter.h"
#include "engine/backend/Window.h"
#include "engine/data/ContentFiles.h"

namespace kelvaro {
namespace {

// Finds the models whose name or file matches a filter, draws an icon of each and lays the icons
// out in a grid on one PNG. DrawSheet runs the whole job: MatchingNames gives the order of the
// cells, and Paste puts each icon on a chequered ground. A model that fails leaves its cell blank
// and turns the exit status to 1, but the sheet is still saved.
constexpr float SheetArea = 1600 * 1200;
constexpr int LargestCell = 900;
constexpr std::size_t Channels = 4;

struct Options {
  std::string Output;
  std::vector<std::string> Filters;
  std::vector<float> Angles;
  float Tolerance = 0;
};

/// In the order of the filters, then of the files.
std::vector<std::string> MatchingNames(const std::vector<std::string>& filters) {
  std::map<std::string, std::string> files;
  const std::filesystem::path folder = ContentFiles::Folder() / "models";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    for (const auto& [name, record] : Json::ReadFile(entry).Members()) {
      // Paths are relative to the models folder, so a filter can match a subfolder or a file and
      // bring in every model in it.
      files[name] = entry.path().lexically_relative(folder);
    }
  }

  std::vector<std::string> names;
  for (const std::string& filter : filters) {
    for (const std::string& name : Models::Names()) {
      const bool matches = name.find(filter) != name.npos || files[name].find(filter) != name.npos;
      // A model that matches several filters keeps the place its first match gave it.
      if (matches && std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
  }
  return names;
}

void Paste(Bitmap& sheet, const Bitmap& icon, Vec2i cell) {
  const Vec3 paper = (cell.x + cell.y) % 2 == 0 ? Vec3(190, 200, 214) : Vec3(178, 189, 205);
  const std::uint8_t* from = icon.Pixels.data();
  for (int y = 0; y < icon.Height; ++y) {
    // Counts in pixels, and needs icons of exactly one cell's size. With 400-pixel cells on a
    // sheet 1600 wide, row 2 of cell {1, 0} starts at 2 * 1600 + 400 = 3600.
    const auto start = static_cast<std::size_t>((cell.y * icon.Height + y) * sheet.Width + cell.x * icon.Width);
    std::uint8_t* to = &sheet.Pixels[start * Channels];
    for (int x = 0; x < icon.Width; ++x, from += Channels, to += Channels) {
      const glm::u8vec3 mixed = glm::mix(paper, Vec3(from[0], from[1], from[2]), from[3] / 255.0f);
      // Only the colour is copied; the sheet's own alpha stays at 255.
      std::copy_n(&mixed.x, 3, to);
    }
  }
}

int DrawSheet(const Options& options) {
  const Window window({.Size = {64, 64}, .Offscreen = true});
  const World world;
  Models::Load();
  ModelPainter painter(Look::Load());
  const std::vector<std::string> names = MatchingNames(options.Filters);
  if (names.empty()) throw DataError("no model matches");

  const int count = static_cast<int>(names.size());
  // Aims at a 4:3 grid. Ten models give ceil(3.65) = 4 columns, 3 rows and cells of sqrt(1920000 /
  // 12) = 400. For a single model, min cuts 2 columns to 1, and LargestCell cuts the cell from
  // 1385 to 900.
  const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 4 / 3.0))));
  const int rows = (count + columns - 1) / columns;
  const int cell = std::min(LargestCell, static_cast<int>(std::sqrt(SheetArea / static_cast<float>(columns * rows))));
  Bitmap sheet{columns * cell, rows * cell};
  sheet.Pixels.assign(static_cast<std::size_t>(sheet.Width * sheet.Height) * Channels, 255);

  int status = 0;
  for (int i = 0; const std::string& name : names) {
    const Vec2i place{i % columns, i / columns};
    // Advanced before anything can throw, so a failed model keeps its cell and the printed places
    // stay true.
    ++i;
    try {
      const Model& model = Models::Add(Models::Coarsened(*Models::Find(name), options.Tolerance));
      // The flag takes exactly two values, so a list that is not empty has both.
      const Vec2 angles = options.Angles.empty() ? model.IconView : Vec2(options.Angles[0], options.Angles[1]);
      Paste(sheet, painter.Icon(model, Vec2i(cell), angles), place);
      const Vec3 size = model.Box.Size();
      fmt::print("row {} column {}: {}  {:.2f} x {:.2f} x {:.2f}  {} triangles\n", place.y + 1, place.x + 1, name,
                 size.x, size.y, size.z, model.TriangleCount());
    } catch (const DataError& failure) {
      fmt::print(stderr, "{}\n", failure.what());
      status = 1;
    }
  }
  sheet.SavePng(options.Output);
  return status;
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  kelvaro::Options options;
  CLI::App flags("Draws models side by side on one sheet.");
  flags.add_option("output", options.Output, "The PNG file to write")->required();
  flags.add_option("filters", options.Filters, "Parts of the names of models or of their files")->required();
  flags.add_option("--view", options.Angles, "The yaw and pitch to look from")->expected(2);
  flags.add_option("--coarse", options.Tolerance, "Leave out details below this many metres, as from afar");
  // Returns from main by itself on bad flags or a request for help.
  CLI11_PARSE(flags, argc, argv);
  try {
    return kelvaro::DrawSheet(options);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
