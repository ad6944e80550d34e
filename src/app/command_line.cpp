/*
 * Binds the shared options to the caller's settings and turns the outcome of parsing and running
 * into an exit status. The constructor registers options that write into the settings while Run
 * parses. The language and host helpers refuse a bad value by throwing a CLI11 validation error,
 * which Run reports before the program has started.
 */
#include "app/command_line.h"

#include "engine/core/application.h"
#include "engine/core/enum_names.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <string_view>

namespace Shardvane::App {

using namespace Engine;

namespace {

// Differs from EXIT_FAILURE, so a calling script can tell bad arguments from a run that failed.
constexpr int kBadUsage = 2;

SystemLanguage LanguageNamed(const std::string& name) {
    const auto language = ValueNamed<SystemLanguage>(name);
    if (!language) throw CLI::ValidationError("--language", "no language is called " + name);
    return *language;
}

/// Whether the address names this machine: "localhost", 127.x.x.x or [::1].
bool IsThisMachine(std::string_view url) {
    // Relies on "://" being present, which HostAt ensures by testing for the http prefix first.
    std::string_view authority = url.substr(url.find("://") + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto user = authority.rfind('@'); user != std::string_view::npos) authority.remove_prefix(user + 1);
    if (authority == "[::1]" || authority.starts_with("[::1]:")) return true;
    const std::string_view host = authority.substr(0, authority.find(':'));
    if (host == "localhost") return true;
    // Four numbers, the first 127.
    int parts = 0;
    for (const auto numbers : std::views::split(host, '.')) {
        const std::string_view part(numbers.begin(), numbers.end());
        const bool number =
            !part.empty() && part.size() <= 3 && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
        if (!number || (parts++ == 0 && part != "127")) return false;
    }
    return parts == 4;
}

std::string HostAt(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    // Plain http would carry the player's sign-in and progress across the network for anyone to read.
    if (!url.starts_with("https://") && !(url.starts_with("http://") && IsThisMachine(url))) {
        throw CLI::ValidationError("--host",
                                   "an address begins with https://, or http:// for a service on this machine");
    }
    return url;
}

} // namespace

// The options keep references to `settings`, so it must outlive every parse.
CommandLine::CommandLine(std::string program, std::string description, Platform::Settings& settings)
    : CLI::App(std::move(description), std::move(program)) {
    set_version_flag("--version", fmt::format("{} {}", get_name(), Application::Version()));
    add_option("--data", settings.data, "The folder of the saved game")->type_name("DIR");
    add_option_function<std::string>(
        "--host", [&settings](const std::string& url) { settings.host = HostAt(url); },
        "The web service; without one, the scores stay on this machine")
        ->type_name("URL");
    add_option_function<std::string>(
        "--language", [&settings](const std::string& name) { settings.language = LanguageNamed(name); },
        "Such as English or ChineseSimplified")
        ->type_name("NAME");
}

int CommandLine::Run(int count, char** arguments, const std::function<void()>& program) {
    try {
        parse(count, arguments);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& answered) {
        // Help and version requests arrive here as exceptions. Success derives from ParseError, so
        // it has to be caught first or --help would be reported as bad usage.
        return exit(answered);
    } catch (const CLI::ParseError& failure) {
        fmt::print(stderr, "{}: {} (see --help)\n", get_name(), failure.what());
        return kBadUsage;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", get_name(), failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace Shardvane::App
