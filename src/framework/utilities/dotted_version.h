#pragma once

#include "framework/framework.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Extensions::Ostrovane::Utilities {

/// A version number of two to four parts, such as 1.2.0. A part that is left out compares as zero.
class DottedVersion {
public:
    static std::optional<DottedVersion> TryParse(std::string_view text);
    /// Throws for a text that is no version number.
    static DottedVersion Parse(std::string_view text);
    /// That of the running application.
    static DottedVersion Running();

    /// Without white space or leading zeros.
    std::string ToString() const;

    std::strong_ordering operator<=>(const DottedVersion& other) const;

private:
    std::vector<int> _parts;
};

} // namespace Extensions::Ostrovane::Utilities
