#pragma once

namespace brinewick {

class Node;

/// Builds the whole drinking contest under `root`: camera, mead hall, power meter, menus, popup and music.
void BuildContestScene(Node& root);

}  // namespace brinewick
