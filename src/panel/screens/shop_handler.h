#pragma once

#include <array>

#include "views/buttons.h"

namespace brinewick {

class GorbPanelHandler;

/// The shop's packs of gems and its gold exchange. The panel confirms and grants what is pressed here.
class ShopHandler : public Component {
 public:
  /// One thing on sale: how much it holds, and the button that names its price.
  struct Pack {
    Text* amountTxt = nullptr;
    Button button;
  };

  void SetValues(GorbPanelHandler& panel);

  Text* TopDescTxt = nullptr;
  Text* OffersAreaTitleTxt = nullptr;
  Text* GemsAreaTitleTxt = nullptr;
  Text* GoldAreaTitleTxt = nullptr;
  Pack specialOffer;
  std::array<Pack, 3> gemPacks;
  Pack goldPack;
};

/// Hidden at first.
ShopHandler& MakeShopHandler(Node& parent);

}  // namespace brinewick
