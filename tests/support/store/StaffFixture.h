// The fixture of tests on the staff: the open store, with no customers to disturb what they work on.
#pragma once

#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/SaveObjectClass/StockClerkClass.h"
#include "tests/support/store/HandsFixture.h"

namespace kelvaro {

class StaffFixture : public HandsFixture {
 protected:
  void SetUp() override {
    OpenStore();
    ClientManager::Instance->IsSpawn = false;
    ClientManager::Instance->SaveObjectRoot->DestroyChildren();
    Game().SaveObjectRoot->DestroyChildren();
  }

  static StockClerkClass& StationOf(std::size_t shop) { return *Shop(shop).SaveObjectRoot->Find<StockClerkClass>(); }

  /// One more station like the shop's own.
  static StockClerkClass& AddStation(std::size_t shop, Vec3 localPosition) {
    const Node& frame = Shop(shop).GetNode();
    return *Instantiate<StockClerkClass>({"Prefabs/" + StationOf(shop).ResourceName}, *Shop(shop).SaveObjectRoot,
                                         frame.ToWorld(localPosition), frame.Rotation());
  }

  template <class Kind>
  static Handle<Kind> Hire(StockClerkClass& station, int grade) {
    station.Spawn(station.StockClerkClasseList.at(grade - 1)->Title);
    return station.GetNode().Find<Kind>();
  }

  static float Apart(Vec3 one, Vec3 other) { return glm::length(Flat(one - other)); }
};

}  // namespace kelvaro
