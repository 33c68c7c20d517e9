// Draws a model at its node.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Model.h"

namespace kelvaro {

class ModelRenderer : public Component {
 public:
  explicit ModelRenderer(const Model& model);
  /// An unknown name throws `DataError`.
  explicit ModelRenderer(std::string_view model);

  const Model& GetModel() const { return *_model; }

  /// One for each of the model's slots.
  std::array<Material, Model::MaxSlots> Materials;
  /// For each joint, from the rest pose to the present one, in the model's space. Empty means at rest.
  std::vector<Mat4> JointMatrices;
  /// Called just before this is drawn, and only then: characters that nobody sees are never posed.
  Action BeforeDraw;
  bool Outlined = false;
  /// Drawn over the rest of the world, so that it never pokes into a wall.
  bool InHand = false;

  /// Every renderer that is enabled in the scene, in no particular order.
  static const std::vector<ModelRenderer*>& Running();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Model* _model;
  std::size_t _runningIndex = 0;
};

}  // namespace kelvaro
