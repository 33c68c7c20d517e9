// The labels that show the balance and the time of day.
#pragma once

#include "engine/ui/Label.h"
#include "game/Scripts/Events/GameEvents.h"

namespace kelvaro {

class OnGoldChangeSubscriber_Text : public Component {
 public:
  Handle<Label> _text;

  void OnGoldChange(OnGoldChangeEvent event);

 private:
  void OnEnable() override;
  void OnDisable() override { EventRelay::Unbind(this); }
};

class OnTimeChangeSubscriber_Text : public Component {
 public:
  Handle<Label> _text;

  void OnTimeChange(OnTimeChangeEvent event);

 private:
  void OnEnable() override;
  void OnDisable() override { EventRelay::Unbind(this); }
};

}  // namespace kelvaro
