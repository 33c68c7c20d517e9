#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "tests/support/store/FullStore.h"
#include "tools/gallery/Gallery.h"

namespace kelvaro {
namespace {

struct CloseUp {
  const char* Name;
  const char* Step;
  /// Into the step.
  float Seconds;
  /// In the customer's own space.
  Vec3 Eye;
};

const Vec3 Ahead{1.2f, 1.3f, 1.7f};
const Vec3 Beside{1.9f, 1.3f, -0.5f};

const std::array CloseUps{
    CloseUp{"escalator", "GoWay_2", 2.5f, {0.2f, 0.2f, 3}},
    CloseUp{"doll", "ConsumedDollShop_Shelf", 0.9f, Beside},
    CloseUp{"instrument", "ConsumedMusicShop_Shelf", 1.5f, Beside},
    CloseUp{"furniture", "ConsumedFurnitureCity_Shelf", 1.5f, Beside},
    CloseUp{"tray", "GoFastfood_DiningTable", 0.6f, Ahead},
    CloseUp{"burger", "WaitFastfood_DiningTable", 1.5f, Ahead},
    CloseUp{"dessert", "WaitDessert_DiningTable", 1.5f, Ahead},
    CloseUp{"garment", "GoClothingShop_LockerRoom", 0.6f, Ahead},
    CloseUp{"game", "WaitGameRoom_PlayStation", 1.5f, Beside},
    CloseUp{"cash", "WaitService_ATM", 1.5f, Beside},
    CloseUp{"bench", "WaitService_RestChair", 1.5f, Ahead},
};

/// Plays until somebody begins `step`.
Handle<ClientCharacter> NextToBegin(Stage& stage, std::string_view step) {
  constexpr float Glance = 0.1f;
  constexpr int MostGlances = 1200;
  for (int glance = 0; glance < MostGlances; ++glance) {
    auto others = ClientManager::Instance->ClientCharacters;
    std::erase_if(others, [&](const auto& customer) { return customer->LastCoroutine == step; });
    stage.Play(Glance);
    for (const auto& customer : others) {
      if (customer && customer->LastCoroutine == step) return customer;
    }
  }
  throw std::runtime_error("no customer began " + std::string(step));
}

const ViewGroup CustomerViews("visits", [](const Album& album) {
  Stage stage(album, {.Save = FullStore::SaveFile()});
  stage.Play(2);
  for (const CloseUp& view : CloseUps) {
    const std::string name = std::string("visit-") + view.Name;
    if (!album.Wants(name)) continue;
    FullStore::Tend();
    const Handle<ClientCharacter> customer = NextToBegin(stage, view.Step);
    stage.Play(view.Seconds);
    stage.Aim(customer->GetNode().ToWorld(view.Eye), customer->GetNode().ToWorld({0, 0.65f, 0.15f}), 50);
    stage.Shoot(name);
  }
});

}  // namespace
}  // namespace kelvaro
