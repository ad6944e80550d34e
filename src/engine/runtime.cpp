/*
 * Runs a frame in a fixed order: services and input, the game's steps and callbacks, tweens and
 * animators, then drawing and clean-up. While the application is held, services, touches, tweens,
 * animators and drawing go on, but Advance, the particles, the shared clock and the end-of-frame
 * waits are left out.
 */
#include "engine/runtime.h"

#include "engine/animation/state_animator.h"
#include "engine/animation/tween.h"
#include "engine/behaviour/clock.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/stage.h"
#include "engine/core/world.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/simulation.h"
#include "engine/services/service.h"
#include "engine/ui/touch_router.h"

namespace Engine {

Runtime::Runtime(const Settings& settings) {
    Resources::SetFolder(settings.assets);
    Random::Seed(settings.seed);
    Cosmetic::Seed(settings.seed);
}

// The game is told while its objects still exist, and these go before the run-wide state does.
Runtime::~Runtime() {
    Guarded([] { Application::Suspending().Emit(); });
    World::Get().DestroyAll();
    Detail::DropRunState();
}

void Runtime::RunFrame(bool draw) {
    AnyService::PollAll();
    Input::BeginFrame();
    Guarded([] { TouchRouter::Get().RunFrame(); });

    const bool running = !Application::IsHeld();
    if (running) Advance();
    Tween::AdvanceAll();
    StateAnimator::AdvanceAll();
    if (running) {
        ParticleSystem::AdvanceAll();
        Trees::Clock::Shared().Advance(Time::Delta());
    }
    World::Get().StartNewComponents();
    if (draw) PresentFrame();

    if (running) Scheduler::Get().Resume(Wait::For::EndOfFrame);
    World::Get().RemoveDestroyed();
}

void Runtime::Advance() {
    Time::BeginFrame();
    Stage::ChangeSceneIfDue();

    while (Time::NextStep()) RunPhysicsStep();

    World::Get().RunFrameCallbacks();

    Scheduler::Get().Resume(Wait::For::Frame);
    Scheduler::Get().InvokeDue();
}

// The callbacks come before the simulation's step, so what they change can count in it. Whatever
// waits for a step resumes after it and finds the outcome.
void Runtime::RunPhysicsStep() {
    Input::BeginStep();
    Simulation::Get().BeginStep();
    World::Get().RunStepCallbacks();
    Simulation::Get().Step(Time::Delta());
    Scheduler::Get().Resume(Wait::For::Step);
}

} // namespace Engine
