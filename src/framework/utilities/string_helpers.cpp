/*
 * Cuts, trims, splits, replaces and compares text byte by byte. `Trim`, `Split` and `Lines` return
 * views into the caller's text, which must outlive them, while `Truncate` and `Replace` return
 * strings of their own.
 */
#include "framework/utilities/string_helpers.h"

#include <algorithm>
#include <cctype>

namespace Extensions::Ostrovane::Utilities {

std::string StringHelpers::Truncate(std::string_view line, int maxSize, std::string_view ending) {
    int units = 0;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const auto byte = static_cast<unsigned char>(line[index]);
        const bool continuesCharacter = (byte & 0xC0U) == 0x80U;
        if (continuesCharacter) continue;
        // A lead byte from 0xF0 starts a four-byte UTF-8 character, which takes a surrogate pair
        // in UTF-16.
        const bool needsTwoUnits = byte >= 0xF0U;
        units += needsTwoUnits ? 2 : 1;
        // The index is at the lead byte of the character that went over, so the cut falls before
        // it. The ending comes on top of the limit: "abcd" with 3 and "..." gives "abc...".
        if (units > maxSize) return std::string(line.substr(0, index)).append(ending);
    }
    return std::string(line);
}

std::string_view StringHelpers::Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> StringHelpers::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator, so even an empty text gives one piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> StringHelpers::Lines(std::string_view text) {
    if (text.empty()) return {};
    // Only one line feed goes, or `Split` would report an extra empty line after it.
    if (text.ends_with('\n')) text.remove_suffix(1);
    return Split(text, '\n');
}

std::string StringHelpers::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
        // The replacement goes straight to the result and is not searched again, so replacing "a"
        // with "aa" ends.
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

bool StringHelpers::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Taken as unsigned, because `std::tolower` is undefined for the negative values that a plain
    // `char` may hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace Extensions::Ostrovane::Utilities
