#pragma once

#include "framework/utilities/string_helpers.h"

namespace Extensions::Ostrovane::Utilities {

class EnumParser {
public:
    /// The value of that name or decimal number; the zero value for any other text.
    template <class Enum>
    static Enum Try(std::string_view value) {
        if (const auto named = ValueNamed<Enum>(value)) return *named;
        return static_cast<Enum>(StringHelpers::ParseNumber<std::underlying_type_t<Enum>>(value).value_or(0));
    }
};

} // namespace Extensions::Ostrovane::Utilities
