// A decoration, which lifts the customers' mood.
#pragma once

#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

class Landscape : public SaveObjectClass {
 public:
  /// What it adds each second. All copies of one kind together add at most 1.
  float Weight = 1;
};

}  // namespace kelvaro
