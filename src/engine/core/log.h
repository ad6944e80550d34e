#pragma once

#include "engine/core/signal.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// The game's log. It keeps nothing itself: the platform listens, and prints or records the lines.
class Log {
public:
    template <class... Arguments>
    static void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Info, format, fmt::make_format_args(arguments...));
    }

    template <class... Arguments>
    static void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Warning, format, fmt::make_format_args(arguments...));
    }

    template <class... Arguments>
    static void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Error, format, fmt::make_format_args(arguments...));
    }

    static Signal<LogLevel, std::string_view>& MessageReceived();

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args arguments);
};

/// Runs a callback so that an exception ends only that callback, and is logged.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

} // namespace Engine
