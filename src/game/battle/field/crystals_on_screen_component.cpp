/*
 * Answers the on-screen event by gliding crystals from above the screen down into view, and the
 * guide's closing by stopping every glide. The search and the glides it starts share one list of
 * handles, so closing the guide stops a search that is still waiting too.
 */
#include "game/battle/field/crystals_on_screen_component.h"

#include "engine/graphics/camera.h"
#include "game/crystals/motion/crystal_velocity_changer.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"

namespace Shardvane::Scenes::GameScene {
namespace {

/// The height of a point above the screen's bottom edge, in pixels.
float HeightOnScreen(Vec2 point) { return Camera::PixelSize().y - Camera::WorldToScreen(point).y; }

} // namespace

void CrystalsOnScreenComponent::OnEnable() {
    ListenWhileEnabled(GameEventType::CRYSTAL_ON_SCREEN, &CrystalsOnScreenComponent::OnCrystalOnScreen);
    ListenWhileEnabled(GameEventType::GUIDE_CLOSE, &CrystalsOnScreenComponent::OnGuideClose);
}

void CrystalsOnScreenComponent::OnCrystalOnScreen() {
    // Drops the finished routines, so that the list does not grow with each event.
    std::erase_if(_moves, [](const RoutineHandle& move) { return !move.IsRunning(); });
    _moves.push_back(StartRoutine(PullIntoView()));
}

void CrystalsOnScreenComponent::OnGuideClose() {
    for (const RoutineHandle& move : _moves) move.Stop();
    _moves.clear();
}

Routine CrystalsOnScreenComponent::PullIntoView() {
    constexpr float kShareOfTheScreen = 0.75f;

    // The guide has paused the battle by now, so nothing else moves the crystals.
    co_await NextStep();
    const float screenHeight = Camera::PixelSize().y;
    BattleProperties::AllCrystals().Active().ForEach([&](BaseGameObject& crystal) {
        if (!crystal.Owner().Get<CrystalVelocityChanger>()) return;
        const Vec2 at = crystal.Owner().Point();
        const float height = HeightOnScreen(at);
        if (height <= screenHeight) return;
        // Scales the world height by the ratio of wanted to present pixels: on a screen of 1000
        // pixels, a crystal at y 6 and 1500 pixels up is sent to y 3.
        const Vec2 destination(at.x, screenHeight * kShareOfTheScreen * at.y / height);
        _moves.push_back(StartRoutine(MoveDown(crystal.Owner(), destination)));
    });
}

Routine CrystalsOnScreenComponent::MoveDown(Handle<Object> crystal, Vec2 destination) {
    constexpr float kCloseEnough = 0.2f;
    // Each frame covers only a share of what is left, so the glide ends at a small distance and
    // not on exact arrival. The handle is tested again each time, as the crystal may be gone.
    while (crystal && glm::distance(crystal->Point(), destination) > kCloseEnough) {
        crystal->SetPosition(Vec3(Lerp(crystal->Point(), destination, Clamp01(Time::Delta())), 0));
        co_await NextFrame();
    }
}

} // namespace Shardvane::Scenes::GameScene
