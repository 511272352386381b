#include "app/save_notice.h"
#include "app/stay_in_view.h"
#include "engine/storage/persistence.h"
#include "foundation/ui/game_button.h"
#include "text/localization_manager.h"
#include "views/buttons.h"

namespace brinewick {
namespace {

/// Between the gold and the gems, and above the elder's speech, clear of the notifications at either edge.
constexpr Vec2 kSize{15.6F, 2.75F};
constexpr float kShownY = 16.6F;
constexpr float kHiddenY = 24;
constexpr Sorting kOnTop{SortingLayer::Service, 0};
constexpr float kBadge = 1.8F;
constexpr float kBadgeScale = 2;
constexpr float kBadgeX = -kSize.x / 2 + 1.4F;
constexpr float kTextLeft = kBadgeX + kBadge / 2 + 0.5F;
constexpr float kTextRight = kSize.x / 2 - 0.5F;
/// The button to play in this tab, at the banner's right end, and the words beside it.
constexpr Vec2 kPlayHereSize{4.6F, 1.9F};
constexpr float kPlayHereX = kSize.x / 2 - 0.35F - kPlayHereSize.x / 2;
constexpr float kBesideButton = kPlayHereX - kPlayHereSize.x / 2 - 0.4F;

}  // namespace

void MakeSaveNotice(Node& parent) {
  parent.Instantiate("SaveNotice", [](Node& root) {
    root.Add<StayInView>();
    Node& shade = AddSortedGroup(root, "Shade", {}, -1, SortingLayer::Service);
    AddBackdrop(shade, "Dim", 0, palette::kInk.WithAlpha(0.55F));
    shade.SetActive(false);
    Node& banner = AddSortedGroup(root, "Banner", {0, kHiddenY}, 0, SortingLayer::Service);
    banner.SetActive(false);
    AddPlate(banner, "Shade", {0.12F, -0.3F}, kSize, 0, palette::kInk.WithAlpha(0.15F));
    SpriteRenderer& plate = AddPlate(banner, "Plate", {}, kSize, 1, palette::kPaper);
    AddCollider(plate.GetNode(), kSize, 1).sorting = kOnTop;

    auto& notice = root.Add<SaveNotice>();
    notice.banner = &banner;
    notice.shade = &shade;
    notice.shownY = kShownY;
    notice.hiddenY = kHiddenY;
    // A pill keeps its round ends only up to the thickness it was drawn at, so a disc is drawn small and scaled.
    const Vec2 drawn = Vec2{kBadge, kBadge} / kBadgeScale;
    notice.badge = &AddPill(banner, "Badge", {kBadgeX, 0}, drawn, 2, palette::kRed).Scaled(kBadgeScale);
    notice.exclamation = &AddLabel(notice.badge->GetNode(), "Sign", "!", {}, drawn, 3, Caption(fonts::kHeading));
    notice.tick = &AddSprite(notice.badge->GetNode(), "Tick", GetSprite("GlyphCheck"), {}, 3);
    CentreDrawing(notice.tick->GetNode(), {}, 1, drawn.x * 0.6F);
    notice.message =
        &AddLabel(banner, "Message", "", {(kTextLeft + kTextRight) / 2, 0}, {kTextRight - kTextLeft, kSize.y - 0.4F}, 2,
                  {.size = fonts::kSmall, .align = Align::Left});
    Node& elsewhere = banner.AddChild("Elsewhere");
    elsewhere.SetActive(false);
    notice.elsewhere = &elsewhere;
    notice.elsewhereMessage =
        &AddLabel(elsewhere, "Message", "", {(kTextLeft + kBesideButton) / 2, 0},
                  {kBesideButton - kTextLeft, kSize.y - 0.4F}, 2, {.size = fonts::kSmall, .align = Align::Left});
    AddTextButton(elsewhere, "PlayHereBtn", ButtonFace::Green, UiText("Saving", "PlayHere"), {kPlayHereX, 0},
                  kPlayHereSize, 3, Clicking([] { PlayHere(); }));
    // A tap anywhere on it puts it away.
    plate.GetNode().Add<GameButton>().OverrideCallback([&notice] { notice.Dismiss(); });
  });
}

}  // namespace brinewick
