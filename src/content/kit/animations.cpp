/*
 * Builds the keyframe sets that elements and buttons play. Every set carries the bounce, so an
 * element that is looping can still answer a purchase. The looping sets also hand over their
 * loop's name beside the states, and the buttons' resource pairs the resting set with the pulsing
 * one.
 */
#include "content/kit/animations.h"

#include "engine/core/resources.h"
#include "framework/data/resources_data_manager.h"

namespace Shardvane::Content {
namespace {

using namespace Engine;

AnimationState Bounce() {
    return {.name = "Success_PropertyBuyAnimation",
            .keys = {{.time = 0.08f, .scale = 1.3f, .ease = Ease::OutQuad},
                     {.time = 0.22f, .scale = 0.95f},
                     {.time = 0.32f}}};
}

AnimationSet Looping(const std::string& name, std::vector<Keyframe> keys) {
    return AnimationSet({{.name = name, .loop = true, .keys = std::move(keys)}, Bounce()}, name);
}

} // namespace

AnimationSet RestingAnimations() { return AnimationSet({Bounce()}); }

AnimationSet PulsingAnimations() { return Looping("Pulse", {{.time = 0.5f, .scale = 1.06f}, {.time = 1}}); }

AnimationSet HoveringAnimations() { return Looping("Hover", {{.time = 1.4f, .offset = {0, 14}}, {.time = 2.8f}}); }

// A single linear key makes the turn: the speed stays even, and since -360 degrees looks like 0,
// the restart doesn't show.
AnimationSet SpinningAnimations(float secondsPerTurn) {
    return Looping("Spin", {{.time = secondsPerTurn, .rotation = -360, .ease = Ease::Linear}});
}

void AddButtonAnimations() {
    using Extensions::Ostrovane::ButtonAnimatorsData;
    Resources::Add(ButtonAnimatorsData::kPath,
                   [] { return ButtonAnimatorsData{.Normal = RestingAnimations(), .Pulse = PulsingAnimations()}; });
}

} // namespace Shardvane::Content
