/*
 * Keeps the caught Gorb for as long as the card is enabled and writes its homeworld and flavor
 * text below it.
 */
#include "panel/screens/claim_gorb_handler.h"

#include <fmt/core.h>

#include "core/catalogue.h"
#include "core/gorb_tools.h"
#include "panel/screens/details.h"
#include "text/localization_manager.h"

namespace brinewick {

void ClaimGorbHandler::SetGorbToClaim(const GorbPtr& gorb) {
  curGorb = gorb;
  const GorbObject& kind = Catalogue::gorbReference.at(gorb->SKUcode);
  // The size tag stays open on purpose of reach: it covers all the flavor text to the end.
  BottomTxt->SetText(fmt::format("{} <color=#4685B7>{}</color>\n\n<color=#94B0AD><size=28>{}",
                                 UiText("Catalog", "WorldName"), GorbTools::GetLocalizedWorldTypeName(kind.homeworld),
                                 details::GorbFlavorText(kind.gorbRace, gorb->gorbVariant)));
}

}  // namespace brinewick
