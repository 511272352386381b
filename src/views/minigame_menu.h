#pragma once

#include <array>
#include <functional>

#include "engine/animation/animator.h"
#include "engine/event.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace brinewick {

/// Shows and dismisses a panel of the minigames, and lets one press a frame through while it is shown.
/// It stands on a node that stays active, above the panel.
class MinigameMenu final : public Component {
 public:
  static constexpr AnimatorParameter kShow{"ShowMinigameMenu"};
  static constexpr AnimatorParameter kHide{"HideMinigameMenu"};

  /// With an animator, its clips must switch the panel on and off.
  explicit MinigameMenu(Node* panel, Animator* animator = nullptr) : _panel(panel), _animator(animator) {}

  Event<> OnShowPanel;
  Event<> OnDismissPanel;

  Node& Panel() const { return *_panel; }
  bool IsShown() const { return _panel && _panel->IsActive(); }
  bool IsAnimating() const { return _animator && _animator->IsPlaying(); }
  void Show();
  void Dismiss();
  void FilterExecution(const std::function<void()>& onClick);

 private:
  void OnEnable() override { _dispatchingInteraction = false; }
  void OnDisable() override { _dispatchingInteraction = true; }
  void Update() override { _dispatchingInteraction = false; }

  Handle<Node> _panel;
  Handle<Animator> _animator;
  bool _dispatchingInteraction = false;
};

/// A button's action that runs only when its menu lets the press through.
class MinigameMenuInteractionFilter {
 public:
  MinigameMenuInteractionFilter(MinigameMenu& menu, std::function<void()> onClick)
      : _minigameMenu(menu), _onClick(std::move(onClick)) {}

  void FilterExecution() const {
    if (_minigameMenu) _minigameMenu->FilterExecution(_onClick);
  }
  void operator()() const { FilterExecution(); }

 private:
  Handle<MinigameMenu> _minigameMenu;
  std::function<void()> _onClick;
};

/// Fades the sorting group of a menu in real time.
class MinigameMenuAnimation {
 public:
  static constexpr float kDurationSeconds = 0.125f;

  virtual ~MinigameMenuAnimation() = default;
  /// Completes at once when `menu` has no sorting group.
  virtual void Run(Node& menu, std::function<void()> onComplete) const = 0;

  float durationSeconds = kDurationSeconds;
};

class FadeInMinigameMenuAnimation final : public MinigameMenuAnimation {
 public:
  void Run(Node& menu, std::function<void()> onComplete) const override;
};

class FadeOutMinigameMenuAnimation final : public MinigameMenuAnimation {
 public:
  void Run(Node& menu, std::function<void()> onComplete) const override;
};

/// A hidden menu that fades in and out. Build on its `Panel()`, which draws as one group at `place`.
MinigameMenu& MakeMinigameMenu(Node& parent, std::string name, Sorting place);

/// The mead hall as the contest shows it, reaching past the frame to the window's edges: its back wall at `wallOrder`
/// and the table before it at `tableOrder`. Gives the wall's two halves, the left one first.
std::array<Node*, 2> AddMeadHall(Node& parent, int wallOrder, int tableOrder);

}  // namespace brinewick
