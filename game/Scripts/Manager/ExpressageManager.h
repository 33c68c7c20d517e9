// The order queue: parcels that are paid for and wait for the courier.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/catalogue/DataObject_Item.h"

namespace kelvaro {

class Courier;

class ExpressageManager : public Component {
 public:
  static inline Handle<ExpressageManager> Instance;

  /// Oldest first. A parcel is "title&shop index", or a bare title.
  std::vector<std::string> PackageList;
  Handle<Courier> _Courier;

  /// Queues one box of `item` for its shop's door.
  void Order(const DataObject_Item& item);
  void Save() const;
  void Load();

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kelvaro
