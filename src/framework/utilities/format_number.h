#pragma once

#include "framework/framework.h"

#include <cstdint>
#include <string>

namespace Extensions::Ostrovane::Utilities {

/// The compact form of every coin, price and hit-point display: 999, 1.5K, 1.23M, 1.235B.
class FormatNumber {
public:
    static std::string ToKMB(std::uint64_t num);
    static std::string ToKMB(std::int64_t num);
    static std::string ToKMB(unsigned num) { return ToKMB(std::uint64_t{num}); }
    static std::string ToKMB(int num) { return ToKMB(std::int64_t{num}); }
    static std::string ToKMB(double num);
};

} // namespace Extensions::Ostrovane::Utilities
