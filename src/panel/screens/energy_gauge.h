#pragma once

#include "views/widgets.h"

namespace brinewick {

/// How full a Gorb's belly is, as a bar with the numbers above it.
struct EnergyGauge {
  /// The numbers count the `meal` in, and a paler bar shows how far it would reach.
  void SetEnergy(int energy, int maxEnergy, int meal = 0) const;

  Node* group = nullptr;
  ProgressBar bar{};
  ProgressBar previewBar{};
  Text* numbers = nullptr;
};

/// The bar is centred on `at`. The gauge draws as one group, at `order`.
EnergyGauge AddEnergyGauge(Node& parent, Vec2 at, int order);

}  // namespace brinewick
