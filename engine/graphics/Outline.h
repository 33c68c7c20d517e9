// The outline highlight.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/ModelRenderer.h"

namespace kelvaro {

/// Outlines its renderers while it is enabled. It starts disabled, with the renderers at and below its node.
class Outline : public Component {
 public:
  Outline();

  void SetRenderers(std::vector<Handle<ModelRenderer>> renderers);

 protected:
  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool shown);

  std::optional<std::vector<Handle<ModelRenderer>>> _chosen;
  std::vector<Handle<ModelRenderer>> _outlined;
};

}  // namespace kelvaro
