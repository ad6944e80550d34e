#pragma once

#include "engine/services/device.h"
#include "framework/framework.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Extensions::Ostrovane::Localization {

/// A localised text, which may hold the placeholders {0}, {1} and so on.
class StringFormat {
public:
    explicit StringFormat(std::string value = {});

    /// A placeholder that is malformed or has no argument is logged and gives "bad.format".
    template <class... Arguments>
    std::string Format(const Arguments&... arguments) const {
        return Fill(fmt::make_format_args(arguments...));
    }

    const std::string& ToString() const { return _value; }
    operator const std::string&() const { return _value; }
    operator std::string_view() const { return _value; }

private:
    std::string Fill(fmt::format_args arguments) const;

    std::string _value;
    /// A placeholder asks for a width or precision too large to lay out, so it is never filled.
    bool _vast;
};

/// The game's texts in every language, read on first use from the files that "Translations/list" names.
class Strings {
public:
    static constexpr SystemLanguage DEFAULT_LANG = SystemLanguage::English;

    /// The text in the player's language, else in English, else a marker. It lasts for the run.
    static const StringFormat& T(std::string_view key);
    /// The resource path of a picture's localised version.
    static std::string R(std::string_view key);

    /// For building keys from enumeration values.
    template <class Enum>
    static std::string TypeName(Enum value) {
        return std::string(NameOf(value));
    }

    /// While it is `Unknown`, the device's language is used.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);

private:
    static SystemLanguage Lang();
};

} // namespace Extensions::Ostrovane::Localization
