#pragma once

#include <functional>
#include <vector>

#include "core/items.h"
#include "engine/render/sprite_renderer.h"

namespace brinewick {

/// Draws one boat out of its hull and sail cosmetics.
class BoatSpriteHandler : public Component {
 public:
  /// Each seat beyond these lengthens the hull by a mid-section.
  static constexpr int kSeatsOfPlainHull = 2;
  /// The length of a mid-section, and so the distance between two seats.
  static constexpr float kMidLen = 3.47f;

  /// Draws the boat with a hull as long as its seats ask. A boat with the empty GUID is a preview, which
  /// `UpdateCosmetics` dresses in the editor's selection.
  void SetBoatSprite(const BoatPtr& boat);
  /// Shows the preview boat, undressed.
  void SetGenericBoatSprite();
  void UpdateCosmetics();

  // Events of the animations on the docks.
  void OnBoatLeaveDocksAnimFinished();
  void OnBoatReturnToDocksAnimFinished() const;

  /// Holds the hull and the crew.
  Node* BoatGroup = nullptr;
  SpriteRenderer* BoatTail = nullptr;
  SpriteRenderer* BoatMid = nullptr;
  SpriteRenderer* BoatFront = nullptr;
  /// On the first child of `BoatMid`.
  SpriteRenderer* BoatOrnament = nullptr;
  Node* SailGroup = nullptr;
  SpriteRenderer* SailMast = nullptr;
  SpriteRenderer* SailSpreader = nullptr;
  SpriteRenderer* SailBase = nullptr;
  SpriteRenderer* SailOrnament = nullptr;
  SpriteRenderer* SailTopShadow = nullptr;
  SpriteRenderer* SailCornerShadow = nullptr;

  /// The owned boat last shown.
  BoatPtr curBoat;
  std::function<void()> NotifyDockSlotThatBoatFinishedRaidOutAnim;
  std::function<void()> NotifyDockSlotThatBoatFinishedRaidReturnAnim;

  /// The mid-sections beyond the plain hull's that the boat shown has.
  int ExtraSections() const { return _shownSections; }

 private:
  /// A length of hull, and the ornament that hangs on it.
  struct MidSection {
    SpriteRenderer* mid;
    SpriteRenderer* ornament;
  };

  void SetSeats(int seats);
  void Draw(SKU hull, SKU sail) const;
  /// Draws every mid-section shown in the hull's look, with its ornament where the hull hangs them. The view keeps
  /// the sections of a longer hull, so that the panel's previews have them too.
  void SetOrnaments(SKU hull) const;
  bool IsBoat(SystemState state) const { return curBoat && curBoat->systemState == state; }

  bool _isGeneric = false;
  /// The view's own `BoatMid` first; the copies of it that a longer hull added stay for reuse, hidden.
  std::vector<MidSection> _midSections;
  int _shownSections = 0;
};

/// Builds a node "Boat" under `parent`: its child 0 has the view, its child 1 is the wave skirt, hidden.
/// The origin is on the waterline. Two seats span x -5.4 to 6.9, the masthead is at y 9.4, and the orders used are
/// 9 to 29, with 25 left for the crew.
BoatSpriteHandler& MakeBoatView(Node& parent);

}  // namespace brinewick
