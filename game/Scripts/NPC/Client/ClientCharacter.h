// A customer: rides in, visits one shop after another until its quota is spent, and rides out again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/NPC/AnimalAnimator.h"
#include "game/Scripts/NPC/CharacterInfo.h"
#include "game/Scripts/SaveObjectClass/SaveObjectClass.h"

namespace kelvaro {

class Escalator;
class PickupCounter;
class Shelf;
class ShelfPoint;
class ShopManager;
struct CharacterItem;
struct Meal;
struct ShelfPurchase;
struct ShelfShop;

/// It runs one step at a time, and each step starts the next. A step records its name and needs nothing but the
/// fields below, so that a saved customer can begin it again. The plain operations between steps record nothing.
class ClientCharacter : public SaveObjectClass {
 public:
  /// x is the purchases it still wants, y the most that its kind ever wants.
  Vec2i SCQ{0};
  /// Null on the way in and out.
  Handle<ShopManager> TargetShop;
  const CharacterItem* _CharacterItem = nullptr;
  /// Seconds between its attempts to drop litter.
  float RubbishTime = 60;
  int TargetEscalatorIndex = 0;
  /// The shops chosen, and the fixtures bought from, on this trip.
  std::vector<std::string> LastShops;
  std::vector<std::string> BuyUIID;
  std::string LastCoroutine;
  /// The fixture it is heading for or using. Naming another gives up its bookings at this one.
  std::string TargetUIID;
  /// The slot, seat or tray of that fixture.
  int TargetIndex = 0;
  /// The title of the portion or garment that it carries.
  std::string BuyItem;
  Handle<AnimalAnimator> _AnimalAnimator;
  Handle<CharacterInfo> _CharacterInfo;
  /// Where it will stand up, while it sits or plays: no shove moves a box in. Out of the crowd it stands in nobody's
  /// way, so a box shoved there meanwhile would have it stand up inside the box.
  Handle<Node> StandingRoom;
  float rubbishnowtime = 0;

  /// Becomes a new customer at an open escalator. Without one, or without any kind to be, it is destroyed.
  void GetCharacter();
  void SetCharacter(std::string_view title);
  Tolvo::SaveObject GetSaveData() override;
  /// Begins the saved step again. A customer whose record is of no use is destroyed.
  void LoadSaveData(const std::string& uiid, const std::string& info) override;
  const NameTable& Names() const override;

  /// Chooses the next shop, or leaves.
  void SearchShop();
  /// Drops everything and starts over from its escalator.
  void Expel();
  Routine GoWay();
  Routine GoWay_2();
  Routine GoShop();
  Routine ComeBack();
  Routine ComeBack_2();
  Routine ComeBack_3();

  /// With its quota spent, it tries a cash machine or a bench before it leaves.
  void Service();
  Routine GoService_ATM();
  Routine WaitService_ATM();
  Routine GoService_RestChair();
  Routine WaitService_RestChair();

  // The visits. Each begins with the entry that is named like its shop's `FileName`.
  void Supermarket();
  Routine GoSupermarket_Shelf();
  Routine ConsumedSupermarket_Shelf();
  Routine GoWaitSupermarket();

  void DollShop();
  Routine GoDollShop_Shelf();
  Routine ConsumedDollShop_Shelf();

  void JewelryStore();
  Routine GoJewelryStore_Shelf();
  Routine ConsumedJewelryStore_Shelf();

  void MusicShop();
  Routine GoMusicShop_Shelf();
  Routine ConsumedMusicShop_Shelf();

  void FurnitureCity();
  Routine GoFurnitureCity_Shelf();
  Routine ConsumedFurnitureCity_Shelf();

  void Dessert();
  Routine GoDessert_Shelf();
  void SearchDiningTable();
  Routine GoDessert_DiningTable();
  Routine WaitDessert_DiningTable();
  Routine ConsumedDessert_Shelf();

  void Fastfood();
  Routine GoFastfood_PickupCounter();
  void SearchFastfoodTable();
  Routine GoFastfood_DiningTable();
  Routine WaitFastfood_DiningTable();
  Routine ConsumedFastfood();

  void ClothingShop();
  Routine GoClothingShop_Shelf();
  void SearchLockerRoom();
  Routine GoClothingShop_LockerRoom();
  Routine WaitClothingShop_LockerRoom();
  Routine ConsumedClothingShop_Shelf();

  void GameRoom();
  Routine GoGameRoom_PlayStation();
  Routine WaitGameRoom_PlayStation();

 private:
  /// A booked slot of a fixture.
  struct Place {
    std::string UIID;
    int Index = 0;
  };
  enum class Face { TheSlot, AlongTheSlot };

  void Update() override;
  void OnDestroy() override;
  std::string Doing() const override;

  PathAgent& Agent() const { return *_AnimalAnimator->Agent; }
  const Escalator& OwnEscalator() const;
  void ForgetTrip();
  void WearModel(const CharacterItem& kind);
  bool IsOnEscalatorWay() const;
  bool CanResume() const;
  void ShopAgain(Vec2i quota);

  // Finding and booking fixtures of the target shop: ClientFixtures.h.
  template <class Fixture>
  std::vector<Handle<Fixture>> Fixtures() const;
  template <class Fixture>
  Handle<Fixture> FindTarget() const;
  template <class Fixture>
  std::vector<Handle<Fixture>> FixturesOnOffer() const;
  template <class Fixture>
  std::optional<Place> BookFirst(const std::vector<Handle<Fixture>>& fixtures);
  template <class Fixture>
  void Enter(std::string_view firstStep);
  void HeadFor(const Place& place);

  // What steps are made of. Those that give a flag give false as soon as `fixture` is destroyed.
  Routine WalkTo(Vec3 point);
  Task<bool> WalkTo(Vec3 point, Vec3 facing, Handle<Object> fixture);
  Task<bool> CarryTo(Vec3 point, Vec3 facing, Handle<Object> fixture);
  Task<bool> Linger(float seconds, Handle<Object> fixture);
  /// It will stand up at `standingPoint`.
  Routine SitDown(Animation pose, Handle<Node> seat, Quat rotation, Handle<Node> standingPoint);
  void KeepRoomToStand(const Node& standingPoint);
  void StandUp(const Node* standingPoint);
  void PayFee(int gold) const;
  void CountPurchase(const SaveObjectClass& seller);
  void MoveOn();

  // Buying from a shelf or a counter.
  const ShelfPoint* StockedSlot(const Shelf* shelf) const;
  Task<bool> ReachSlot(Face face);
  Task<bool> ChooseAtSlot(Face face);
  bool BuyFrom(Shelf* shelf);
  bool BuyFrom(PickupCounter* counter);
  Routine BuyAtSlot(ShelfPurchase purchase);

  Routine GoToShelf(ShelfShop shop);
  Task<bool> WanderNear(Handle<Shelf> shelf);

  template <class Seller>
  void SearchTable(const Meal& meal);
  Routine CarryToTable(Meal meal);
  Routine Eat(Meal meal);
};

}  // namespace kelvaro
