// Opens an address in the system's browser when the button on its node is clicked.
#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"

namespace kelvaro {

class OpenURL : public Component {
 public:
  std::string URL;

 private:
  void OnCreate() override {
    GetNode().Get<Button>()->OnClick.Add(this, [this] { Application::Get().UrlsToOpen.push_back(URL); });
  }
};

}  // namespace kelvaro
