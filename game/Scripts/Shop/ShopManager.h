// One shop that can be leased: its terms, its door and the objects placed in it.
#pragma once

#include <string>
#include <vector>

#include "game/Scripts/Shop/GraphUpdateScene.h"
#include "game/Scripts/TolvoCore.h"

namespace kelvaro {

class ShopManager : public Component {
 public:
  bool IsSigned = false;
  /// The half-cost advertisement was watched for this shop.
  bool IsHalfOtherCost = false;
  /// The shop's kind: the prefix of its save keys, and the name of the customers' entry into it.
  std::string FileName;
  /// The tier. Customers of a lower spending class stay away.
  int SOC = 0;
  /// What it adds to the store's capacity while signed.
  int MaxPeople = 0;
  Sprite ShopIcon;
  LocalizedText ShopNameLocalized;
  int InitialFee = 0;
  int RentCost = 0;
  int HalfOtherCost = 0;
  std::vector<Tolvo::ItemType> ItemTypes;
  /// Closes the shop until it is signed; may be absent.
  Handle<Node> Door;
  Handle<GraphUpdateScene> DoorGraphUpdateScene;
  /// The floor behind the door.
  Handle<Node> Floor;
  Handle<Node> SaveObjectRoot;
  /// Where customers and the courier arrive.
  Handle<Node> DoorRoot;

  void SaveFile() const;
  void LoadFile();
  /// Opens the tablet on its lease.
  void Signed();
  /// A door named "Mode" sinks away; any other rises.
  void OpenDoor();

 private:
  void RemoveDoor();
};

}  // namespace kelvaro
