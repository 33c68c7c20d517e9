// One category tab of the order app.
#pragma once

#include "engine/ui/Widgets.h"
#include "game/Scripts/TolvoCore.h"

namespace kelvaro {

class ShopFrame_Type : public Component {
 public:
  /// Its place in the shop's `ItemTypes`.
  int SelectIndex = 0;
  Handle<Button> SelectButton;
  Handle<Image> Icon;
  Handle<Label> Name_Text;
  Color Name_Text_SelectColor{1};
  Color Name_Text_Color{1};
  /// Shown while it is selected.
  Handle<Node> Highlight;

  void LoadInfo(const Tolvo::ItemType& type) const;
  void OnSelect(int TypeIndex) const;
  void OnClick();

 private:
  void OnStart() override { SelectButton->OnClick.Add(this, &ShopFrame_Type::OnClick); }
};

}  // namespace kelvaro
