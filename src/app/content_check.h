#pragma once

namespace brinewick {

/// Reads the content that the game would otherwise miss only later, or play on without. Throws one line for the
/// player when some of it is missing or broken. The game state checks its data sheets itself.
void CheckContent();

}  // namespace brinewick
