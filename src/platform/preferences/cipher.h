#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Authenticated encryption under a key that is derived from a password.
class Cipher {
public:
    Cipher(std::string_view password, std::string_view salt);

    std::string Seal(std::string_view text) const;
    /// Nothing when the bytes were changed, or sealed under another key.
    std::optional<std::string> Open(std::string_view sealed) const;

private:
    std::array<unsigned char, 32> _key{};
};

/// Sixteen bytes that tell whether others have changed by accident.
std::string Checksum(std::string_view bytes);

} // namespace Platform
