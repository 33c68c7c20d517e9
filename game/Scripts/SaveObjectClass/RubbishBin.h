// A bin. Customers drop no litter within its reach.
#pragma once

#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

class RubbishBin : public SaveObjectClass {};

}  // namespace kelvaro
