/*
 * Keeps the program-wide requests and settings in one state object obtained from `RunState`. The
 * setters only store a value, which takes effect when other code asks for it.
 */
#include "engine/core/application.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

struct ApplicationState {
    Signal<> suspending;
    int targetFrameRate = Time::kFramesPerSecond;
    bool quitRequested = false;
    bool held = false;
};

ApplicationState& State() { return RunState<ApplicationState>(); }

} // namespace

std::string_view Application::Version() { return SHARDVANE_VERSION; }

// Returns to the caller, whose code goes on.
void Application::Quit() { State().quitRequested = true; }

bool Application::IsQuitRequested() { return State().quitRequested; }

Signal<>& Application::Suspending() { return State().suspending; }

// A plain flag, not a count: one `Hold(false)` ends any number of holds.
void Application::Hold(bool held) { State().held = held; }

bool Application::IsHeld() { return State().held; }

int Application::TargetFrameRate() { return State().targetFrameRate; }

void Application::SetTargetFrameRate(int rate) { State().targetFrameRate = rate; }

} // namespace Engine
