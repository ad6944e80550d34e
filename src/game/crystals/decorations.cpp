/*
 * Moves the ornaments round a crystal: runes are spread once into a ring, which then follows its
 * target each frame, a runner circles its parent, and a bubble is sized, shown or hidden on
 * request.
 */
#include "game/crystals/decorations.h"

#include <glm/trigonometric.hpp>

namespace Shardvane::Scenes::GameScene::Crystals {
namespace {

/// Degrees a second.
constexpr float kRunSpeed = 90;

} // namespace

void Run::OnFrame() {
    if (_parent) Owner().RotateAround(_parent->Point(), kRunSpeed * Time::Delta());
}

void Runs::OnStart() {
    const float angleBetween = 360 / countRuns;
    for (std::size_t index = 0; index < arrRuns.size(); ++index) {
        Object* run = arrRuns[index].Get();
        if (!run) continue;
        if (static_cast<float>(index) >= countRuns) {
            run->SetActive(false);
            continue;
        }
        // With 9 runes the step is 40 degrees: index 0 sits at the top, (0, 0.5), and index 1 at
        // about (0.32, 0.38), so they run clockwise.
        const float theta = angleBetween * static_cast<float>(index) / COEFF_RADIAN;
        run->local.position = {COEFF_WHOLE * std::sin(theta), COEFF_WHOLE * std::cos(theta), run->local.position.z};
    }
}

void Runs::OnFrame() {
    if (t) Owner().SetPosition(t->Position());
}

void ShieldScaleComponent::SetScale(Vec3 scale) {
    _sized = true;
    for (const Handle<Object>& part : {transform1, transform2}) {
        if (!part) continue;
        part->local.scale = scale;
        part->SetActive(true);
    }
}

void ShieldScaleComponent::Hide() {
    for (const Handle<Object>& part : {transform1, transform2}) {
        if (part) part->SetActive(false);
    }
}

void ShieldScaleComponent::OnStart() {
    // A size may be given before the start, and hiding the bubble then would undo it.
    if (!_sized) Hide();
}

} // namespace Shardvane::Scenes::GameScene::Crystals
