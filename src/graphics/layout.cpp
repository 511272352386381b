/*
 * Places item slots and carousel dots about a centre and switches menu groups, remembering nothing
 * beyond the caller's dots and the group's opacity.
 */
#include "graphics/layout.h"

#include "core/balance.h"
#include "engine/input/box_collider.h"
#include "graphics/graphics_reference.h"

namespace brinewick::GorbTools {

void SetItemSlotsLine(Node& slot, int slotIndex, int totalSlots, float from, float to, float separation) {
  const float length = std::abs(to - from);
  const auto count = static_cast<float>(std::max(totalSlots, 1));
  const float width = (count - 1) * separation;
  const float step = width > length ? length / count : separation;
  // Three slots 2 apart between 0 and 10 span 4, so they stand at 3, 5 and 7. A lone slot takes
  // the middle whatever its index.
  slot.SetX(from + length * 0.5f - width * 0.5f + (totalSlots < 2 ? 0 : step * static_cast<float>(slotIndex)));
}

void AddCarouselDotToParent(int dotsToAdd, int current, Node& toParent, std::vector<SpriteRenderer*>& dots,
                            Sorting sorting, float yOffset) {
  for (int k = 0; k < dotsToAdd; ++k) {
    if (k == static_cast<int>(dots.size())) {
      dots.push_back(&AddSprite(toParent, "Dot" + std::to_string(k), Art().VillageCarouselDotIcon, {}, sorting));
    }
    SpriteRenderer& dot = dots[k]->Tinted(k == current ? Art().DarkBlueTxt : kWhite);
    dot.SetEnabled(true);
    // The offset is counted in half-gaps from the centre: four dots stand at -1.5, -0.5, 0.5 and
    // 1.5 gaps.
    dot.GetNode().SetPosition({spaceBetweenCarouselDots * static_cast<float>(2 * k - (dotsToAdd - 1)) / 2, yOffset});
  }
}

void ShowMenuGroup(SortingGroup& group, bool show) {
  // The opacity records whether the group is shown, so a repeated call leaves the colliders as
  // they are.
  if (show ? group.opacity > 0.5f : group.opacity < 0.5f) return;
  group.opacity = show ? 1 : 0;
  for (BoxCollider* collider : group.GetNode().GetAllInChildren<BoxCollider>()) collider->SetEnabled(show);
}

}  // namespace brinewick::GorbTools
