// A cash machine, which gives a customer a new purchase quota.
#pragma once

#include "game/Scripts/SaveObjectClass/SingleUserFixture.h"

namespace kelvaro {

class ATM : public SingleUserFixture {
 public:
  /// The quota is drawn from x up to but not including y.
  Vec2i AddSCQ{0};

  Vec2i AddSCQIndex() const { return Vec2i(Random::Range(AddSCQ.x, AddSCQ.y)); }
};

}  // namespace kelvaro
