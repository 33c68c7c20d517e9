// The events that announce or ask for the game's state.
#pragma once

#include "engine/core/EventRelay.h"

namespace kelvaro {

struct OnGoldChangeEvent : RelayEvent {
  int Event_Gold = 0;
};

struct OnGoldGetEvent : RelayEvent {};

struct OnTimeChangeEvent : RelayEvent {
  int Event_Hour = 0;
  int Event_Minute = 0;
};

struct OnTimeGetEvent : RelayEvent {};

struct OnClientInfoEvent : RelayEvent {
  /// True from the traffic tick; false for an answer, and for the figures at the start of play.
  bool NewInfo = false;
  int Event_PeopleQuantity = 0;
  int Event_MaxPeopleQuantity = 0;
  float Event_Positive = 0;
  float Event_Negative = 0;
  float Event_Negative_Threshold = 0;
};

struct OnGetClientInfoEvent : RelayEvent {};

struct OnAdvertisingTime : RelayEvent {
  /// Seconds left of the running campaign.
  float Event_AdvertisingTime = 0;
};

}  // namespace kelvaro
