/*
 * Dresses one banner for whatever panel, popup or menu it heads. Two constant tables map a mode to
 * its text keys, shape, font size and theme, and each SetPanel looks up its row, sets the text and
 * runs the layout. The layout goes from general to special: SetShape resets the measures and
 * sprites, then the font size and theme follow, and the extras of a few modes come last. Later
 * steps overwrite earlier ones, so their order matters.
 */
#include "views/panel_title_handler.h"

#include <algorithm>

#include <fmt/core.h>

#include "text/localization_manager.h"

namespace brinewick {

/// The banner's measures. The ornaments are mirrored, so only those of the right end are given.
struct PanelTitleHandler::Shape {
  // Scales the plain square behind the banner; the shadow takes the same width.
  Vec2 bgScale;
  float shadowY;
  Vec2 innerSize;
  // Also sets the width of the title's box, which has to fit between the two rombuses.
  float rombusX;
  float rollerX;
  float rollerHeight;
  float ballX;
};

namespace {

using Shape = PanelTitleHandler::Shape;
using enum PanelTitleHandler::Theme;

constexpr Shape kSmall{{50, 16.7f}, -1.488f, {6.56f, 2.1f}, 2.456f, 3.86f, 3.73f, 5.03f};
constexpr Shape kLarge{{50, 20.5f}, -1.75f, {6.9f, 2.72f}, 2.62f, 4.024f, 4.6f, 5.03f};
constexpr Shape kPopup{{55, 20.5f}, -1.75f, {7.9f, 2.72f}, 3.15f, 4.55f, 4.6f, 5.55f};
constexpr Shape kExtraLong{{70, 20.5f}, -1.75f, {10.4f, 2.72f}, 4.37f, 5.78f, 4.6f, 6.78f};

constexpr float kSmallPanelY = 17.8f, kLargePanelY = 16.8f;
constexpr float kSmallPopupY = 7.24f, kMidPopupY = 10.75f, kBigPopupY = 12.11f, kXtraBigPopupY = 12.65f;
// Popup titles are raised to at least this sorting order.
constexpr int kLowestPopupOrder = 50;

constexpr Color BgRedColor = Color::Hex(0xD65151);
constexpr Color InnerBgRedColor = Color::Hex(0xB04545);
constexpr Color BgYellowColor = Color::Hex(0xEEAD3A);
constexpr Color InnerBgYelowColor = Color::Hex(0xFBCE66);
constexpr Color kYellowTitleEdge = Color::Hex(0xC47F1F);
constexpr Color kMapShadowColor = Color::Hex(0x3D546B);

/// The keys below "UI". A path with none keeps the title that stands.
using TitlePath = std::array<std::string_view, 4>;

struct PanelTitle {
  PanelMode mode;
  TitlePath path;
  // A reference, not a copy, because the layout recognises a shape by its address. Point it only
  // at one of the constants above, never at a temporary.
  const Shape& shape = kLarge;
  float fontSize = 120;
  PanelTitleHandler::Theme theme = Grey;
  /// What the text of the path is set in.
  std::string_view markup = "{}";
};

// The first row doubles as the fallback for a mode without a row, so it must stay a plain one. A
// row with an empty path changes the look but keeps the text of the mode before.
constexpr PanelTitle kPanelTitles[] = {
    {PanelMode::None, {}},
    {PanelMode::SelectCrew, {"Raid", "Title"}},
    {PanelMode::EditBoat, {"EditBoat", "Title"}},
    {PanelMode::FoodStorage, {"Catalog", "FoodTitle"}},
    {PanelMode::GorbStorage, {"House", "Title"}, kSmall, 82},
    {PanelMode::GorbTrapper, {"Trapper", "Title"}},
    {PanelMode::FeedCrew, {"Generic", "FeedBtn"}},
    {PanelMode::FeedGorbTab, {}},
    {PanelMode::EditGorbTab, {}},
    {PanelMode::ManageTrapper, {"Trapper", "FillPanelTitle"}, kSmall, 82},
    {PanelMode::MarketPromos, {"Market", "Title"}, kSmall, 82},
    {PanelMode::MarketGorbSkins, {"Market", "Title"}, kSmall, 82},
    {PanelMode::MarketBoatSkins, {"Market", "Title"}, kSmall, 82},
    {PanelMode::ClaimLoot, {"Claim", "Title"}, kLarge, 120, Yellow},
    {PanelMode::IAPShop, {"Shop", "Title"}},
    {PanelMode::OptionsMenu, {"Options", "Title"}, kLarge, 120, Grey, "<size=80>{}"},
    {PanelMode::QuestPanel, {"Quests", "Title"}, kSmall, 82},
    {PanelMode::GorbCatalog, {"Catalog", "Title"}, kSmall, 60},
    {PanelMode::FoodCatalog, {"Catalog", "Title"}, kSmall, 60},
    {PanelMode::AchievementsPanel, {}, kSmall, 82},
    {PanelMode::ClaimTrappedGorb, {"Trapper", "NewGorbTitle"}, kLarge, 120, Yellow},
    {PanelMode::Map, {"MainMenu", "MapTxt"}, kLarge, 120, Yellow},
    {PanelMode::MinigameSelect, {"Minigames", "TitleGameSelect"}},
};

struct PopupTitle {
  PopupMode mode;
  // The defaults from here on make up the whole title of a mode that has no row below.
  float y = kSmallPopupY;
  TitlePath path = {"Generic", "ConfirmPanelTitle"};
  const Shape& shape = kPopup;
  float fontSize = 120;
  PanelTitleHandler::Theme theme = Grey;
  std::string_view markup = "{}";
};

/// The modes that are not listed ask for a confirmation above a small popup.
// clang-format off
constexpr PopupTitle kPopupTitles[] = {
    {PopupMode::None, kLargePanelY},
    {PopupMode::SellGorb, kMidPopupY},
    {PopupMode::TrapGorb, kMidPopupY},
    {PopupMode::SellFood, kMidPopupY},
    {PopupMode::BuyGorb, kMidPopupY},
    {PopupMode::NoGorbSpace, kXtraBigPopupY, {"Trapper", "StorageFullPanelTitle"}, kExtraLong, 80, Red},
    {PopupMode::NoFoodSpace, kMidPopupY, {"Claim", "StorageFull", "PanelTitle"}, kExtraLong, 64, Red},
    {PopupMode::NoFoodSpaceAtRaidClaim, kMidPopupY, {"Claim", "StorageFull", "PanelTitle"}, kExtraLong, 64, Red},
    {PopupMode::NoRaidersInactive, kSmallPopupY, {"Raid", "PanelHouseEmptyTitle"}, kExtraLong, 80, Red},
    {PopupMode::GorbFullBelly, kSmallPopupY, {"House", "Inactive", "FeedMode", "PanelFullTitle"}},
    {PopupMode::NoFoodToFeed, kSmallPopupY, {"House", "Inactive", "FeedMode", "PanelNoFoodTitle"}, kExtraLong, 80, Red, "<size=61>{}"},
    {PopupMode::TrapRecipeIncomplete, kSmallPopupY, {"Trapper", "NotEnoughtFoodPanelTitle"}, kExtraLong, 80, Red},
    {PopupMode::SellingLastGorb, kMidPopupY, {"Ads", "ErrorPanelTitle"}, kPopup, 120, Red},
    {PopupMode::DailyRewardSmall, kSmallPopupY, {"DailyReward", "PanelTitle"}, kExtraLong, 80, Yellow},
    {PopupMode::DailyRewardBig, kBigPopupY, {"DailyReward", "PanelTitle"}, kExtraLong, 80, Yellow},
    {PopupMode::AdUnavailable, kSmallPopupY, {"Ads", "ErrorPanelTitle"}, kExtraLong, 120, Red},
};
// clang-format on

std::string TextAt(const TitlePath& path) {
  // The first empty key ends the path, so keys must be filled from the front. {"Raid", "Title"}
  // asks for two keys, and a full path for four.
  if (path[2].empty()) return UiText(path[0], path[1]);
  if (path[3].empty()) return UiText(path[0], path[1], path[2]);
  return UiText(path[0], path[1], path[2], path[3]);
}

template <class Title>
std::string TitleAt(const Title& title) {
  // The markup is looked up at run time, so fmt cannot check it while compiling: each one needs a
  // valid "{}". "<size=80>{}" around "Options" gives "<size=80>Options". Braces in the translated
  // text are harmless, as it is passed as an argument.
  return fmt::format(fmt::runtime(title.markup), TextAt(title.path));
}

// Returns a copy of the first row with this mode, or of `otherwise`. The copy's shape still refers
// to the same constant, so comparing addresses keeps working.
template <class Title, std::size_t N, class Mode>
Title TitleOf(const Title (&titles)[N], Mode mode, const Title& otherwise) {
  const Title* found =
      std::find_if(std::begin(titles), std::end(titles), [mode](const Title& title) { return title.mode == mode; });
  return found != std::end(titles) ? *found : otherwise;
}

}  // namespace

void PanelTitleHandler::SetSortOrder(int sortOrder) { mySortingGroup->sorting.order = sortOrder; }

void PanelTitleHandler::SetPanel(PanelMode mode) {
  const PanelTitle title = TitleOf(kPanelTitles, mode, kPanelTitles[0]);
  if (!title.path[0].empty()) titleTxt->SetText(TitleAt(title));
  // Cleared before the layout, which reads it to choose between the large and the popup shape.
  _popupMode = false;
  SetTopTitleLayout(mode);
}

void PanelTitleHandler::SetPanel(PopupMode mode) {
  const PopupTitle title = TitleOf(kPopupTitles, mode, PopupTitle{mode});
  // Only ever raises the order: 0 becomes 50, while 60 stays 60.
  SetSortOrder(std::max(mySortingGroup->sorting.order, kLowestPopupOrder));
  titleTxt->SetText(TitleAt(title));
  // Must be set before the layout call, so that it picks kPopup. The IAPShop row is borrowed
  // because it is neither small nor one of the modes with extras.
  _popupMode = true;
  // The large banner at the popup's width, which a long title stretches.
  SetTopTitleLayout(PanelMode::IAPShop);
  if (&title.shape == &kExtraLong) SetExtraLengthty();
  // The layout has just put the banner at the panel's height and given it the IAPShop size and
  // theme, so the popup's own values have to follow it.
  Place(*this, {0, title.y});
  titleTxt->style.size = title.fontSize;
  SetTheme(title.theme);
}

// Bypasses both tables and leaves the sorting order as it is. Text, place, shape, size and theme
// are all set here.
void PanelTitleHandler::SetMenuTitle(std::string_view title, float y) {
  titleTxt->SetText(title);
  Place(*this, {0, y});
  SetExtraLengthty();
  titleTxt->style.size = 80;
  SetTheme(Yellow);
}

void PanelTitleHandler::SetTopTitleLayout(PanelMode curMode) {
  const PanelTitle title = TitleOf(kPanelTitles, curMode, kPanelTitles[0]);
  if (&title.shape == &kSmall) {
    SetSmallMode();
  } else {
    Place(*this, {0, kLargePanelY});
    SetShape(_popupMode ? kPopup : kLarge);
  }
  // Overrides the 82 from SetSmallMode where the row differs: the two catalogs use 60.
  titleTxt->style.size = title.fontSize;
  SetTheme(title.theme);
  if (curMode == PanelMode::Map) bgBottomShadow->color = kMapShadowColor;
  // Has to come after SetShape, which hides the ornament and would undo this layout.
  if (curMode == PanelMode::ClaimLoot) SetClaimLootExtraLayout();
}

void PanelTitleHandler::SetSmallMode() {
  Place(*this, {0, kSmallPanelY});
  SetShape(kSmall);
  titleTxt->style.size = 82;
}

void PanelTitleHandler::SetExtraLengthty() { SetShape(kExtraLong); }

// Besides the measures, this restores all that SetClaimLootExtraLayout changes: sprites, draw
// mode, shadow, rollers, and the balls' scale and rotation. Anything new changed there needs its
// reset here, or it lingers when the banner moves on to another mode.
void PanelTitleHandler::SetShape(const Shape& shape) {
  Show(*ClaimLootOrnament, false);
  bg->sprite = Art().SmallWhiteSquare;
  bg->drawMode = DrawMode::Simple;
  bg->GetNode().SetScale(shape.bgScale);
  Show(*bgBottomShadow, true);
  Place(*bgBottomShadow, {0, shape.shadowY});
  bgBottomShadow->GetNode().SetScale({shape.bgScale.x, 2});
  innerBg->size = shape.innerSize;
  // The box is divided by the title node's scale, so that it comes out right once scaled. For
  // kLarge the width is 2 * 2.62 - 1.1 = 4.14, and 4.14 / 0.76 gives about 5.45.
  titleTxt->style.box = Vec2{2 * shape.rombusX - 1.1f, shape.innerSize.y} / kTitleScale;
  // The side starts at -1 and turns to 1 after the first pass, which relies on the left end
  // standing first. With kLarge the rollers land at x -4.024 and 4.024.
  for (float side = -1; const Ornaments& end : ornaments) {
    Show(*end.roller, true);
    Place(*end.roller, {side * shape.rollerX, 0.04f});
    end.roller->size = {1.3f, shape.rollerHeight};
    Place(*end.rombus, {side * shape.rombusX, 0.05f});
    Place(*end.ball, {side * shape.ballX, 0.08f});
    end.ball->sprite = GetSprite("BannerKnob");
    Scale(*end.ball, 0.88f);
    end.ball->GetNode().SetRotation(side * 90);
    side = 1;
  }
}

void PanelTitleHandler::SetTheme(Theme theme) {
  const bool grey = theme == Grey;
  bg->color = grey ? kWhite : theme == Yellow ? BgYellowColor : BgRedColor;
  innerBg->color = grey ? Art().LightGrayTxt : theme == Yellow ? InnerBgYelowColor : InnerBgRedColor;
  titleTxt->color = grey ? Art().MediumGrayTxt : kWhite;
  // An empty edge removes the outline that an earlier yellow title left behind.
  titleTxt->edge = theme == Yellow ? TextEdge::Outline(kYellowTitleEdge) : TextEdge{};
  for (const Ornaments& end : ornaments) end.rombus->color = grey ? Art().MediumGrayTxt : kWhite;
}

void PanelTitleHandler::SetClaimLootExtraLayout() {
  Show(*bgBottomShadow, false);
  Show(*ClaimLootOrnament, true);
  bg->sprite = Art().SpecialClaimLootTitleBg;
  bg->drawMode = DrawMode::Sliced;
  bg->size = {8.4f, 3.38f};
  // The sliced size is already in units; under the shape's scale of 50, a width of 8.4 would grow
  // to 420.
  Scale(*bg, 1);
  for (float side = -1; const Ornaments& end : ornaments) {
    Show(*end.roller, false);
    Place(*end.ball, {side * 2.8f, -2.2f});
    end.ball->sprite = GetSprite("BannerRibbon");
    Scale(*end.ball, 1.07f);
    end.ball->GetNode().SetRotation(0);
    side = 1;
  }
}

}  // namespace brinewick
