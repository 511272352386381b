#pragma once

#include "engine/scene/component.h"
#include "engine/services/ad_service.h"

namespace brinewick {

class BoxCollider;
class SpriteRenderer;
class Text;
struct Advert;
struct Adverts;

/// What the player sees of a video: an advert from the village over the dimmed game, with a countdown and a way out.
class AdCard final : public Component, public IAdCard {
 public:
  void Open(IAdControls& controls) override;
  void ShowProgress(float secondsShown, float secondsInAll) override;
  void Close() override;

 private:
  void LateUpdate() override;
  void OnDestroy() override { Close(); }

  void Build(Node& root, const Adverts& words, IAdControls& controls);
  void BuildCountdown(Node& card, const Adverts& words);
  void FitShade();

  Handle<Node> _root;
  Handle<SpriteRenderer> _shade;
  Handle<BoxCollider> _shadeCollider;
  Handle<SpriteRenderer> _bar;
  Handle<Text> _secondsLeft;
  std::size_t _timesOpened = 0;
};

}  // namespace brinewick
