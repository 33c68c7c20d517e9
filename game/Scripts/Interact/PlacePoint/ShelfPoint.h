// One slot of a shelf: units of one kind of goods, and the display that shows them.
#pragma once

#include <string>

#include "engine/graphics/ModelRenderer.h"
#include "game/Scripts/Interact/PlacePoint/PlacePoint_Item.h"
#include "game/catalogue/DataObject_Item.h"

namespace kelvaro {

class Shelf;

class ShelfPoint : public Component {
 public:
  /// The catalogue title of its goods. It stays when they sell out.
  std::string ItemName;
  /// The kind of slot; goods of the same `PlaceName` fit.
  std::string PlaceName;
  /// x is the units present, y the places of the display.
  Vec2i Capacity{0};
  Handle<PlacePoint_Item> _PointItem;
  /// The stocking tool's preview.
  Handle<Node> Box;
  Handle<ModelRenderer> BoxMeshRenderer;
  Material BoxBlue;
  Material BoxRed;
  Handle<Shelf> _Shelf;
  /// The clerk that claimed it, and for how long.
  Handle<Node> StockClerkTarget;
  float nowtime = 0;

  /// Puts up a new display of `item`, and adds units to it.
  void AddItem(const DataObject_Item& item, int Quantity);
  void AddItem(int Quantity);
  /// Fills it up at cost price, or posts a notice when the gold is short.
  void AddItemAll();
  void RemoveAllItem();
  /// False when there is nothing to take. A purchase is paid for, with a hint at `pos`.
  bool RemoveItem(Vec3 pos, int Quantity, bool IsBuy);
  /// What a clerk would add: nothing until it is at least half empty.
  int NeedQuantity() const;
  bool IsStocked() const { return !ItemName.empty() && Capacity.x > 0; }
  void ShowBox(bool BlueOrRed);

 private:
  void OnStart() override;
  void Update() override;
};

}  // namespace kelvaro
