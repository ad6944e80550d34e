/*
 * Reads the game's texts once per run and answers look-ups in them. The first call that needs
 * `Translations` builds it from the files named in a list, each line giving a language, a key and
 * a value, and nothing changes the table afterwards. `Strings` picks the language, then falls back
 * to English and at last to a marker. Each text is checked for over-wide placeholders when it is
 * made, and `Fill` turns a bad one into a marker instead of an exception.
 */
#include "framework/localization/strings.h"

#include "engine/core/resources.h"
#include "framework/utilities/string_helpers.h"
#include "framework/utilities/string_map.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Extensions::Ostrovane::Localization {
namespace {

// Order counts: tripled quotes go before single ones are stripped from the ends, and blanks go
// last, so those just inside the quotes are lost too. The field `" Play "` gives `Play`.
std::string TrimValue(std::string_view field) {
    const std::string value = StringHelpers::Replace(StringHelpers::Replace(field, "\\n", "\n"), R"(""")", "");
    return std::string(StringHelpers::Trim(StringHelpers::Trim(value, "\"")));
}

class Translations {
public:
    Translations() {
        const auto list = Resources::LoadText("Translations/list");
        if (!list) return;
        Log::Info("[translation] begin we found `translation.txt` file, let's boot it");
        for (const std::string_view entry : StringHelpers::Lines(*list)) {
            Log::Info("[translation] begin processing {0}", entry);
            AddFile(StringHelpers::Trim(entry));
            Log::Info("[translation] done processing {0}", entry);
        }
        Log::Info("[translation] done we found `translation.txt` file, let's boot it");
    }

    // True once at least one line for the language has been accepted, since `AddLine` makes the
    // inner map only then.
    bool Has(SystemLanguage language) const { return _texts.contains(language); }

    const StringFormat* Find(SystemLanguage language, std::string_view key) const {
        if (!Has(language)) return nullptr;
        const auto& texts = _texts.at(language);
        const auto found = texts.find(key);
        return found != texts.end() ? &found->second : nullptr;
    }

private:
    void AddFile(std::string_view name) {
        const auto file = Resources::LoadText(fmt::format("Translations/langs/{}", name));
        if (!file) return;
        for (const std::string_view line : StringHelpers::Lines(*file)) {
            // The carriage return goes first, or it would stand behind a closing quote and keep
            // `TrimValue` from stripping that quote.
            if (!StringHelpers::Trim(line).empty()) AddLine(StringHelpers::Trim(line, "\r"));
        }
    }

    // Fields past the third are ignored, and a later line for the same language and key replaces
    // the earlier text.
    void AddLine(std::string_view line) {
        const auto fields = StringHelpers::Split(line, ';');
        if (fields.size() < 3) return Log::Error("[translation] skipped a line with too few fields: {}", line);

        const std::string_view languageName = StringHelpers::Trim(fields[0]);
        const std::string_view key = StringHelpers::Trim(fields[1]);
        std::string value = TrimValue(fields[2]);
        if (const auto language = ValueNamed<SystemLanguage>(languageName)) {
            Entry(_texts[*language], key) = StringFormat(std::move(value));
        } else {
            Log::Error("[translation] key: {0}, value: {1}, message: unknown language {2}", key, value, languageName);
        }
    }

    std::map<SystemLanguage, StringMap<StringFormat>> _texts;
};

struct Choice {
    SystemLanguage language = SystemLanguage::Unknown;
};

/// Whether a placeholder asks for a width or precision of thousands or more, or takes one from an argument, which may
/// be any number: no text of the game needs either, and a damaged translation must not fill the memory with blanks.
bool AsksForAVastText(std::string_view format) {
    constexpr std::size_t kMostDigits = 3;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '{') continue;
        if (format.substr(at, 2) == "{{") {
            ++at;
            continue;
        }
        const std::size_t end = format.find_first_of("{}", at + 1);
        if (end == std::string_view::npos) return false; // malformed, as the formatting will say
        if (format[end] == '{') return true;
        const std::string_view field = format.substr(at + 1, end - at - 1);
        // Without a colon there are no options, so `options` is the field's length and nothing is
        // scanned: the digits of an index never count.
        const std::size_t options = std::min(field.find(':'), field.size());
        std::size_t digits = 0;
        for (const char c : field.substr(options)) {
            // A run of digits ends at any other character: `{0:999.999}` passes, while `{0:1000}`
            // reaches four and is refused.
            digits = std::isdigit(static_cast<unsigned char>(c)) ? digits + 1 : 0;
            if (digits > kMostDigits) return true;
        }
        at = end;
    }
    return false;
}

const StringFormat kMissingKey("missing.key");
const StringFormat kMissingLanguage("missing.lang");

} // namespace

// `_value` is declared before `_vast`, so the scan reads the text after it has been moved in.
StringFormat::StringFormat(std::string value) : _value(std::move(value)), _vast(AsksForAVastText(_value)) {}

std::string StringFormat::Fill(fmt::format_args arguments) const {
    if (_vast) {
        Log::Error("[translation] bad placeholder in \"{}\": too wide", _value);
        return "bad.format";
    }
    try {
        return fmt::vformat(_value, arguments);
    } catch (const fmt::format_error& failure) {
        Log::Error("[translation] bad placeholder in \"{}\": {}", _value, failure.what());
        return "bad.format";
    }
}

const StringFormat& Strings::T(std::string_view key) {
    const Translations& translations = RunState<Translations>();
    const SystemLanguage language = Lang();
    // `Lang` has already fallen back to English, so this holds only when English has no texts
    // either.
    if (!translations.Has(language)) {
        Log::Error("[translation] missing lang: {0}", NameOf(language));
        return kMissingLanguage;
    }
    if (const StringFormat* text = translations.Find(language, key)) return *text;

    Log::Error("[translation] lang: {0}, missing key: {1}", NameOf(language), key);
    // When the language is English already, this look-up fails again and the marker is returned.
    const StringFormat* english = translations.Find(DEFAULT_LANG, key);
    return english ? *english : kMissingKey;
}

std::string Strings::R(std::string_view key) {
    // Keeps what follows the last slash or backslash: `a/b/play` gives `play`. With neither, `npos
    // + 1` wraps to 0 and the whole key stays.
    return fmt::format("Translations/resources/{0}/{1}", NameOf(Lang()), key.substr(key.find_last_of("/\\") + 1));
}

SystemLanguage Strings::Language() { return RunState<Choice>().language; }

void Strings::SetLanguage(SystemLanguage language) { RunState<Choice>().language = language; }

SystemLanguage Strings::Lang() {
    const SystemLanguage wanted = Language() == SystemLanguage::Unknown ? Device::Get().Language() : Language();
    return RunState<Translations>().Has(wanted) ? wanted : DEFAULT_LANG;
}

} // namespace Extensions::Ostrovane::Localization
