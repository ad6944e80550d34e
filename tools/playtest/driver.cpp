#include "playtest/driver.h"

#include "app/launch.h"
#include "engine/core/application.h"
#include "engine/graphics/viewport.h"
#include "engine/input/input.h"

namespace Playtest {

using namespace Engine;

Driver::Driver(const Options& options)
    : _runtime({.assets = Shardvane::App::InstalledAssets(), .seed = options.seed}), _platform(options) {
    Shardvane::App::Launch();
}

void Driver::RunFrames(int count, bool draw) {
    for (int frame = 0; frame < count && !HasQuit(); ++frame) _runtime.RunFrame(draw);
}

void Driver::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond))); }

bool Driver::HasQuit() const { return Application::IsQuitRequested(); }

void Driver::Touch(Vec2 fraction) { InputFeed::Press(Viewport::Current().FromFraction(fraction)); }

void Driver::Lift() { InputFeed::Release(); }

Happenings Driver::TakeJournal() {
    Platform::Journal& journal = Platform::Journal::Get();
    return {
        .events = _events.Take(),
        .adverts = journal.adverts.Take(),
        .analytics = journal.analytics.Take(),
        .sounds = journal.sounds.Take(),
        .toasts = journal.toasts.Take(),
        .urls = journal.urls.Take(),
        .vibrations = journal.vibrations.Take(),
        .log = journal.log.Take(),
    };
}

} // namespace Playtest
