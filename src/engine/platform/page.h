#pragma once

#include <filesystem>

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
/// After each frame while the page is loading: whether art that has come is still to be taken in. The page keeps its
/// own loading screen over the game until the pictures that it sends first are there and a frame has been drawn with
/// all of them.
void ShowFrameDrawn(bool takingArt);
/// Whether the page's loading screen still covers the game. Never on the desktop.
bool IsLoading();
/// Whether the page holds the picture of that file already decoded: a browser decodes what it downloads away from
/// the game's thread, while the rest is still coming. Never on the desktop.
bool HasDecodedPicture(const std::filesystem::path& file);
/// Puts that picture into the layer of the bound texture array, from the row `top` down, and lets it go. False when
/// the page holds none, or one that does not fit a page of `side` pixels from there.
bool UploadDecodedPicture(const std::filesystem::path& file, int layer, int top, int side);

}  // namespace page
}  // namespace brinewick
