#pragma once

// Every screen that the panel hosts.
#include "panel/screens/claim_gorb_handler.h"
#include "panel/screens/claim_loot_handler.h"
#include "panel/screens/edit_cosmetic_handler.h"
#include "panel/screens/feed_gorb_handler.h"
#include "panel/screens/food_storage_handler.h"
#include "panel/screens/gorb_storage_handler.h"
#include "panel/screens/market_handler.h"
#include "panel/screens/minigame_select_handler.h"
#include "panel/screens/options_handler.h"
#include "panel/screens/quest_panel_handler.h"
#include "panel/screens/shop_handler.h"
#include "panel/screens/trapper_main_handler.h"
#include "panel/screens/trapper_manage_handler.h"
