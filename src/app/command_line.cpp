#include "app/command_line.h"

#include "engine/core/application.h"
#include "engine/core/enum_names.h"

#include <fmt/core.h>

namespace Shardvane::App {

using namespace Engine;

namespace {

constexpr int kBadUsage = 2;

SystemLanguage LanguageNamed(const std::string& name) {
    const auto language = ValueNamed<SystemLanguage>(name);
    if (!language) throw CLI::ValidationError("--language", "no language is called " + name);
    return *language;
}

std::string HostAt(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        throw CLI::ValidationError("--host", "an address begins with https:// or http://");
    }
    return url;
}

} // namespace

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
