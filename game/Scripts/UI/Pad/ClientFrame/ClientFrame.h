// The app that lists every kind of customer, discovered or not.
#pragma once

#include "game/Scripts/UI/Pad/PadScreen.h"
#include "game/catalogue/Character/CharacterItem.h"

namespace kelvaro {

/// One kind.
class ClientFrame_Item : public Component {
 public:
  Handle<Label> Name_Text;
  Handle<Image> Icon;
  std::vector<Handle<Node>> StarLevels;
  /// Turns the picture of an undiscovered kind into a silhouette.
  Color LockTint{1};

  void LoadInfo(const CharacterItem& item) const;
};

class ClientFrame : public PadScreen {
 public:
  Handle<ScrollView> _ScrollRect;
  Template ShopFrame_ItemPrefab;
  std::vector<Handle<ClientFrame_Item>> ClientFrames;
  /// By spending class. Empty until the first showing.
  std::vector<const CharacterItem*> characterItems;

  /// Back to the home screen.
  void OnCancel() override;

 private:
  void Prepare() override;
};

}  // namespace kelvaro
