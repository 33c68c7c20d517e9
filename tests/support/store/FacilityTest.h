// The fixture of tests on single facilities: real templates in an open store, out of everybody's way.
#pragma once

#include <algorithm>

#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/SaveObjectClass/Cooker.h"
#include "game/Scripts/SaveObjectClass/Reservations.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {

class FacilityTest : public StoreTest {
 protected:
  /// The saved text of the grill or fryer `title`: these steps in its first slots, and `rest` in all the others.
  std::string CookerInfo(const std::string& title, std::vector<int> steps, int rest = Cooker::EmptySlot) {
    steps.resize(std::max(steps.size(), Put<Cooker>(title).FoodProgress.size()), rest);
    return ToJson(steps);
  }

  /// High above the mall, and in no shop, so that no customer or clerk finds what stands there.
  static inline const Vec3 Nowhere{0, 100, 0};

  void SetUp() override { OpenStore(); }

  /// A new facility that has started.
  template <class T>
  T& Put(const std::string& title, float yaw = 0) {
    T& facility = Create<T>(title, yaw);
    Frames(1);
    return facility;
  }

  /// One that is brought back from a save with this state.
  template <class T>
  T& Restore(const std::string& title, const std::string& info) {
    T& facility = Create<T>(title, 0);
    facility.LoadSaveData(Random::NewUlid(), info);
    Frames(1);
    return facility;
  }

  static std::string InfoOf(SaveObjectClass& facility) { return facility.GetSaveData().ResourceInfo.value_or(""); }

  /// A customer who is heading for `target` and does nothing of its own accord.
  static ClientCharacter* CustomerOf(const SaveObjectClass& target) {
    Node& node = Spawn([](Node& idle) {
      idle.SetActive(false);
      idle.Add<ClientCharacter>();
    });
    node.Get<ClientCharacter>()->TargetUIID = target.UIID;
    return node.Get<ClientCharacter>();
  }

  /// The slot, tray or seat that a new customer gets; -1 when refused.
  template <class T>
  static int Book(T& facility) {
    std::string uiid;
    int index = 0;
    const bool booked = facility.IsConsumed(CustomerOf(facility), uiid, index);
    EXPECT_EQ(uiid, facility.UIID);
    EXPECT_EQ(booked, index != -1);
    return index;
  }

 private:
  template <class T>
  static T& Create(const std::string& title, float yaw) {
    return *Handle(Instantiate<T>({"Prefabs/Facility/" + title}, *Game().SaveObjectRoot, Nowhere, Yaw(yaw)));
  }
};

}  // namespace kelvaro
