#include "panel/screens/claim_gorb_handler.h"

#include "core/catalogue.h"
#include "core/gorb_tools.h"
#include "panel/screens/details.h"

namespace brinewick {

void ClaimGorbHandler::SetGorbToClaim(const GorbPtr& gorb) {
  curGorb = gorb;
  const GorbObject& kind = Catalogue::gorbReference.at(gorb->SKUcode);
  BottomTxt->SetText(details::Story(GorbTools::GetLocalizedWorldTypeName(kind.homeworld),
                                    details::GorbFlavorText(kind.gorbRace, gorb->gorbVariant)));
}

}  // namespace brinewick
