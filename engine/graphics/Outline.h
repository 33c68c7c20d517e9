// The outline highlight.
#pragma once

#include <vector>

#include "engine/graphics/ModelRenderer.h"

namespace kelvaro {

/// Outlines its renderers while it is enabled. It starts disabled, with the renderers at and below its node.
class Outline : public Component {
 public:
  Outline();

  void SetRenderers(std::vector<Handle<ModelRenderer>> renderers);
};

}  // namespace kelvaro
