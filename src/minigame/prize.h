#pragma once

#include "engine/event.h"
#include "engine/math.h"

namespace brinewick {

struct Sprite;

/// What prizes are paid into, so that they need know nothing of scores and currencies.
class IMinigamePrizeVault {
 public:
  virtual void AddPoint(int quantity) = 0;
  virtual void AddGold(int quantity) = 0;
  virtual void AddGem(int quantity) = 0;

 protected:
  ~IMinigamePrizeVault() = default;
};

/// How a prize shows on the meter.
struct PrizeLook {
  const Sprite* image = nullptr;
  /// Drawn behind the image.
  const Sprite* imageOffset = nullptr;
  Color color{1, 0, 0, 1};
};

/// What a zone of the power meter pays, each time it is hit.
class Prize {
 public:
  explicit Prize(int quantity = 1, PrizeLook look = {}) : _quantity(quantity), _look(look) {}
  virtual ~Prize() = default;

  Event<> OnPrizeApplied;

  int Quantity() const { return _quantity; }
  const Sprite* Image() const { return _look.image; }
  const Sprite* ImageOffset() const { return _look.imageOffset; }
  Color PrizeColor() const { return _look.color; }

  void Apply(IMinigamePrizeVault& player) {
    ApplyPrize(player);
    OnPrizeApplied.Invoke();
  }

 private:
  virtual void ApplyPrize(IMinigamePrizeVault& player) const = 0;

  int _quantity;
  PrizeLook _look;
};

/// A prize that pays its quantity through one operation of the vault.
template <void (IMinigamePrizeVault::*Pay)(int)>
class PrizeOf final : public Prize {
 public:
  using Prize::Prize;

 private:
  void ApplyPrize(IMinigamePrizeVault& player) const override { (player.*Pay)(Quantity()); }
};

using BeerPoints = PrizeOf<&IMinigamePrizeVault::AddPoint>;
using Gold = PrizeOf<&IMinigamePrizeVault::AddGold>;
using Gems = PrizeOf<&IMinigamePrizeVault::AddGem>;

}  // namespace brinewick
