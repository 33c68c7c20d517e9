// Close-ups of customers in the middle of their visits to the full store, and on their way round what is in it.
#include <array>

#include "engine/physics/BoxGeometry.h"
#include "game/Scripts/Manager/ClientManager.h"
#include "game/Scripts/Manager/GameManager.h"
#include "game/Scripts/NPC/Client/ClientCharacter.h"
#include "game/Scripts/SaveObjectClass/GameRoom/PlayStation.h"
#include "game/Scripts/SaveObjectClass/PackageBox.h"
#include "game/Scripts/Shop/ShopManager.h"
#include "tests/support/store/FullStore.h"
#include "tests/support/store/PlayerBot.h"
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
  /// The title of the game machine; empty for any fixture.
  std::string_view Machine;
};

const Vec3 Ahead{1.3f, 1.3f, 1.5f};
const Vec3 Beside{1.9f, 1.2f, -0.3f};

const std::array CloseUps{
    CloseUp{"escalator", "ComeBack_2", 1.6f, {0.5f, 1.2f, -2.4f}},
    CloseUp{"doll", "ConsumedDollShop_Shelf", 0.9f, Beside},
    CloseUp{"instrument", "ConsumedMusicShop_Shelf", 1.5f, {1.6f, 1.2f, 0.4f}},
    CloseUp{"furniture", "ConsumedFurnitureCity_Shelf", 1.5f, {-1.6f, 1.2f, 0.4f}},
    CloseUp{"tray", "GoFastfood_DiningTable", 0.6f, Ahead},
    CloseUp{"burger", "WaitFastfood_DiningTable", 1.5f, {1.7f, 1.1f, 0.8f}},
    CloseUp{"dessert", "WaitDessert_DiningTable", 1.5f, {1.7f, 1.1f, 0.8f}},
    CloseUp{"garment", "GoClothingShop_LockerRoom", 0.9f, {0.2f, 1.7f, 1.8f}},
    CloseUp{"arcade", "WaitGameRoom_PlayStation", 1.5f, {1.3f, 1.3f, -0.9f}, "街机"},
    CloseUp{"hoops", "WaitGameRoom_PlayStation", 1.5f, {-1.2f, 1.3f, -1.3f}, "投篮机"},
    CloseUp{"dance", "WaitGameRoom_PlayStation", 1.5f, {1.2f, 1.3f, -1.6f}, "跳舞机"},
    CloseUp{"racing", "WaitGameRoom_PlayStation", 1.5f, {1.2f, 1.4f, -1}, "赛车机"},
    CloseUp{"cash", "WaitService_ATM", 1.5f, Beside},
    CloseUp{"bench", "WaitService_RestChair", 1.5f, Ahead},
};

bool IsIn(const CloseUp& view, const ClientCharacter& customer) {
  if (customer.LastCoroutine != view.Step) return false;
  return view.Machine.empty() || customer.TargetShop->SaveObjectRoot->FindIf<PlayStation>([&](const auto& machine) {
    return machine.Client == &customer && machine.ItemName == view.Machine;
  });
}

/// Plays until somebody begins what `view` shows.
Handle<ClientCharacter> NextToBegin(Stage& stage, const CloseUp& view) {
  constexpr float Glance = 0.1f;
  constexpr int MostGlances = 1200;
  for (int glance = 0; glance < MostGlances; ++glance) {
    auto others = ClientManager::Instance->ClientCharacters;
    std::erase_if(others, [&](const auto& customer) { return IsIn(view, *customer); });
    stage.Play(Glance);
    for (const auto& customer : others) {
      if (customer && IsIn(view, *customer)) return customer;
    }
  }
  throw std::runtime_error("no customer began " + std::string(view.Step));
}

/// Without those who would stand between the camera and `subject`.
void ShootAlone(Stage& stage, const ClientCharacter& subject, const std::string& name) {
  constexpr float ElbowRoom = 2.8f;
  auto bystanders = ClientManager::Instance->ClientCharacters;
  std::erase_if(bystanders, [&](const auto& other) {
    return other == &subject || glm::distance(other->Position(), subject.Position()) > ElbowRoom;
  });
  for (const auto& other : bystanders) other->_CharacterInfo->SetActive(false);
  stage.Shoot(name);
  for (const auto& other : bystanders) other->_CharacterInfo->SetActive(true);
}

const ViewGroup CustomerViews("visits", [](const Album& album) {
  Stage stage(album, {.Save = FullStore::SaveFile()});
  stage.Play(2);
  for (const CloseUp& view : CloseUps) {
    const std::string name = std::string("visit-") + view.Name;
    if (!album.Wants(name)) continue;
    FullStore::Tend();
    const Handle<ClientCharacter> customer = NextToBegin(stage, view);
    stage.Play(view.Seconds);
    stage.Aim(customer->GetNode().ToWorld(view.Eye), customer->GetNode().ToWorld({0, 0.65f, 0.15f}), 50);
    ShootAlone(stage, *customer, name);
  }
});

