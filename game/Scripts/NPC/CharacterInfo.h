// On the root of every customer model: its hands and its changes of clothes.
#pragma once

#include <vector>

#include "engine/core/Templates.h"
#include "engine/graphics/Material.h"

namespace kelvaro {

/// Hand 0 is the left and hand 1 the right. Any other number does nothing.
class CharacterInfo : public Component {
 public:
  /// The slot of a customer model that holds its clothes.
  static constexpr int ClothesSlot = 1;

  Handle<Node> HandRoot_L;
  Handle<Node> HandRoot_R;
  std::vector<Material> Materials;

  /// Replaces what the hand holds, without showing or hiding it. An unset template empties it.
  void AddHandItem(const Template& item, int hand);
  void ShowHand(int hand) { SetHandShown(hand, true); }
  void HideHand(int hand) { SetHandShown(hand, false); }
  /// Changes the clothes, and nothing that the hands hold.
  void RandomMaterial();

 protected:
  void OnCreate() override;

 private:
  Node* HandRoot(int hand) const;
  void SetHandShown(int hand, bool shown);
};

}  // namespace kelvaro
