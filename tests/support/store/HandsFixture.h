// The fixture of tests that put something into the player's hands: a quiet store, and the bot.
#pragma once

#include "game/Scripts/Interact/PlaceItem.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/UIManager.h"
#include "game/Scripts/SaveObjectClass/Player.h"
#include "tests/support/store/PlayerBot.h"
#include "tests/support/store/StoreTest.h"

namespace kelvaro {

class HandsFixture : public StoreTest {
 protected:
  static constexpr std::size_t Supermarket = 1;
  static constexpr std::size_t Fastfood = 5;
  static constexpr const char* SmallShelf = "超市小型货架";
  static constexpr const char* Shampoo = "洗发水";

  void SetUp() override {
    OpenStore();
    SendCustomersAway();
  }

  /// They would buy the goods and drop litter of their own.
  static void SendCustomersAway() {
    ClientManager::Instance->IsSpawn = false;
    ClientManager::Instance->SaveObjectRoot->DestroyChildren();
  }

  static Vec3 InShop(std::size_t shop, Vec3 local) { return Shop(shop).GetNode().ToWorld(local); }

  static JanitorCart& Cart() { return *Scenes::Root().Find<JanitorCart>(); }

  static void StandAt(Vec3 position) {
    Player::Instance->SetPosition(position.x, position.y, position.z);
    Frames(3);
  }

  /// Turns the view at once, so that the aim crosses nothing on its way.
  static void Gaze(Vec3 point) {
    const Vec3 direction = point - PlayerBot::Hands().Position();
    Player::Instance->SetRotation(PitchOf(direction), YawOf(direction));
    Frames(1);
  }

  static PackageBox& Deliver(const std::string& title, int units, Vec3 position, bool byCourier = true) {
    PackageBox& box = PackageBox::Create(title, units, position, NoRotation);
    box.IsFirst = byCourier;
    Frames(1);
    return box;
  }

  /// A new box, straight into the hand.
  static Handle<PackageBox> Hold(const std::string& title, int units, bool byCourier = true) {
    const Handle<PackageBox> box = Deliver(title, units, {-9, 0, -6}, byCourier);
    box->Open();
    Frames(1);
    return box;
  }

  static std::vector<Handle<PackageBox>> Boxes() {
    return Game().SaveObjectRoot->FindAll<PackageBox>(Search::IncludeInactive);
  }

  template <class T>
  static T* Tool() {
    return dynamic_cast<T*>(PlayerBot::Hands().TargetHandItem.Get());
  }

  /// The placing ghost's wireframe is white where it can be placed, and red where it cannot.
  static Color GhostColour() { return Tool<PlaceItem>()->CubeMeshRenderer->Materials[0].WireframeColour; }
  static inline const Color White{1, 1, 1, 1};
  static inline const Color Red{1, 0, 0, 1};

  /// The numbers of the context buttons on show, such as "13".
  static std::string Buttons() {
    const MainUI_Function& hud = ContextButtons();
    return std::string(hud.InteractButton_1->ActiveSelf() ? "1" : "") +
           (hud.InteractButton_2->ActiveSelf() ? "2" : "") + (hud.InteractButton_3->ActiveSelf() ? "3" : "");
  }

  PlayerBot Bot;
};

}  // namespace kelvaro
