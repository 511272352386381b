#pragma once

#include <vector>

#include "engine/scene/renderer.h"
#include "foundation/ui/button_code.h"

namespace brinewick {

class Animator;

class Node;
class SpriteRenderer;

/// Scenery keeps to the sorting orders below this one.
inline constexpr int kAboveScenery = 20;

/// A building that opens something when it is tapped. Its sprite's bounds are its tap area.
struct Door {
  SpriteRenderer* building;
  ButtonCode code;
  /// Where in the front layer the building's captioned button belongs.
  Vec2 captionPosition;
};

/// What the village screen needs to know of a view that has been built.
struct Scenery {
  SpriteRenderer* backdrop = nullptr;
  std::vector<Door> doors;
  /// On the docks only: the drum that hurries the raids, whose parent may be moved, and the elder on the beach.
  SpriteRenderer* tapper = nullptr;
  Node* elder = nullptr;
};

// A view's camera draws `back`. What can be tapped goes into `front`, which the main camera draws, and stays within
// the narrowest screen so that it never shows in a neighbouring view.
Scenery BuildDocks(Node& back, Node& front);
Scenery BuildGames(Node& back, Node& front);
Scenery BuildMarket(Node& back, Node& front);
Scenery BuildStorage(Node& back, Node& front);
Scenery BuildTrapper(Node& back, Node& front);

/// The carved post between two views, as high as the screen.
SpriteRenderer& BuildSeam(Node& parent, Sorting sorting);

/// A screenful of open sea whose top edge joins the docks' water. Put it a frame's height below them.
Node& BuildIntroSea(Node& parent, Sorting sorting);

/// The logo, which plays its entrance and then, in a state of its own, its stay and exit.
Animator& BuildIntroLogo(Node& parent, Sorting sorting);

/// A screenful of sea with the logo and a longship under way.
Node& BuildLoadScreen(Node& parent, Sorting sorting);

}  // namespace brinewick
