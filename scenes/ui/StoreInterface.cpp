#include "scenes/ui/StoreInterface.h"

#include "engine/ui/Widgets.h"
#include "game/Scripts/Manager/OfflineGold.h"
#include "game/Scripts/Manager/UIManager.h"

namespace kelvaro {
namespace {

template <class T>
T& Widget(Node& parent) {
  Node& node = parent.AddChild("Widget");
  node.Add<RectTransform>();
  return node.Add<T>();
}

Node& Screen(Node& parent, bool shown) {
  Node& node = parent.AddChild("Canvas");
  node.Add<Canvas>();
  node.SetActive(shown);
  return node;
}

}  // namespace

void RegisterInterfaceTemplates() {}

void BuildStoreInterface(Node& scene) {
  Node& root = scene.AddChild("Interface");
  auto& ui = root.Add<UIManager>();
  ui.GamePlayCanvas = Screen(root, true);
  ui.GamePlayCanvasGroup = ui.GamePlayCanvas->Add<CanvasGroup>();
  ui.InputCanvas = Screen(root, false);
  ui._FloatingJoystick = Widget<FloatingJoystick>(*ui.InputCanvas);
  ui._TouchPad = Widget<TouchPad>(*ui.InputCanvas);
  ui.MainCanvas = Screen(root, true);

  auto& buttons = ui.MainCanvas->Add<MainUI_Function>();
  ui._MainUI_Function = buttons;
  for (auto* button : {&buttons.InteractButton_1, &buttons.InteractButton_2, &buttons.InteractButton_3}) {
    *button = Widget<Button>(*ui.MainCanvas);
  }
  for (auto* image : {&buttons.InteractImage_1, &buttons.InteractImage_2, &buttons.InteractImage_3}) {
    *image = Widget<Image>(*ui.MainCanvas);
  }

  auto& offline = root.Add<OfflineGold>();
  offline.UI = Screen(root, false);
  offline.GoldText = Widget<Label>(*offline.UI);
  offline.GetGoldButton = Widget<Button>(*offline.UI);
  offline.GetAdButton = Widget<Button>(*offline.UI);
}

LocalAdvertisements& BuildLocalAdvertisements(Node& parent) {
  auto& ads = parent.Add<LocalAdvertisements>();
  ads.Screen = Screen(parent, false);
  ads.SecondsLeft = Widget<Label>(*ads.Screen);
  ads.Progress = Widget<Slider>(*ads.Screen);
  ads.VideoButton = Widget<Button>(*ads.Screen);
  ads.CloseButton = Widget<Button>(*ads.Screen);
  return ads;
}

}  // namespace kelvaro
