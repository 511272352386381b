#pragma once

namespace brinewick {

class Node;

/// Three full-screen layers and 600 moving sprites, from the plain artwork.
void BuildSpriteScene(Node& root);

}  // namespace brinewick
