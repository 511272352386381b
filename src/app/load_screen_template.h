#pragma once

namespace brinewick {

class Node;

/// The curtain that fades in when a scene load starts and out when it is done, and takes every tap meanwhile.
/// `parent` must outlive the scenes.
void MakeLoadScreen(Node& parent);

}  // namespace brinewick
