#pragma once

namespace brinewick {

/// Reads the content that the game would otherwise miss only later, or play on without. Throws one line for the
/// player when some of it is missing or broken.
void CheckContent();

}  // namespace brinewick
