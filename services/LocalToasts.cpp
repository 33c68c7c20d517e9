#include "services/LocalToasts.h"

#include "engine/ui/WidgetTweens.h"
#include "engine/ui/text/Utf8.h"

namespace kelvaro {
namespace {

constexpr float ShortSeconds = 2;
constexpr float FadeSeconds = 0.15f;
/// What one line of the bubble holds.
constexpr std::size_t MostCharacters = 46;

std::string Shortened(const std::string& text) {
  const std::u32string characters = DecodeUtf8(text);
  return characters.size() > MostCharacters ? EncodeUtf8(characters.substr(0, MostCharacters - 1)) + "…" : text;
}

}  // namespace

void LocalToasts::ShowShort(const std::string& text) {
  const std::string shown = Shortened(text);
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
