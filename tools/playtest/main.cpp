/*
 * Reads the command line into the driver's options, then plays the game by commands from standard
 * input, with answers on standard output. The options start from the machine's clock, parsing
 * overrides them, and only the callback given to Run builds the driver, so the driver sees the
 * final values.
 */
#include "app/command_line.h"
#include "app/launch.h"
#include "platform/desktop/system_calendar.h"
#include "playtest/driver.h"
#include "playtest/protocol.h"

#include <csignal>
#include <iostream>

namespace {

using namespace Engine;

constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
constexpr int kLeastSide = 16;
constexpr int kMostSide = 8192;

} // namespace

int main(int count, char** arguments) {
    const Platform::SystemCalendar machine;
    Playtest::Options options;
    // Set before parsing, so that it stands unless --now replaces it.
    options.now = machine.ReadUtc();

    Shardvane::App::CommandLine commandLine(
        "shardvane-playtest", "Plays Shardvane without a window: one command a line in, one line of JSON out.",
        options);
    commandLine.get_option("--data")->required();
    commandLine.add_option("--seed", options.seed, "One seed and one list of commands give one game")->type_name("N");
    commandLine.add_flag("--offline", options.offline, "Report no network");
    commandLine
        .add_option_function<std::int64_t>(
            "--now", [&](std::int64_t seconds) { options.now = DateTime(std::chrono::seconds(seconds)); },
            "Where the calendar starts; the real time by default")
        ->check(CLI::Range(std::int64_t{0}, kEndOfYear9999).description(""))
        ->type_name("UNIX_SECONDS");
    // The delimiter splits 540x960 into 540 and 960, and the range is checked for each of the two.
    commandLine
        .add_option_function<std::pair<int, int>>(
            "--size", [&](std::pair<int, int> size) { options.size = Vec2(size.first, size.second); },
            "Of the picture; 540x960 by default")
        ->delimiter('x')
        ->check(CLI::Range(kLeastSide, kMostSide).description(""))
        ->type_name("WxH");

    return commandLine.Run(count, arguments, [&] {
        Shardvane::App::CheckInstallation();
        // With the signal ignored, a write to a closed pipe merely fails; the output stream turns
        // bad, Serve returns and the driver is destroyed in the normal way.
        std::signal(SIGPIPE, SIG_IGN); // a caller that goes away closes the game like any other
        // Worked out here and not beside `now` above, because the offset must be that of the
        // moment chosen by --now, for instance in summer or winter time.
        options.utcOffset = machine.OffsetAt(options.now);
        Playtest::Driver driver(options);
        Playtest::Serve(driver, std::cin, std::cout);
    });
}
