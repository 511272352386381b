/*
 * Fills the display at the top of the item panel with the chosen Gorb, boat, food or cosmetic,
 * with a hint, or with a "?" for an item not yet sighted. The SetTopSprite overloads start from
 * HideTopSprite, which blanks the shared icon, texts, stars and name field, and then turn on just
 * what their item needs. Places and name lines depend on curMode, which must be set before these
 * calls. The title line is outside that reset and is written separately.
 */
#include <algorithm>

#include "core/gorb_tools.h"
#include "engine/text/text_field.h"
#include "graphics/boat_sprite_handler.h"
#include "graphics/gorb_sprite_handler.h"
#include "panel/gorb_panel_handler.h"
#include "panel/screens/edit_cosmetic_handler.h"
#include "text/localization_manager.h"

namespace brinewick {
namespace {

using enum PanelMode;

constexpr float kItemX = -5.83f, kModelX = -4.45f;
constexpr float kHintSize = 36, kQuestionMarkSize = 300;
/// The "?" of an item not yet sighted stands a little right of the hint, and high unless a catalogue shows it.
constexpr float kQuestionMarkX = -5.6f, kQuestionMarkY = 2.3f;
constexpr float kStarsY = -3.44f, kStarStep = 1.2f;
constexpr Vec2 kOfferTitleAt{3.76f, 5.92f};

/// What the boat view's plain hull spans in its own units, from the stern's curl to the bow's head, and its middle; and
/// the longest hull that the room beside those slots takes at the plain hull's scale.
constexpr float kPlainHullLength = 11.3f, kPlainHullMiddleX = 0.75f, kBoatMiddleY = 5.25f, kHullRoom = 13;

/// The view shows a longer hull smaller and about the same middle, so that the bow keeps clear of the hull and sail
/// slots beside it.
void FitBoatView(Node& view, const BoatSpriteHandler& boat) {
  // Each extra section adds kMidLen. The plain hull's ratio of 13 / 11.3 is capped at 1, so hulls
  // up to 13 long keep the full scale; with 14.7 added, 13 / 26 halves it.
  const float added = BoatSpriteHandler::kMidLen * static_cast<float>(boat.ExtraSections());
  const float scale = GorbPanelHandler::kBoatViewScale * std::min(1.0f, kHullRoom / (kPlainHullLength + added));
  const Vec2 at = GorbPanelHandler::kBoatViewAt;
  const float shrunk = GorbPanelHandler::kBoatViewScale - scale;
  // The added length moves the hull's middle by added / 2, and x brings it back to where the plain
  // hull's middle stands; y keeps the point at kBoatMiddleY at its height. With nothing added both
  // corrections are zero.
  view.SetScale(scale).SetPosition(
      {at.x + kPlainHullMiddleX * GorbPanelHandler::kBoatViewScale - (kPlainHullMiddleX + added / 2) * scale,
       at.y + kBoatMiddleY * shrunk});
}

/// The trapper needs the room below its Gorb for buttons, and shows it higher.
float ItemY() { return ItemPanelBase::curMode == GorbTrapper ? 1.83f : 0.57f; }
Vec2 NamePlace() { return {kItemX, ItemPanelBase::curMode == GorbTrapper ? -3.66f : -4.92f}; }

/// Empty for a mode that always has something on display.
std::string HintOf(PanelMode mode) {
  switch (mode) {
    case FoodStorage:
    case FoodCatalog: return UiText("Catalog", "SelectFood");
    case GorbStorage:
    case GorbTrapper:
    case GorbCatalog: return UiText("Catalog", "TapToSelectGorb");
    case FeedCrew:
    case FeedGorbTab: return UiText("Raid", "Feed", "FeedPanelSelectMeal");
    case MarketPromos: return UiText("Market", "SelectItem");
    default: return "";
  }
}

}  // namespace

void GorbPanelHandler::HideTopSprite() {
  Show(*gorbSpriteHandler, false);
  boatView->SetActive(false);
  Show(*topIcon, false);
  Show(*topIconBg, false);
  Show(*EditNamePlate, false);
  // Letting go of the item makes a late OnNameEditFinished do nothing, so a name typed for one
  // item cannot land on another.
  _namedItem = nullptr;
  topIconTxt->SetText("");
  topIconBgTxt->SetText("");
  SetStars(0);
}

void GorbPanelHandler::ClearTopSprite() {
  HideTopSprite();
  // HideTopSprite leaves the title line alone, so the modes that write a food's name there blank
  // it here.
  if (curMode == FoodStorage || curMode == FoodCatalog || curMode == FeedCrew || curMode == FeedGorbTab) {
    topAreaTitle->SetText("");
    topAreaTxtUnderline->size.x = kShortUnderline;
  }
  if (curMode == MarketPromos) SetTopTitle("", kOfferTitleAt, Art().MediumGrayTxt, kShortUnderline);
  if (curMode == GorbStorage) {
    // The feed tab is white again until a Gorb is chosen.
    const IconTab& feedTab = topAreaTabs[2];
    feedTab.bg->color = feedTab.icon->color = kWhite;
  }
  if (const std::string hint = HintOf(curMode); !hint.empty()) ShowHint(hint, ItemY());
}

void GorbPanelHandler::ShowHint(std::string_view text, float y) {
  Show(*topIconBg, true);
  Place(*topIconBg, {kItemX, y});
  Place(topIconBgTxt->SetText(text).Tinted(Art().MediumGrayTxt), {});
  // Set on every call, because ShowUnsighted leaves this same text at kQuestionMarkSize.
  topIconBgTxt->style.size = kHintSize;
}

void GorbPanelHandler::ShowUnsighted(std::string_view name, bool inCatalog) {
  ShowHint("?", inCatalog ? 0.57f : kQuestionMarkY);
  // These settings replace the ones ShowHint has just made, so they must follow it. The offset is
  // counted from the plate at kItemX: -5.6 + 5.83 = 0.23 to the right.
  Place(topIconBgTxt->Tinted(Art().LightGrayTxt), {kQuestionMarkX - kItemX, 0});
  topIconBgTxt->style.size = kQuestionMarkSize;
  ShowItemName(name);
}

void GorbPanelHandler::ShowItemName(std::string_view name) {
  topIconTxt->SetText(name);
  SetItemNameOnBottom();
}

void GorbPanelHandler::SetItemNameOnBottom() { Place(*topIconTxt, NamePlace()); }

void GorbPanelHandler::SetItemNameOnTop(float posX, bool centered) {
  Place(*topIconTxt, centered ? Vec2{0, 6.95f} : Vec2{posX, 5.69f});
}

void GorbPanelHandler::ShowTitleName(std::string_view name) {
  topAreaTitle->SetText(name).Tinted(Art().MediumGrayTxt);
  topAreaTxtUnderline->size.x = kNamedUnderline;
}

void GorbPanelHandler::ShowGorbView(Vec2 at) {
  Show(*gorbSpriteHandler, true);
  Place(*gorbSpriteHandler, at);
}

// Centres the row on kItemX: three stars stand at -1.2, 0 and 1.2 from it, two at -0.6 and 0.6.
// Zero shows none, and so does a number larger than the row holds.
void GorbPanelHandler::SetStars(int num) {
  for (int index = 0; Node * star : topStars) {
    star->SetActive(index < num && num <= std::ssize(topStars));
    star->SetPosition({kItemX + kStarStep * static_cast<float>(2 * index++ - (num - 1)) / 2, kStarsY});
  }
}

// The width is shared by text and pencil: 7.2 gives the label a box of 7.2 - 1.1 - 0.8 = 5.3 and
// puts the pencil at 2.9. The item must not be null.
void GorbPanelHandler::ShowEditableNameField(std::shared_ptr<UniqueItem> item, Vec2 at, float width) {
  constexpr float kPencilRoom = 1.1f;
  Show(*EditNamePlate, true);
  Place(*EditNamePlate, at);
  EditNamePlate->size.x = width;
  EditNamePencilIcon->SetX((width - kPencilRoom) / 2 - 0.15f);
  EditNameInputField->Label().style.box.x = width - kPencilRoom - 0.8f;
  EditNameInputField->GetNode().SetX(-kPencilRoom / 2 + 0.1f);
  EditNameInputField->GetNode().GetCollider()->size.x = width + 0.6f;
  EditNameInputField->SetText(item->itemName);
  // Moved last, since the line above still reads through `item`. Holding it keeps the item alive
  // while its name can be edited.
  _namedItem = std::move(item);
}

void GorbPanelHandler::OnNameEditFinished() {
  if (!_namedItem) return;
  Game().TrySetNewItemName(*_namedItem, EditNameInputField->GetText());
  // The field is rewritten from the item whatever the outcome, so a refused name gives way to the
  // one the item has.
  EditNameInputField->SetText(_namedItem->itemName);
}

void GorbPanelHandler::SetTopSprite(const GorbPtr& gorb) {
  HideTopSprite();
  const GorbRace race = RaceOf(gorb->SKUcode);
  const bool longEars = race == GorbRace::Bunny_I || race == GorbRace::Bunny_II;
  // A claimed Gorb stands in the middle, and the bunny races 0.7 lower to leave room for their
  // ears.
  ShowGorbView(curMode == PanelMode::ClaimTrappedGorb ? Vec2{0, longEars ? 1.05f : 1.75f} : Vec2{kItemX, ItemY()});
  gorbSpriteHandler->SetAsGorb(gorb, false);
  if (curMode == GorbStorage) ShowEditableNameField(gorb, NamePlace(), 7.2f);
}

void GorbPanelHandler::SetTopSprite(const GorbObject& kind) {
  HideTopSprite();
  const std::string name = GorbTools::GorbSkuToLocalizedName(kind.SKUcode);
  // This asks about the race as a whole, while the overload for variants asks about the single
  // variant.
  if (!Game().IsGorbSighted(kind.gorbRace)) return ShowUnsighted(name, false);
  const bool isModel = curMode == EditGorbTab || curMode == MarketGorbSkins;
  ShowGorbView({curMode == GorbTrapper || curMode == MarketPromos ? kItemX : kModelX, ItemY()});
  gorbSpriteHandler->SetAsGorb(kind);
  // Among the offers the model wearing an outfit is named in the title line.
  if (curMode == MarketPromos) return ShowTitleName(name);
  if (isModel) return;
  topIconTxt->SetText(name);
  curMode == GorbTrapper ? SetItemNameOnBottom() : SetItemNameOnTop(kModelX, false);
}

void GorbPanelHandler::SetTopSprite(const GorbObjectVariant& variant) {
  HideTopSprite();
  const std::string name = GorbTools::GorbSkuToLocalizedName(variant.SKUcode);
  if (!Game().IsGorbSighted(variant.gorbRace, variant.gorbVariant)) return ShowUnsighted(name, curMode == GorbCatalog);
  if (curMode == MarketPromos) editCosmeticHandler->ResetCurSelectedCosmetics();
  ShowGorbView({kItemX, ItemY()});
  gorbSpriteHandler->SetAsGorb(variant);
  ShowItemName(name);
}

void GorbPanelHandler::SetTopSprite(const BoatPtr& boat) {
  HideTopSprite();
  boatView->SetActive(true);
  boatSpriteHandler->SetBoatSprite(boat);
  // Must follow the sprite's set-up, because the fit reads the number of sections from the
  // handler.
  FitBoatView(*boatView, *boatSpriteHandler);
  // The field edits curBoatRef and not `boat`, so in EditBoat mode it must be set before this
  // call.
  if (curMode == EditBoat) ShowEditableNameField(curBoatRef, {0, 5.7f}, 13);
}

void GorbPanelHandler::SetTopSpriteAsGenericBoat() {
  HideTopSprite();
  boatView->SetActive(true);
  boatSpriteHandler->SetGenericBoatSprite();
  FitBoatView(*boatView, *boatSpriteHandler);
  if (curMode != MarketPromos) return;
  // The boat tries the offer on, as the Gorb does an outfit.
  boatSpriteHandler->UpdateCosmetics();
  topAreaTxtUnderline->size.x = kNamedUnderline;
  Show(*topAreaTxtUnderline, true);
}

void GorbPanelHandler::SetTopSprite(const FoodObject& food) {
  HideTopSprite();
  // The title line names even an unsighted food, which is why ShowUnsighted gets an empty name
  // below.
  ShowTitleName(GorbTools::FoodSkuToLocalizedName(food.SKUcode));
  if (!Data().IsFoodSighted(food.SKUcode)) return ShowUnsighted("", curMode == FoodCatalog);
  Show(*topIcon, true);
  topIcon->sprite = Art().GetFoodSprite(food.SKUcode);
  SetStars(food.rarity);
}

void GorbPanelHandler::SetTopSprite(const CosmeticObject& cosmetic) {
  HideTopSprite();
  Show(*topIcon, true);
  topIcon->sprite = Art().GetCosmeticIcon(cosmetic.SKUcode);
  // Only the place is set: HideTopSprite has blanked the name, so its text must be written after
  // this call.
  SetItemNameOnTop(topIcon->GetNode().Position().x, false);
}

void GorbPanelHandler::LoopCurGenericSku(bool prev) {
  const int races = Catalogue::gorbRaceVarants.Count();
  // Counts from Gorb_0, so the races' codes must run without gaps. Going back adds races - 1 to
  // keep the remainder from turning negative: with 5 races, offset 0 becomes (0 + 4) % 5 = 4.
  curGenericGorbSpriteSKU = SKU::Gorb_0 + (curGenericGorbSpriteSKU - SKU::Gorb_0 + (prev ? races - 1 : 1)) % races;
}

void GorbPanelHandler::ChangeGenericGorbSpriteRace(bool prev) {
  if (curMode != MarketGorbSkins) return;
  const SKU start = curGenericGorbSpriteSKU;
  // Passes over unsighted races. Coming round to the start ends the search, so it stops even when
  // no other race is sighted.
  do {
    LoopCurGenericSku(prev);
  } while (curGenericGorbSpriteSKU != start && !Game().IsGorbSighted(RaceOf(curGenericGorbSpriteSKU)));
  SetTopSprite(Catalogue::gorbReference.at(curGenericGorbSpriteSKU));
}

}  // namespace brinewick
