// A machine of the game room.
#pragma once

#include <algorithm>
#include <vector>

#include "game/Scripts/SaveObjectClass/SingleUserFixture.h"

namespace kelvaro {

class PlayStation : public SingleUserFixture {
 public:
  /// The pose of a player, and the seconds that one play lasts.
  int Animation_int = 0;
  float Animation_Time = 0;
  /// Its catalogue title; that record says what a play earns.
  std::string ItemName;
  /// Where the customer is put afterwards.
  Handle<Node> ExitPoint;

  using SingleUserFixture::IsConsumed;

  /// Whether it is free, and not among the fixtures `buyuiid` that the customer has used.
  bool IsConsumed(const std::vector<std::string>& buyuiid) {
    ClearNullClient();
    return !Client && std::ranges::find(buyuiid, UIID) == buyuiid.end();
  }
};

class ArcadeMachine : public PlayStation {};

}  // namespace kelvaro
