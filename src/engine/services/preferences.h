#pragma once

#include "engine/services/service.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What the game remembers between starts: plain entries, and encrypted ones that a password opens.
/// Changes stay in memory until `Save`, which takes both kinds to the disk together or not at all.
class Preferences : public Service<Preferences> {
public:
    /// An entry of another type reads as missing.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Comes before any use of the encrypted entries.
    virtual void OpenEncrypted(std::string_view password, std::string_view salt) = 0;
    virtual std::optional<std::string> GetEncrypted(std::string_view key) const = 0;
    virtual void SetEncrypted(std::string_view key, std::string_view value) = 0;

    /// A failure is logged and leaves the previous save as it was.
    virtual void Save() = 0;
};

} // namespace Engine
