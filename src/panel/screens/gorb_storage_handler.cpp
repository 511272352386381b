/*
 * Shows one Gorb in the panel's top area: an owned one with its energy, whereabouts and sale
 * price, or a catalogue variant with its world and recipe. Both ways first reset the screen
 * through ClearGorb, then fill in what applies, so that nothing of the previous Gorb is left. The
 * mode decides the placeholders and where the spirals stand. The recipe line is the panel's own
 * and is placed anew for each view.
 */
#include "panel/screens/gorb_storage_handler.h"

#include <fmt/core.h>

#include "core/gorb_tools.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/details.h"
#include "text/localization_manager.h"
#include "views/recipe_slots_handler.h"

namespace brinewick {
namespace {

constexpr float kHouseSpiralsY = -0.94f;

// The text is empty for any other state, storage among them, where the sell button shows instead.
std::string Whereabouts(GorbState state) {
  switch (state) {
    case GorbState::OnBoat: return UiText("House", "Active", "ViewMode", "SubtitleStatusOnBoat");
    case GorbState::Raiding: return UiText("House", "Active", "ViewMode", "SubtitleStatusOnRaid");
    default: return "";
  }
}

}  // namespace

void GorbStorageHandler::SetValues(GorbPanelHandler& panel) { _panel = &panel; }

void GorbStorageHandler::ShowGorb(const GorbPtr& gorb) {
  curGorb = gorb;
  curGorbRef = gorb ? &Catalogue::gorbReference.at(gorb->SKUcode) : nullptr;
  // A null Gorb only drops the references; the screen is left as it was. ShowCurSelected gets here
  // when nothing is picked.
  if (!gorb) return;
  // ShowCurSelected passes `curGorb` itself by reference, so clearing without `preserveRefs` would
  // empty `gorb` too.
  ClearGorb(true);
  _panel->SetTopSprite(gorb);
  // The house lays the line out for the recipe, and fills none of it.
  RecipeSlotsHandler& line = *_panel->recipeSlotsHandler;
  line.ClearAllSlots();
  Place(line, {0, -0.88f});
  line.UpdateSlotPositions(static_cast<int>(curGorbRef->recipe.size()));
  SpiralsOrnament->SetActive(false);
  gauge.group->SetActive(true);
  gauge.SetEnergy(gorb->curEnergyPoints, curGorbRef->maxEnergy);
  FlavorTxt->SetText(details::GorbFlavorText(curGorbRef->gorbRace, gorb->gorbVariant));
  StatusTxt->SetText(Whereabouts(gorb->curGorbState));
  Show(*SellBtn.face, gorb->curGorbState == GorbState::OnStorage);
  SellBtn.caption->SetText(fmt::format("{}  {} {}", UiText("Generic", "SellBtn"), GorbTools::InlineSprite0_At28,
                                       GorbTools::GetGoldToSellGorb(*curGorbRef)));
}

void GorbStorageHandler::ShowGorb(const GorbObjectVariant& variant) {
  curGorbRef = &Catalogue::gorbReference.at(variant.SKUcode);
  ClearGorb(true);
  _panel->SetTopSprite(variant);
  // A variant not yet sighted shows its sprite, with the placeholders that ClearGorb has just
  // written.
  if (!GameManager::Instance().IsGorbSighted(variant.gorbRace, variant.gorbVariant)) return;
  SpiralsOrnament->SetActive(false);
  RecipeOnTopTxt->color = Art().DarkBlueTxt;
  CatalogModeTxt->SetText(details::Story(GorbTools::GetLocalizedWorldTypeName(curGorbRef->homeworld),
                                         details::GorbFlavorText(variant.gorbRace, variant.gorbVariant)));

  RecipeSlotsHandler& line = *_panel->recipeSlotsHandler;
  int slots = 0;
  for (const auto& [type, amount] : curGorbRef->recipe) {
    // The count is raised before use, as slots start at 1: a recipe of three families fills slots
    // 1 to 3 and is laid out for 3.
    line.SetRecipeSlot(++slots, Art().GetFoodTypeIcon(type), std::to_string(amount));
  }
  line.UpdateSlotPositions(slots);
  Place(line, {0, 2.66f});
}

void GorbStorageHandler::ClearGorb(bool preserveRefs) {
  if (!preserveRefs) {
    curGorb = nullptr;
    curGorbRef = nullptr;
    _panel->ClearTopSprite();
  }
  const bool inCatalog = ItemPanelBase::curMode == PanelMode::GorbCatalog;
  gauge.group->SetActive(false);
  FlavorTxt->SetText("");
  StatusTxt->SetText("");
  CatalogModeTxt->SetText(
      inCatalog ? fmt::format("{}\n\n{}", UiText("Catalog", "WorldName"), UiText("Catalog", "UnselectedSubtitleFlavor"))
                : "");
  RecipeOnTopTxt->color = Art().MediumGrayTxt;
  Show(*RecipeOnTopTxt, inCatalog);
  Show(*SellBtn.face, false);
  SpiralsOrnament->SetPosition({details::kSpiralsX, inCatalog ? 2.21f : kHouseSpiralsY}).SetActive(true);
  _panel->recipeSlotsHandler->ClearAllSlots();
}

void GorbStorageHandler::OnSellBtnPressed() {
  // Read before the sale, so that the sound answers the button as it stood when pressed.
  const bool sellable = IsShown(*SellBtn.face);
  if (sellable) _panel->SellSelectedGorb(curGorb);
  GorbPanelHandler::ButtonClickSound(sellable);
}

}  // namespace brinewick
