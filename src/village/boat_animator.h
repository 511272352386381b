#pragma once

#include "engine/animation/animator.h"

namespace brinewick {

/// The trigger that makes a boat push off.
inline constexpr AnimatorParameter kBoatDeparts{"Depart"};

/// Lets `boat` bob on the water, and push off in one of two ways, picked at random.
Animator& AddBoatAnimator(Node& boat);

}  // namespace brinewick
