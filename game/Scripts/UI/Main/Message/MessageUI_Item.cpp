/*
 * Shows one message on a line that can be used again: ShowMessage resets the pictures, position
 * and opacity, then starts the entrance and a timer for Close, which deactivates the line.
 */
#include "game/Scripts/UI/Main/Message/MessageUI_Item.h"

#include <array>

#include "engine/ui/WidgetTweens.h"

namespace kelvaro {
namespace {

constexpr float SlideFrom = -200;
constexpr float FadeTime = 0.1f;

}  // namespace

void MessageUI_Item::ShowMessage(Tolvo::MessageType type, const std::string& info, const Sprite& icon) {
  // The value of the type is the index, so both arrays must keep the order of MessageType: Gold is
  // 3 and takes the fourth entry.
  const std::array backgrounds{&BackgroundWarningSprite, &BackgroundEmphasisSprite, &BackgroundNormalSprite,
                               &BackgroundGoldSprite};
  const std::array icons{&IconWarningSprite, &IconEmphasisSprite, &IconNormalSprite, &IconGoldSprite};
  if (const int kind = static_cast<int>(type); TolvoCore::HasIndex(icons, kind)) {
    BackgroundImage->Picture = *backgrounds[kind];
    IconImage->Picture = *icons[kind];
  }
  // Comes after the choice by kind, so that a given icon wins.
  if (icon) IconImage->Picture = icon;
  InfoText->Text = info;

  SelfRectTransform->AnchoredPosition = {SlideFrom, 0};
  SelfCanvasGroup->Alpha = 0;
  MoveAnchoredX(*SelfRectTransform, 0, FadeTime);
  Fade(*SelfCanvasGroup, 1, FadeTime);
  // The name must match the entry in Names. The time counts from the start of the slide.
  Invoke("Close", CloseTime);
}

void MessageUI_Item::Close() {
  Fade(*SelfCanvasGroup, 0, FadeTime).OnComplete({this, [this] { SetActive(false); }});
}

const NameTable& MessageUI_Item::Names() const {
  static const NameTable Table = NameTable().Call("Close", &MessageUI_Item::Close);
  return Table;
}

}  // namespace kelvaro
