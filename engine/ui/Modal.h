// Marks a panel that wants the desktop's pointer: while one is running, the pointer is free and the view still.
#pragma once

#include "engine/core/Node.h"

namespace kelvaro {

class Modal : public Component {
 public:
  static bool IsAnyUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kelvaro
