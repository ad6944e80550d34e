#pragma once

#include "engine/runtime.h"
#include "platform/headless/headless.h"
#include "playtest/autopilot.h"
#include "playtest/state.h"

namespace Playtest {

struct Options : Platform::HeadlessSettings {
    std::uint64_t seed = 1;
};

/// What has happened, each kind oldest first.
struct Happenings {
    std::vector<std::string> events;
    std::vector<Platform::AdvertRequest> adverts;
    std::vector<std::string> analytics;
    std::vector<std::string> sounds;
    std::vector<std::string> toasts;
    std::vector<std::string> urls;
    std::vector<std::chrono::milliseconds> vibrations;
    std::vector<Platform::LogLine> log;
};

/// The whole game on the headless platform, with time in the caller's hands. One exists at a time; destroying it is
/// closing the window. What cannot be done throws, and leaves the game running.
class Driver : public Engine::Tracked {
public:
    /// No frame has run yet.
    explicit Driver(const Options& options);

    /// Stops early when the game quits. The autopilot, when it is on, steers before each.
    void RunFrames(int count = 1, bool draw = false);
    /// Real seconds.
    void RunSeconds(float seconds);
    bool HasQuit() const;

    /// Puts the finger down, or moves it, with the next frame. Fractions of the screen from its top left.
    void Touch(Engine::Vec2 fraction);
    void Lift();
    /// A real touch and release on that button, over a few frames, scrolling to it if need be. A finger that is down
    /// is lifted first. Throws when the button is hidden, covered or not interactable, or when it has not clicked.
    void Tap(std::string_view name);
    /// As if the ship had caught a falling bonus of that type, such as "SHIELD".
    void CatchBonus(std::string_view type);

    State ReadState() const { return State::Read(_platform); }

    /// Off, it lifts the finger that it had down.
    void SetAutopilot(bool on);
    bool IsAutopilotOn() const { return _autopilot.has_value(); }
    /// Since the last call.
    Happenings TakeJournal();

    /// A persisted variable in its text form, which for a text may be null.
    std::optional<std::string> Get(std::string_view key) const;
    /// Whatever its persistence rule.
    void Set(std::string_view key, std::string_view text);
    /// As a player who has seen every guide: neither the tutorial's steps nor a bonus's first catch stop a battle.
    void SkipGuides();

    /// Ends the rewarded advert that is showing.
    void EndAdvert(bool reward) { _platform.channel->EndAdvert(reward); }
    void Screenshot(const std::filesystem::path& file) const;
    void MoveClock(std::chrono::milliseconds distance) { _platform.calendar->Move(distance); }

    /// The device's side: its calendar, its network and what its loudspeaker is playing.
    Platform::Headless& Machine() { return _platform; }

private:
    void RunFrame(bool draw);
    /// Puts the finger where the autopilot wants it, or lifts it when there is nothing to steer.
    void Fly();

    Platform::Latest<std::string> _events; // before the engine, which emits some as it shuts down
    Engine::Runtime _runtime;
    Platform::Headless _platform;
    std::optional<Autopilot> _autopilot;
    bool _isPiloting = false; // the autopilot's finger is down
    bool _isTapping = false;  // a tap's frames are the tap's own
};

} // namespace Playtest
