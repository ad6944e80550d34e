#pragma once

#include "playtest/driver.h"

#include <cstdint>
#include <string>

namespace Soak {

/// What a soak did, for its report. Every figure is counted as it happens.
struct Tally {
    std::int64_t frames = 0;
    int openings = 0; // of the game, the first included
    int taps = 0;     // that the game took
    int missedTaps = 0;
    int adverts = 0; // ended, with or without the reward
    int clockJumps = 0;
    int bonuses = 0; // caught as if they had fallen on the ship
    int battles = 0; // finished, won or lost
    int wins = 0;
    int upgrades = 0; // bought in the garage
    int kills = 0;
    int damagedSaves = 0;
    int truncatedSaves = 0;
    int unwritableSaves = 0;

    Tally& operator+=(const Tally& other);
    std::string Summary() const;
};

/// A player who does anything at random: touches, taps on whatever button is shown, adverts watched to the end or
/// closed, the device's clock moved either way, the game closed and opened again, bonuses caught, now and then the
/// autopilot. Every other seed starts on a random level. Every
/// so often it proves that a battle can still be started and finished from wherever that left the game.
Tally PlayAtRandom(const Playtest::Options& options, std::int64_t frames);

/// From an empty save through `lastLevel`: the autopilot flies, and the player buys the gun's upgrades in the
/// garage, collects each victory's coins and continues a lost battle by an advert, all by their buttons.
Tally PlayCampaign(const Playtest::Options& options, int lastLevel);

/// Kills the game at random moments while it plays, and now and then damages, cuts short or blocks its save before
/// opening it again. It must always open, on the last save or on the one before.
Tally KillAtRandom(const Playtest::Options& options, int kills);

} // namespace Soak
