#pragma once

#include "playtest/field.h"

#include <optional>
#include <unordered_map>

namespace Playtest {

/// A player who keeps the finger down and steers by it alone. It looks a little ahead: it never stays where a crystal
/// will fall on the ship, shoots the crystal that threatens most while that is safe, and picks up the coins.
/// What it decides rests on the field it is shown and on its own last choice, so one game gives one flight.
class Autopilot {
public:
    /// Seconds of game time that it looks ahead.
    static constexpr float kHorizon = 1.6f;
    /// The finger steers the ship over the whole width of the screen, across this many units each side of the middle.
    static constexpr float kReach = 2.6f;

    /// The x in the world that the ship should head for during the next frame, or none while there is no ship to
    /// steer.
    std::optional<float> Aim(const Field& field);
    /// Where the finger goes, in reference pixels, to steer the ship towards that x: low over the field and clear of
    /// every button.
    static Engine::Vec2 FingerFor(float target);

private:
    /// What moves without a body, such as a satellite, has the speed at which it was seen to move.
    void Watch(std::vector<Thing>& enemies, float frameSeconds);

    std::optional<float> _target;
    /// Where each enemy was at the last look, by its id.
    std::unordered_map<int, Engine::Vec2> _seen;
};

} // namespace Playtest
