/*
 * Keeps the world's list of enabled renderers. Each remembers its place in it, so leaving needs no
 * search.
 */
#include "engine/graphics/ModelRenderer.h"

namespace kelvaro {
namespace {

struct RunningRenderers : System {
  std::vector<ModelRenderer*> All;
};

const Model& Named(std::string_view name) {
  const Model* model = Models::Find(name);
  if (!model) throw DataError("there is no model named " + Excerpt(name));
  return *model;
}

}  // namespace

ModelRenderer::ModelRenderer(const Model& model) : _model(&model) {}

ModelRenderer::ModelRenderer(std::string_view model) : ModelRenderer(Named(model)) {}

const std::vector<ModelRenderer*>& ModelRenderer::Running() {
  return World::Use<RunningRenderers>().All;
}

void ModelRenderer::OnEnable() {
  _runningIndex = Running().size();
  World::Use<RunningRenderers>().All.push_back(this);
}

void ModelRenderer::OnDisable() {
  auto& all = World::Use<RunningRenderers>().All;
  // The last renderer fills the gap and learns its new place: when A leaves A, B, C, the list
  // becomes C, B. If this one is last, it overwrites itself before it is dropped.
  all[_runningIndex] = all.back();
  all[_runningIndex]->_runningIndex = _runningIndex;
  all.pop_back();
}

}  // namespace kelvaro
