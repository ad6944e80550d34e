#include "playtest/state.h"

#include "engine/core/scheduler.h"
#include "engine/core/stage.h"
#include "engine/core/world.h"
#include "platform/journal.h"

namespace Playtest {

using namespace Engine;

State State::Read() {
    return {
        .frame = Time::Frame(),
        .timeScale = Time::Scale(),
        .scene = Stage::SceneName(),
        .counts = {.objects = World::Get().ObjectCount(),
                   .routines = Scheduler::Get().RoutineCount(),
                   .errors = Platform::Journal::Get().errorCount},
    };
}

const Button* State::FindButton(std::string_view name) const {
    const auto button = std::ranges::find(buttons, name, &Button::name);
    return button == buttons.end() ? nullptr : &*button;
}

} // namespace Playtest
