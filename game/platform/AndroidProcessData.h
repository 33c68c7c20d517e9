// The short toasts through which the platform services speak to the player.
#pragma once

#include <string>
#include <string_view>

#include "services/Toasts.h"

namespace kelvaro::AndroidProcessData {

/// Shown by `activity`, or else by the platform's current one. Does nothing on a platform without toasts.
void ToastStringShow(std::string_view str, Toasts* activity = nullptr);

inline void ToastShow(const std::string& text, Toasts* activity = nullptr) {
  ToastStringShow(text, activity);
}

/// The text as the platform takes it: valid UTF-8, with a blank for each control character.
std::string toJavaString(std::string_view text);

}  // namespace kelvaro::AndroidProcessData
