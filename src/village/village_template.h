#pragma once

#include "village/tutorial_guide.h"

namespace brinewick {

class MenuManager;

/// The whole village: cameras, views, bars, sounds and the video player. Without a factory no tutorial ever starts.
MenuManager& BuildVillageScene(Node& root, TutorialFactory makeTutorial);

}  // namespace brinewick
