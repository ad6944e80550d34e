#pragma once

#include "framework/framework.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Extensions::Ostrovane::Utilities {

class StringHelpers {
public:
    static constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

    /// A line of more than `maxSize` 16-bit units is cut there, never within a character, and given the ending.
    static std::string Truncate(std::string_view line, int maxSize, std::string_view ending);

    static std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
    /// Keeps the empty pieces.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    /// Each line ends at a line feed, which the last may lack: "a\n\nb\n" holds three lines, the second empty.
    static std::vector<std::string_view> Lines(std::string_view text);
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);

    /// A decimal number within the type's range, in any culture with a point; a sign and white space may surround it.
    template <class Number>
    static std::optional<Number> ParseNumber(std::string_view text) {
        text = Trim(text);
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        Number number{};
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (error != std::errc() || stop != end) return std::nullopt;
        return number;
    }
};

} // namespace Extensions::Ostrovane::Utilities
