#include "app/save_notice.h"
#include "app/stay_in_view.h"
#include "foundation/ui/game_button.h"

namespace brinewick {
namespace {

constexpr Vec2 kSize{21, 4.4F};
/// Just below the gold and the gems.
constexpr float kShownY = 14.6F;
constexpr float kHiddenY = 24;
constexpr Sorting kOnTop{SortingLayer::Service, 0};

}  // namespace

void MakeSaveNotice(Node& parent) {
  parent.Instantiate("SaveNotice", [](Node& root) {
    root.Add<StayInView>();
    Node& banner = AddSortedGroup(root, "Banner", {0, kHiddenY}, 0, SortingLayer::Service);
    banner.SetActive(false);
    AddPlate(banner, "Shade", {0.12F, -0.3F}, kSize, 0, palette::kInk.WithAlpha(0.15F));
    SpriteRenderer& plate = AddPlate(banner, "Plate", {}, kSize, 1, palette::kPaper);
    AddCollider(plate.GetNode(), kSize, 1).sorting = kOnTop;

    auto& notice = root.Add<SaveNotice>();
    notice.banner = &banner;
    notice.shownY = kShownY;
    notice.hiddenY = kHiddenY;
    notice.accent = &AddPill(banner, "Accent", {-kSize.x / 2 + 0.8F, 0}, {0.45F, kSize.y - 1.3F}, 2, palette::kRed);
    notice.message = &AddLabel(banner, "Message", "", {0.45F, 0}, kSize - Vec2{2.9F, 0.9F}, 2,
                               {.size = fonts::kBody, .align = Align::Left});
    // A tap anywhere on it puts it away.
    plate.GetNode().Add<GameButton>().OverrideCallback([&notice] { notice.Dismiss(); });
  });
}

}  // namespace brinewick
