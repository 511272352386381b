#pragma once

#include "engine/scene/screen.h"

namespace brinewick {

class Engine;

/// The web page around the game, in a browser: its canvas, its hidden text box, its sound and its storage. The main
/// loop of the web build drives it; the desktop has none.
namespace page {

/// Listens to the page for the engine: touches that must not scroll it, its being hidden and shown, and its text box.
void Attach(Engine& engine);
/// How far in from each edge of the canvas a notch, rounded corners or a home bar reach, in the page's pixels. Zeros
/// on the desktop.
Insets SafeArea();
/// Once a frame: brings the phone's keyboard up while a text field is being edited, and down after.
void FollowTextField();

}  // namespace page
}  // namespace brinewick
