// The smallest save that the game takes for its own: a new store that starts past the tutorial.
#pragma once

namespace kelvaro {

/// A data version older than any, so that it changes nothing. A save without one of the game's keys is damaged.
inline constexpr const char* NewStoreSave = R"({"Versions": 0})";

}  // namespace kelvaro
