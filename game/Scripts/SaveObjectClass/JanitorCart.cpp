/*
 * Links the worker's Purifier to this cart before starting it; without one, refuses.
 */
#include "game/Scripts/SaveObjectClass/JanitorCart.h"

namespace kelvaro {

bool JanitorCart::Employ(Node& worker) {
  _Purifier = worker.Get<Purifier>();
  if (!_Purifier) return false;
  _Purifier->_JanitorCart = this;
  _Purifier->Play();
  return true;
}

}  // namespace kelvaro
