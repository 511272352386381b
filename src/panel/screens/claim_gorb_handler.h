#pragma once

#include "core/items.h"
#include "views/widgets.h"

namespace brinewick {

/// The card of a Gorb caught in a trap. The panel draws the Gorb itself, and its bottom button claims it.
class ClaimGorbHandler : public Component {
 public:
  void SetGorbToClaim(const GorbPtr& gorb);

  GorbPtr curGorb;

  Text* TxtOnSlot = nullptr;
  Text* BottomTxt = nullptr;

 private:
  void OnDisable() override { curGorb = nullptr; }
};

/// A hidden card, in the panel's coordinates.
ClaimGorbHandler& MakeClaimGorbHandler(Node& parent);

}  // namespace brinewick
