#include "services/LocalToasts.h"

#include <algorithm>

#include "engine/ui/WidgetTweens.h"
#include "engine/ui/text/Utf8.h"

namespace kelvaro {
namespace {

constexpr float ShortSeconds = 2;
constexpr float FadeSeconds = 0.15f;
/// What one line of the bubble holds.
constexpr std::size_t MostCharacters = 46;

/// Blanks, full-width ones too, and control characters show as nothing.
bool SaysNothing(const std::string& text) {
  return std::ranges::all_of(DecodeUtf8(text), [](char32_t character) {
    return character == U' ' || character == U'\u3000' || character == U'\u00a0' || IsControlCharacter(character);
  });
}

}  // namespace

void LocalToasts::ShowShort(const std::string& text) {
  // A bubble with nothing in it would only cover the screen.
  if (SaysNothing(text)) return;
  const std::string shown = Shortened(text, MostCharacters);
  // An impatient finger must not queue up minutes of the same message.
  if (_queue.size() > 1 && _queue.back() == shown) return;
  _queue.push_back(shown);
  if (_queue.size() == 1) Start(ShowQueue());
}

Routine LocalToasts::ShowQueue() {
  Bubble->SetActive(true);
  for (; !_queue.empty(); _queue.pop_front()) {
    Message->Text = _queue.front();
    Bubble->Alpha = 0;
    Fade(*Bubble, 1, FadeSeconds).InRealTime();
    co_await RealSeconds(ShortSeconds - FadeSeconds);
    Fade(*Bubble, 0, FadeSeconds).InRealTime();
    co_await RealSeconds(FadeSeconds);
  }
  Bubble->SetActive(false);
}

}  // namespace kelvaro
