#pragma once

// What the whole-game benchmarks share: a saved game of their own, the game started on it as a player who has seen
// every guide, and the guns of the heaviest battle.

#include "framework/data/with_properties.h"
#include "game/data/ship_properties.h"
#include "game/data/vocabulary.h"
#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <unistd.h>

namespace Playtest {

inline constexpr int kHeaviestLevel = 99;
inline constexpr int kHeaviestRate = 3500;
inline constexpr int kHeaviestLines = 11;

/// The resident memory of a process, this one by default, in megabytes.
inline double ResidentMegabytes(const std::string& process = "self") {
    std::ifstream statm("/proc/" + process + "/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most resident memory a process, this one by default, has held so far, in megabytes.
inline double PeakResidentMegabytes(const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    return 0;
}

/// The game on the headless platform, started on an empty save of its own or on the one given, as a player who has
/// seen every guide. Destroying it saves the game.
class Game {
public:
    static constexpr float kPatience = 120;

    Game() : Game(std::nullopt) {}
    explicit Game(const std::filesystem::path& data) : Game(std::optional(data)) {}

    Driver& operator*() { return _driver; }
    Driver* operator->() { return &_driver; }

    bool IsPressable(std::string_view button) const { return _driver.ReadState().CanPress(button); }

    /// Throws when the condition has not come true within the patience, in the game's seconds.
    void RunUntil(const std::function<bool()>& condition, float seconds = kPatience) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > seconds * Engine::Time::kFramesPerSecond) {
                const State state = _driver.ReadState();
                throw std::runtime_error(
                    fmt::format("stuck on the screen \"{}\" of level {}", state.screen, state.level));
            }
            _driver.RunFrames();
        }
    }

    /// Presses PLAY on the start menu, or the victory screen's next level, and waits for the battle, with the autopilot
    /// flying it; or for the defeat screen, where the ship was hit before the battle's screen was seen.
    void Play(std::string_view button = "GameManager.StartGame") {
        RunUntil([&] { return IsPressable(button); });
        _driver.Tap(button);
        RunUntil([&] {
            const std::string screen = _driver.ReadState().screen;
            return screen == "BATTLE_MENU" || screen == "MENU_DEFEAT";
        });
        _driver.SetAutopilot(true);
    }

    /// The ship's own gun and a tesla support at their fastest rate and most lines, dealing the least damage, at the
    /// heaviest battle's level.
    static void FitHeaviestGuns() {
        using Shardvane::TypeGun;
        using Shardvane::Data::SupportProperties;
        for (const TypeGun gun : {TypeGun::PRIMARY, TypeGun::TESLA}) {
            SupportProperties::Weapon& weapon = SupportProperties::Of(gun);
            weapon.Rate = kHeaviestRate;
            weapon.Line = kHeaviestLines;
            weapon.Damage = 1;
        }
        Shardvane::Data::ShipProperties::Instance().SetSupport_TypeGun(TypeGun::TESLA);
        Extensions::Ostrovane::Data::WithProperties::Common().Level = kHeaviestLevel;
    }

private:
    explicit Game(std::optional<std::filesystem::path> data)
        : _data(data ? std::nullopt : std::optional<TemporaryFolder>(std::in_place, "benchmark")),
          _driver(Options{{{.data = data ? *data : _data->Path()}}}) {
        RunUntil([&] { return IsPressable("GameManager.StartGame"); });
        _driver.SkipGuides();
    }

    std::optional<TemporaryFolder> _data;
    Driver _driver;
};

} // namespace Playtest
