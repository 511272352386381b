/*
 * Builds the banner's parts under one sorted group and hands them to its handler. Sizes, places
 * and the balls' sprites are mere placeholders here, since the first SetPanel fills them in.
 */
#include "views/panel_title_handler.h"

namespace brinewick {

PanelTitleHandler& MakePanelTitle(Node& parent) {
  Node& node = AddSortedGroup(parent, "PanelTitle", {}, 0);
  auto& title = node.Add<PanelTitleHandler>();
  title.mySortingGroup = node.Get<SortingGroup>();
  title.ClaimLootOrnament = &AddSprite(node, "ClaimLootOrnament", GetSprite("BannerHorns"), {}, 2);
  title.bgBottomShadow = &AddSprite(node, "Shadow", Art().SmallWhiteSquare, {}, 3, palette::kInk.WithAlpha(0.22f));
  title.bg = &AddSprite(node, "Bg", Art().SmallWhiteSquare, {}, 4);
  title.innerBg = &AddSliced(node, "InnerBg", GetSprite("RoundedBand"), {0, 0.045f}, {1, 1}, 5);
  for (PanelTitleHandler::Ornaments& end : title.ornaments) {
    end.ball = &AddSprite(node, "Ball", nullptr, {}, 3);
    end.rombus = &AddSprite(node, "Rombus", Art().SmallRombus, {}, 6);
    end.roller = &AddSliced(node, "Roller", GetSprite("BannerRoller"), {}, {1, 1}, 7);
  }
  title.titleTxt = &AddLabel(node, "TitleTxt", "", {0, 0.05f}, {1, 1}, 8, {.wrap = false});
  Scale(*title.titleTxt, PanelTitleHandler::kTitleScale);
  // Comes last, because the layout goes through nearly all the pointers set above. The None row
  // has no text keys, so the title stays blank.
  title.SetPanel(PanelMode::None);
  return title;
}

}  // namespace brinewick
