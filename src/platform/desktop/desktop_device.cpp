/*
 * Works out the player's language from SDL's locales and the folder for saved games from the
 * environment, and hands links and the screen saver to SDL. The language is settled once, while
 * the device is being constructed, and passed down to the base class. A locale that matches
 * nothing gives Unknown, whereas an environment without a usable folder throws.
 */
#include "platform/desktop/desktop_device.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <cstdlib>

namespace Platform {
namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"af", Afrikaans},  {"ar", Arabic},     {"be", Belarusian},
    {"bg", Bulgarian},  {"ca", Catalan},    {"cs", Czech},
    {"da", Danish},     {"de", German},     {"el", Greek},
    {"en", English},    {"es", Spanish},    {"et", Estonian},
    {"eu", Basque},     {"fi", Finnish},    {"fo", Faroese},
    {"fr", French},     {"he", Hebrew},     {"hr", SerboCroatian},
    {"hu", Hungarian},  {"id", Indonesian}, {"is", Icelandic},
    {"it", Italian},    {"ja", Japanese},   {"ko", Korean},
    {"lt", Lithuanian}, {"lv", Latvian},    {"nb", Norwegian},
    {"nl", Dutch},      {"nn", Norwegian},  {"pl", Polish},
    {"pt", Portuguese}, {"ro", Romanian},   {"ru", Russian},
    {"sk", Slovak},     {"sl", Slovenian},  {"sr", SerboCroatian},
    {"sv", Swedish},    {"th", Thai},       {"tr", Turkish},
    {"uk", Ukrainian},  {"vi", Vietnamese}, {"zh", ChineseSimplified},
};

SystemLanguage PreferredLanguage() {
    // SDL hands over the whole list as one block, so a single SDL_free releases it. The list ends
    // with an entry whose language is null, which is why an empty one is caught by the same test.
    // Only the first locale, the most preferred, is considered.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return Unknown;
    return LanguageOfLocale(locales->language, locales->country ? locales->country : "");
}

// A relative path counts as unset: XDG_DATA_HOME=saves gives an empty path, and UserDataFolder
// goes on to HOME.
std::filesystem::path FolderInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

} // namespace

// The argument of value_or is evaluated in any case, so SDL is asked for its locales even when the
// settings name a language.
DesktopDevice::DesktopDevice(const Settings& settings)
    : LocalDevice(settings.data, settings.language.value_or(PreferredLanguage())) {}

void DesktopDevice::OpenUrl(std::string_view url) {
    // The copy supplies the terminating null that SDL needs and a string_view does not promise.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

void DesktopDevice::KeepScreenAwake() { SDL_DisableScreenSaver(); }

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
    // Must come before the table, which knows "zh" only as simplified: zh with TW gives
    // traditional, zh with CN or no country falls through.
    if (language == "zh" && (country == "TW" || country == "HK" || country == "MO")) return ChineseTraditional;
    for (const auto& [code, named] : kLanguageCodes) {
        if (code == language) return named;
    }
    return Unknown;
}

std::filesystem::path UserDataFolder() {
    if (const auto data = FolderInEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "shardvane";
    if (const auto home = FolderInEnvironment("HOME"); !home.empty()) return home / ".local/share/shardvane";
    throw std::runtime_error("there is no home folder to save the game in; name a folder with --data");
}

} // namespace Platform
