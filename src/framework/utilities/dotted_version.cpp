/*
 * Reads version texts into lists of numbers and orders them part by part. Parsing is strict, so a
 * comparison only ever meets lists of two to four parts, none of them negative.
 */
#include "framework/utilities/dotted_version.h"

#include "engine/core/application.h"
#include "framework/utilities/string_helpers.h"

#include <fmt/format.h>

namespace Extensions::Ostrovane::Utilities {
namespace {
constexpr std::size_t kFewestParts = 2;
constexpr std::size_t kMostParts = 4;
} // namespace

std::optional<DottedVersion> DottedVersion::TryParse(std::string_view text) {
    DottedVersion version;
    // `Split` keeps empty pieces, and an empty piece is no number, so "1..2" and "1.2." are both
    // refused.
    for (const std::string_view piece : StringHelpers::Split(text, '.')) {
        const auto part = StringHelpers::ParseNumber<int>(piece);
        if (!part || *part < 0) return std::nullopt;
        version._parts.push_back(*part);
    }
    if (version._parts.size() < kFewestParts || version._parts.size() > kMostParts) return std::nullopt;
    return version;
}

DottedVersion DottedVersion::Parse(std::string_view text) {
    const auto version = TryParse(text);
    if (!version) throw std::invalid_argument(fmt::format("not a version number: {}", text));
    return *version;
}

DottedVersion DottedVersion::Running() { return Parse(Application::Version()); }

std::string DottedVersion::ToString() const { return fmt::format("{}", fmt::join(_parts, ".")); }

std::strong_ordering DottedVersion::operator<=>(const DottedVersion& other) const {
    const auto padded = [](std::vector<int> parts) {
        parts.resize(kMostParts);
        return parts;
    };
    return padded(_parts) <=> padded(other._parts);
}

} // namespace Extensions::Ostrovane::Utilities
