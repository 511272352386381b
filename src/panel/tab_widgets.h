#pragma once

#include "views/widgets.h"

namespace brinewick {

/// One of the wide tabs under the title. The node of `bg` carries its button and its caption.
struct WideTab {
  SpriteRenderer* bg = nullptr;
  Text* txt = nullptr;
};

/// A small tab with a picture. The node of `bg` carries its button and its icon.
struct IconTab {
  SpriteRenderer* bg = nullptr;
  SpriteRenderer* icon = nullptr;
  /// Only the tabs of the top area have one, for the recipe.
  ProgressBar bar{};
};

}  // namespace brinewick
