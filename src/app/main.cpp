/*
 * Reads the command line into settings, then lets Play check the installation, build the log,
 * runtime and desktop, and run the runtime on the desktop.
 */
#include "app/command_line.h"
#include "app/launch.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_device.h"

#include <random>

namespace {

using namespace Engine;
using namespace Shardvane::App;

void Play(Platform::Settings settings, bool verbose) {
    CheckInstallation();
    if (settings.data.empty()) settings.data = Platform::UserDataFolder();

    const Platform::ConsoleLog log(verbose ? LogLevel::Info : LogLevel::Warning); // outlives the last save
    Runtime runtime({.assets = InstalledAssets(), .seed = std::random_device()()});
    Platform::Desktop desktop(settings);
    Launch();
    // When this returns, the locals go in reverse order: the desktop before the runtime, and the
    // log last.
    desktop.Run(runtime);
}

} // namespace

int main(int count, char** arguments) {
    Platform::Settings settings;
    bool verbose = false;
    CommandLine commandLine("shardvane", "Shardvane: an arcade shooter under bouncing, splitting crystals.", settings);
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    // Both are captured by reference, so Play sees them as they stand when the callback runs.
    return commandLine.Run(count, arguments, [&] { Play(settings, verbose); });
}
