#pragma once

#include "views/minigame_menu.h"

namespace brinewick {

/// The hidden menu from which the village sets off for the drinking contest: how to play, the best score, and play.
MinigameMenu& MakeContestMenu(Node& parent);

}  // namespace brinewick
