#pragma once

#include "playtest/driver.h"
#include "playtest/temporary_folder.h"
#include "soak/plays.h"

#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace Soak {

constexpr int kFramesPerSecond = 60;
/// Frames between two looks at the screen while waiting for the game, about as often as a player's eye.
constexpr int kGlance = 10;
/// Game seconds that a player would wait for a battle to begin, and for one to end.
constexpr float kPatienceToStart = 120;
constexpr float kPatienceToFinish = 600;

/// What the soak found wrong: a crash of the game's rules, an error line, or a game stuck where no battle can be
/// started or finished.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One game with its own saves, as a player has it: opened, played, closed and opened again. Every frame it runs is
/// counted, and an error line that the game logs is a fault.
class Session {
public:
    /// Opens the game from the saves in `data`.
    Session(Playtest::Options options, const std::filesystem::path& data);

    Playtest::Driver& Game() { return *_game; }
    Playtest::State State() const { return _game->ReadState(); }

    /// Closes the game and opens it again from its saves, the calendar going on from where it was.
    void Reopen();
    /// Runs frames, opening the game again if it has quit. Throws a fault on an error line.
    void Run(int frames);
    /// Whether a player could press the button now.
    bool CanPress(std::string_view name) const;
    /// Taps the button; false when the game refuses, as it does for a covered one.
    bool Tap(std::string_view name);
    /// Throws a fault when the game has logged an error line since the last look.
    void CheckLog();
    /// An error line that starts so is what the soak did to the game, such as damaging its saves, and not a fault.
    void Expect(std::string start) { _expectedErrors.push_back(std::move(start)); }

    /// Run so far, over every opening.
    std::int64_t Frames() const;
    /// Adds the frames, openings and taps to the tally.
    void CountInto(Tally& tally) const;

private:
    bool IsExpected(std::string_view line) const;

    Playtest::Options _options;
    std::optional<Playtest::Driver> _game;
    std::int64_t _framesBefore = 0; // of the openings before this one
    int _openings = 1;
    int _taps = 0;
    int _missedTaps = 0;
    std::vector<std::string> _expectedErrors;
};

/// Where the game stands, for the message of a fault.
std::string Describe(const Playtest::State& state);

/// Presses what a player would until a battle is under way: past the guides, the adverts, the victory and the defeat.
/// Throws a fault when no battle has started within `seconds` of game time.
void StartBattle(Session& session, std::mt19937_64& random, float seconds);

/// Lets the autopilot fly until the battle is won or lost. Throws a fault when it has not ended within `seconds`.
void FinishBattle(Session& session, float seconds);

/// Closes what holds a battle still and that only a button closes: a guide, a hint, a rewarded advert (taking the
/// reward). True when it found one.
bool CloseInterruption(Session& session);

} // namespace Soak
