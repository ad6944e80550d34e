#pragma once

#include "platform/settings.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <functional>

namespace Shardvane::App {

/// The options that the game and its tools share, and their way of ending: a failure is one line and a non-zero status.
class CommandLine : public CLI::App {
public:
    /// Parsing fills `settings`.
    CommandLine(std::string program, std::string description, Platform::Settings& settings);

    /// Parses and, unless that settles the matter, calls `program`. Gives the exit status.
    int Run(int count, char** arguments, const std::function<void()>& program);
};

} // namespace Shardvane::App
