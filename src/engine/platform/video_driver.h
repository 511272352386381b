#pragma once

namespace brinewick {

/// Tells SDL, before its video starts, which driver to start and how: a window, or a screen in memory for `offscreen`.
/// Throws where the platform cannot do what is asked.
void ChooseVideoDriver(bool offscreen);

}  // namespace brinewick
