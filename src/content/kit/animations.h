#pragma once

#include "engine/animation/state_animator.h"

namespace Shardvane::Content {

// Each of these can also play "Success_PropertyBuyAnimation", the bounce that answers a purchase or a reward.
Engine::AnimationSet RestingAnimations();
Engine::AnimationSet PulsingAnimations();
Engine::AnimationSet HoveringAnimations();
Engine::AnimationSet SpinningAnimations(float secondsPerTurn);

/// Files the buttons' normal and pulsing animations under their resource path.
void AddButtonAnimations();

} // namespace Shardvane::Content
