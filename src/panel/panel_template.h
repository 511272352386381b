#pragma once

#include "panel/gorb_panel_handler.h"

namespace brinewick {

/// The hidden item panel with all its screens, as one sorting group. Call its `Init` once before opening it.
GorbPanelHandler& MakeGorbPanel(Node& parent, PanelHost& host);

}  // namespace brinewick
