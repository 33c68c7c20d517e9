// The fixture of tests on single customers: a store that has everything, and nobody in it but whom the test sends.
#pragma once

#include <algorithm>

#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/NPC/Client/CharacterSaveInfo.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/SaveObjectClass/Placed.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {

class CustomerFixture : public StoreTest {
 protected:
  void SetUp() override {
    OpenStore();
    SendEverybodyHome();
    FullStore::Build();
  }

  static ClientManager& Traffic() { return *ClientManager::Instance; }

  static void SendEverybodyHome() {
    Traffic().IsSpawn = false;
    Traffic().SaveObjectRoot->DestroyChildren();
  }

  static ShopManager& ShopNamed(std::string_view fileName) {
    return **std::ranges::find(Game().ShopManagerList, fileName, &ShopManager::FileName);
  }

  /// A customer as the save would bring it back. Null when it is dropped.
  static Handle<ClientCharacter> Restore(const std::string& info, Vec3 position) {
    const Handle<ClientCharacter> customer =
        Instantiate<ClientCharacter>(Traffic().ClientPrefab, *Traffic().SaveObjectRoot, position, NoRotation);
    customer->LoadSaveData(Random::NewUlid(), info);
    return customer;
  }

  /// At the door of `shop`, and going in.
  static Handle<ClientCharacter> Send(const std::string& shop, int quota, const std::string& kind = "Lion") {
    const Tolvo::CharacterSaveInfo info{
        .Title = kind, .SCQ = quota, .TargetShopName = shop, .LastShopsName = {shop}, .CoroutineName = "GoShop"};
    return Restore(ToJson(info), ShopNamed(shop).DoorRoot->Position());
  }

  static bool Reaches(Handle<ClientCharacter> customer, std::string_view step) {
    return PlayUntil([&] { return customer->LastCoroutine == step; }, 60);
  }

  static Handle<SaveObjectClass> TargetOf(const ClientCharacter& customer) {
    return customer.TargetShop->SaveObjectRoot->FindIf<SaveObjectClass>(
        [&](const SaveObjectClass& fixture) { return fixture.UIID == customer.TargetUIID; });
  }
};

}  // namespace kelvaro
