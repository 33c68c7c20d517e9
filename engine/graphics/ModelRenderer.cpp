#include "engine/graphics/ModelRenderer.h"

namespace kelvaro {
namespace {

const Model& Named(std::string_view name) {
  const Model* model = Models::Find(name);
  if (!model) throw DataError("there is no model named " + std::string(name));
  return *model;
}

}  // namespace

ModelRenderer::ModelRenderer(const Model& model) : _model(&model) {}

ModelRenderer::ModelRenderer(std::string_view model) : ModelRenderer(Named(model)) {}

}  // namespace kelvaro
