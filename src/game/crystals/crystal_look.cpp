#include "game/crystals/crystal_look.h"

namespace Shardvane::Scenes::GameScene::Crystals {
namespace {

/// Seconds that a hit's flash takes to fade, and how much it swells the gem.
constexpr float kFlashFade = 0.18f;
constexpr float kFlashSwell = 0.12f;
constexpr float kFrostFade = 0.4f;
/// Degrees to each side that the gem rocks as its body spins.
constexpr float kRocking = 14;

} // namespace

void CrystalLook::OnFrame() {
    const float delta = Time::Delta();
    _flash = std::max(_flash - delta / kFlashFade, 0.0f);
    _frost = std::clamp(_frost + (_frozen ? 1 : -1) * delta / kFrostFade, 0.0f, 1.0f);

    if (Object* body = Owner().Parent()) {
        const float spin = glm::radians(body->Rotation());
        Owner().local.rotation = kRocking * std::sin(spin) - body->Rotation();
    }
    Owner().local.scale = _restScale * (1 + kFlashSwell * _flash);
    if (flash) flash->color.a = _flash;
    if (ice) ice->color.a = _frost;
}

} // namespace Shardvane::Scenes::GameScene::Crystals