/// Customers this near the camera's line to a box are in its way.
constexpr float InTheWayOfTheBox = 0.8f;
/// In the shop's own space, on the way from the door to the shelves.
const std::array BoxesOnTheWayIn{Vec3{0.3f, 0, -2.4f}, Vec3{0.3f, 0.37f, -2.4f}, Vec3{-1.2f, 0, -3.3f},
                                 Vec3{1.4f, 0, -3.6f}};

/// Plays until a customer walks by `point`, from `near` to `far` away and `aside` degrees off `ahead`, while nobody
/// ahead is nearer: what the picture shows is a way round, not a face filling it.
void AwaitPasserBy(Stage& stage, Vec3 point, Vec3 ahead, Vec2 aside, float near, float far) {
  constexpr float Glance = 0.05f;
  constexpr int MostGlances = 4000;
  constexpr float InFront = 70;
  for (int glance = 0; glance < MostGlances; ++glance) {
    stage.Play(Glance);
    bool passing = false;
    bool crowded = false;
    for (const auto& customer : ClientManager::Instance->ClientCharacters) {
      const Vec3 way = Flat(customer->Position() - point);
      const float distance = glm::length(way);
      const float off =
          distance > 0 ? glm::degrees(std::acos(glm::dot(way / distance, glm::normalize(Flat(ahead))))) : 0;
      const bool walking = glm::length(customer->_AnimalAnimator->Agent->DesiredVelocity()) > 0.5f;
      passing = passing || (walking && off > aside.x && off < aside.y && distance > near && distance < far);
      crowded = crowded || (off < InFront && distance <= near);
    }
    if (passing && !crowded) return;
  }
}

const ViewGroup WayRoundViews("way-round", [](const Album& album) {
  constexpr int Supermarket = 1;
  Stage stage(album, {.Save = FullStore::SaveFile()});
  stage.Play(2);
  const Node& shop = GameManager::Instance->ShopManagerList[Supermarket]->GetNode();

  if (album.Wants("customer-by-boxes")) {
    for (const Vec3 spot : BoxesOnTheWayIn) PackageBox::Create("食用油", 1, shop.ToWorld(spot), shop.Rotation());
    const Vec3 eye = shop.ToWorld({2.6f, 2.4f, -0.6f});
    const Vec3 pile = shop.ToWorld(BoxesOnTheWayIn[0]);
    AwaitPasserBy(stage, pile, eye - pile, {0, 120}, 0.4f, 0.9f);
    stage.Aim(eye, shop.ToWorld({0, 0.3f, -3}), 55);
    stage.Shoot("customer-by-boxes");
  }

  // As a save may hold it: sunk into the mouth, inside the barrier that keeps the player out.
  if (album.Wants("box-off-escalator")) {
    const Node& mouth = *ClientManager::Instance->Escalators.front()->EnterPoint_2->Parent();
    const PackageBox& box = PackageBox::Create("食用油", 1, mouth.ToWorld({0.66f, 0.6f, -0.8f}), mouth.Rotation());
    stage.Play(3);
    const Vec3 eye = mouth.ToWorld({-2.5f, 2.4f, 4.5f});
    // Whoever walks between the camera and the box would hide where it went.
    for (const auto& customer : ClientManager::Instance->ClientCharacters) {
      const Vec3 gap = GapToSegment({customer->Position(), Vec3(0.01f)}, Flat(eye), Flat(box.Position()));
      if (glm::length(Flat(gap)) < InTheWayOfTheBox) customer->SetActive(false);
    }
    stage.Aim(eye, mouth.ToWorld({0.6f, 0.2f, 0}), 55);
    stage.Shoot("box-off-escalator");
  }

  // By touch, as a player would.
  stage.LookAsPlayer();
  PlayerBot bot;
  const Vec3 doorway = shop.Position();
  const Vec3 outward = shop.ToWorld({0, 1, 5});
  if (!bot.WalkTo(doorway, 0.3f) || !bot.LookAt(outward))
    throw std::runtime_error("the player never got to the doorway");
  AwaitPasserBy(stage, doorway, outward - doorway, {15, 45}, 0.9f, 1.6f);
  stage.Shoot("player-in-doorway");

  // Between the middle row of shelves and the front row, looking towards the door.
  const Vec3 aisle{-20.5f, 0, 0.2f};
  const Vec3 towardsDoor{-17, 0.9f, 0.2f};
  if (!bot.WalkTo(aisle, 0.3f) || !bot.LookAt(towardsDoor))
    throw std::runtime_error("the player never got to the aisle");
  AwaitPasserBy(stage, aisle, towardsDoor - aisle, {15, 45}, 0.9f, 1.6f);
  stage.Shoot("player-in-aisle");
});

}  // namespace
}  // namespace kelvaro
