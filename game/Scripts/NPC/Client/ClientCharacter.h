// A customer.
#pragma once

#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

class ClientCharacter : public SaveObjectClass {
 public:
  /// The fixture it is heading for or using. Naming another gives up its bookings at this one.
  std::string TargetUIID;
};

}  // namespace kelvaro
