/*
 * Marks renderers while it is enabled, and later unmarks the ones it marked.
 */
#include "engine/graphics/Outline.h"

namespace kelvaro {

Outline::Outline() {
  SetEnabled(false);
}

void Outline::SetRenderers(std::vector<Handle<ModelRenderer>> renderers) {
  _chosen = std::move(renderers);
  Show(IsRunning());
}

void Outline::Show(bool shown) {
  // Old marks go first, so that a renderer in both the old and new lists ends up outlined.
  for (ModelRenderer* renderer : std::exchange(_outlined, {})) {
    if (renderer) renderer->Outlined = false;
  }
  if (!shown) return;
  _outlined = _chosen ? *_chosen : GetNode().FindAll<ModelRenderer>(Search::IncludeInactive);
  for (ModelRenderer* renderer : _outlined) {
    if (renderer) renderer->Outlined = true;
  }
}

}  // namespace kelvaro
