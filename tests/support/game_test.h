#pragma once

#include "playtest/driver.h"
#include "playtest/temporary_folder.h"
#include "support/engine_test.h"

#include <functional>
#include <optional>

namespace Testing {

/// The whole game, just started for the first time: no frame has run yet. An error line that the test has not taken
/// fails it.
class GameTest : public testing::Test {
protected:
    /// Real seconds.
    static constexpr float kPatience = 20;

    GameTest();
    ~GameTest() override;

    /// Closes the game, if it is running, and starts it again from its saved data and `options`. The calendar goes on
    /// from where it was, `away` later.
    void Restart(std::chrono::seconds away = {});

    /// Runs frames until the condition holds; fails when it has not within that many seconds.
    [[nodiscard]] testing::AssertionResult RunUntil(const std::function<bool()>& condition, float seconds = kPatience);
    [[nodiscard]] testing::AssertionResult RunUntilScreen(std::string_view screen, float seconds = kPatience);
    /// Until a player could press it.
    [[nodiscard]] testing::AssertionResult RunUntilButton(std::string_view name, float seconds = kPatience);
    /// Presses PLAY on the start menu as a player who has seen the tutorial, and waits for the battle.
    [[nodiscard]] testing::AssertionResult StartLevel();
    /// Taps the button that closes a bonus's first-use guide, if one is shown, as a player who has read it.
    void CloseBonusGuide();
    /// Steers under the lowest crystal until the defeat screen shows.
    [[nodiscard]] testing::AssertionResult Crash();
    /// Presses PLAY as the saved data stands: on a first start, as a player who has not seen the tutorial.
    [[nodiscard]] testing::AssertionResult StartLevelAsNewPlayer();
    /// A shot of that damage where the object is, which it meets in the next physics step and which goes with its
    /// first hit, as the ship's own shots do.
    static void Shoot(const Engine::Object& target, int damage);

    Playtest::TemporaryFolder data;
    Playtest::Options options;
    LogRecorder log;
    std::optional<Playtest::Driver> game;
};

} // namespace Testing
