// The groups of views that the gallery shoots. Each has a file of its own:
//
//     const ViewGroup Mall("mall", [](const Album& album) {
//       Stage stage(album);
//       stage.Aim({0, 1.55f, -8}, {0, 3, 0});
//       stage.Shoot("atrium");
//     });
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/gallery/Stage.h"

namespace kelvaro {

struct ViewGroup {
  using Script = std::function<void(const Album&)>;

  ViewGroup(std::string name, Script script) { All().emplace(std::move(name), std::move(script)); }

  static std::map<std::string, Script>& All() {
    static std::map<std::string, Script> groups;
    return groups;
  }
};

}  // namespace kelvaro
