// Poses a model, or any other thing that moves, from named parameters.
#pragma once

#include <string_view>

#include "engine/core/Node.h"

namespace kelvaro {

class Animator : public Component {
 public:
  void SetInteger(std::string_view parameter, int value);
  void SetFloat(std::string_view parameter, float value);
  void SetTrigger(std::string_view parameter);
  int GetInteger(std::string_view parameter) const;
  float GetFloat(std::string_view parameter) const;
};

}  // namespace kelvaro
