// One line of the message panel: it slides in, stays a while and fades away.
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/TolvoCore.h"

namespace kelvaro {

class MessageUI_Item : public Component {
 public:
  float CloseTime = 5;
  Handle<RectTransform> SelfRectTransform;
  Handle<CanvasGroup> SelfCanvasGroup;
  Handle<Image> BackgroundImage;
  Handle<Image> IconImage;
  Handle<Label> InfoText;
  Sprite BackgroundWarningSprite;
  Sprite BackgroundEmphasisSprite;
  Sprite BackgroundNormalSprite;
  Sprite BackgroundGoldSprite;
  Sprite IconWarningSprite;
  Sprite IconEmphasisSprite;
  Sprite IconNormalSprite;
  Sprite IconGoldSprite;

  void ShowMessage(Tolvo::MessageType type, const std::string& info, const Sprite& icon);
  void Close();

  const NameTable& Names() const override;
};

}  // namespace kelvaro
