// A world whose only models are those that the test writes, with the game's own palette and look.
#pragma once

#include <filesystem>

#include "engine/data/ContentFiles.h"
#include "engine/graphics/ModelRenderer.h"
#include "tests/support/WorldTest.h"

namespace kelvaro {

class ModelsTest : public WorldTest {
 protected:
  ModelsTest() {
    for (const char* file : {"palette.json", "look.json"})
      std::filesystem::copy(ContentFiles::Folder() / file, Data.Path());
    ContentFiles::SetFolder(Data.Path());
  }

  /// Each call must bring new names.
  void LoadModels(std::string_view records) {
    Data.Write("models/test.json", records);
    Models::Load();
  }

  static ModelRenderer& Place(std::string_view model, Vec3 position) {
    return Scenes::Root().AddChild("Subject", position).Add<ModelRenderer>(model);
  }
};

}  // namespace kelvaro
