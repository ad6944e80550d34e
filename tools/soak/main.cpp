/*
 * Parses the command line into one Choice, then plays its seeds one after another in the chosen
 * mode, adding up their tallies. A throw during a seed ends the whole soak with status 1 and
 * prints the command that plays that seed again. For that to work, whatever shapes a run must come
 * from its seed or be among the options that Repeat writes out.
 */
#include "app/launch.h"
#include "soak/plays.h"
#include "soak/session.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

using Soak::Tally;

enum class Mode { random, campaign, kills };

struct Choice {
    Mode mode = Mode::random;
    std::uint64_t seed = 1;
    int seeds = 1;
    std::int64_t frames = 100'000; // of each seed, at random
    int level = 40;                // the last of the campaign
    int kills = 200;
};

/// The command that repeats one seed of this soak.
std::string Repeat(const Choice& choice, std::uint64_t seed) {
    // Each mode names just the options that it uses. --seeds is left out, as its default of 1
    // plays this seed alone.
    switch (choice.mode) {
    case Mode::random: return fmt::format("--random --seed {} --frames {}", seed, choice.frames);
    case Mode::campaign: return fmt::format("--campaign --seed {} --level {}", seed, choice.level);
    case Mode::kills: return fmt::format("--kills {} --seed {}", choice.kills, seed);
    }
    return {};
}

Tally PlaySeed(const Choice& choice, std::uint64_t seed) {
    Playtest::Options options;
    options.seed = seed;
    // Taken from the seed and not from an option, so the repeating command needs no mention of it:
    // seeds 3 and 6 play offline, 1 and 2 online.
    options.offline = seed % 3 == 0; // every third player has no network, and the web's failures show
    switch (choice.mode) {
    case Mode::random: return Soak::PlayAtRandom(options, choice.frames);
    case Mode::campaign: return Soak::PlayCampaign(options, choice.level);
    case Mode::kills: return Soak::KillAtRandom(options, choice.kills);
    }
    return {};
}

/// Parses the command line and soaks seed after seed. Gives the exit status.
int Run(int count, char** arguments) {
    Choice choice;
    CLI::App line("Plays Shardvane for a long time without a window, at random, through a campaign or under kills, "
                  "and stops at the first fault with the seed that repeats it.",
                  "shardvane-soak");
    line.add_flag_callback(
        "--random", [&] { choice.mode = Mode::random; }, "Touches, taps, adverts and clock jumps (the default)");
    line.add_flag_callback(
        "--campaign", [&] { choice.mode = Mode::campaign; }, "From an empty save through --level");
    line.add_option_function<int>(
            "--kills",
            [&](int kills) {
                // The option both selects the mode and sets the count. By contrast, --frames and
                // --level only set numbers: --level 10 without --campaign still plays at random.
                choice.mode = Mode::kills;
                choice.kills = kills;
            },
            "Kills the game that many times at random moments, spoiling its save now and then")
        ->check(CLI::PositiveNumber);
    line.add_option("--seed", choice.seed, "The first seed")->type_name("N");
    line.add_option("--seeds", choice.seeds, "How many seeds, one after another")->check(CLI::PositiveNumber);
    line.add_option("--frames", choice.frames, "Of random play for each seed")->check(CLI::PositiveNumber);
    line.add_option("--level", choice.level, "The last level of the campaign")->check(CLI::Range(1, 999));
    // The macro returns from this function when parsing stops, be it for a mistake or for --help.
    CLI11_PARSE(line, count, arguments);

    // Done once, outside the loop's try block, so that a failure here goes to main and is not
    // blamed on a seed.
    Shardvane::App::CheckInstallation();
    Tally total;
    // With --seed 5 --seeds 3 this plays 5, 6 and 7.
    for (std::uint64_t seed = choice.seed; seed < choice.seed + static_cast<std::uint64_t>(choice.seeds); ++seed) {
        try {
            const Tally tally = PlaySeed(choice, seed);
            fmt::print("seed {}: {}\n", seed, tally.Summary());
            // Output to a file or pipe is buffered, and without this a long soak that is cut off
            // would lose the lines of seeds already finished.
            std::fflush(stdout);
            total += tally;
        } catch (const std::exception& fault) { // a fault found, or a failure that escaped the game
            fmt::print(stderr, "FAULT at seed {}: {}\nrepeat it with: shardvane-soak {}\n", seed, fault.what(),
                       Repeat(choice, seed));
            return 1;
        }
    }
    fmt::print("all {} seeds: {}\n", choice.seeds, total.Summary());
    return 0;
}

} // namespace

int main(int count, char** arguments) {
    // Catches what is thrown outside the seeds' own try block, so the message carries no seed and
    // no command to repeat.
    try {
        return Run(count, arguments);
    } catch (const std::exception& failure) { // no game to play, such as an installation without its assets
        fmt::print(stderr, "shardvane-soak: {}\n", failure.what());
        return 1;
    }
}
