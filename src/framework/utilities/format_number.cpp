/*
 * Shortens numbers by picking the largest unit they reach and rounding to that unit's last
 * decimal. The integer and floating-point forms share `Scaled`, which works in whole numbers
 * throughout.
 */
#include "framework/utilities/format_number.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Extensions::Ostrovane::Utilities {
namespace {

struct Scale {
    std::uint64_t unit;
    std::uint64_t lastDigit; // what the last decimal shown is worth
    char letter;
};

// Largest first, because the callers take the first unit that fits.
constexpr std::array kScales{Scale{1'000'000'000, 1'000'000, 'B'}, Scale{1'000'000, 10'000, 'M'},
                             Scale{1'000, 100, 'K'}};

std::string Scaled(std::uint64_t magnitude, const Scale& scale) {
    // Rounds half up by looking at the remainder, as adding half a digit to the magnitude first
    // could overflow.
    const std::uint64_t rounded = magnitude / scale.lastDigit + (magnitude % scale.lastDigit * 2 >= scale.lastDigit);
    std::uint64_t place = scale.unit / scale.lastDigit;
    std::string text = fmt::format_int(rounded / place).str();
    std::uint64_t decimals = rounded % place;
    if (decimals != 0) text += '.';
    // Writes digits until nothing is left, which drops trailing zeros but keeps inner ones:
    // 1,050,000 gives 105, then "1", ".", "0", "5" and "M", while 1,500,000 gives "1.5M".
    while (decimals != 0) {
        place /= 10;
        text += static_cast<char>('0' + decimals / place);
        decimals %= place;
    }
    text += scale.letter;
    return text;
}

} // namespace

std::string FormatNumber::ToKMB(std::uint64_t num) {
    for (const Scale& scale : kScales) {
        if (num >= scale.unit) return Scaled(num, scale);
    }
    return fmt::format_int(num).str();
}

std::string FormatNumber::ToKMB(std::int64_t num) {
    const auto bits = static_cast<std::uint64_t>(num);
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart.
    return num < 0 ? '-' + ToKMB(0 - bits) : ToKMB(bits);
}

std::string FormatNumber::ToKMB(double num) {
    // Just below 2^64, because converting a larger double to the integer type is undefined.
    constexpr double kLargestWhole = 1.8e19;
    if (num < 0) return '-' + ToKMB(-num);
    for (const Scale& scale : kScales) {
        // Fractions just under a unit belong to it: 999.5 is cut to 999, which `Scaled` rounds up
        // to "1K".
        if (num > static_cast<double>(scale.unit - 1)) {
            return Scaled(static_cast<std::uint64_t>(std::min(num, kLargestWhole)), scale);
        }
    }
    // Seven digits, so that a number that was a float shows as it was written.
    return fmt::format("{:.7g}", num);
}

} // namespace Extensions::Ostrovane::Utilities
