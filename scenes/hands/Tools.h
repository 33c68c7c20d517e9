// The templates of the tools that a held box or plate turns into.
#pragma once

namespace kelvaro {

/// Registers "Tools/<class name>" for each.
void RegisterTools();

}  // namespace kelvaro
