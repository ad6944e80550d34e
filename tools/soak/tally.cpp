/*
 * Sums the counts of several soaks and words a total as one sentence for the report.
 */
#include "soak/plays.h"

#include <fmt/format.h>

namespace Soak {

// Each field is added by hand, so a count that joins Tally needs its line here too, or sums
// silently leave it out.
Tally& Tally::operator+=(const Tally& other) {
    frames += other.frames;
    openings += other.openings;
    taps += other.taps;
    missedTaps += other.missedTaps;
    adverts += other.adverts;
    clockJumps += other.clockJumps;
    bonuses += other.bonuses;
    battles += other.battles;
    wins += other.wins;
    upgrades += other.upgrades;
    kills += other.kills;
    damagedSaves += other.damagedSaves;
    truncatedSaves += other.truncatedSaves;
    unwritableSaves += other.unwritableSaves;
    return *this;
}

std::string Tally::Summary() const {
    // Placeholders are filled by position: the arguments must keep the order of the words.
    return fmt::format(
        "{} frames, {} openings, {} taps ({} missed), {} adverts, {} clock jumps, {} bonuses, {} battles ({} won), "
        "{} upgrades, {} kills, saves spoiled: {} damaged, {} truncated, {} unwritable",
        frames, openings, taps, missedTaps, adverts, clockJumps, bonuses, battles, wins, upgrades, kills, damagedSaves,
        truncatedSaves, unwritableSaves);
}

} // namespace Soak
