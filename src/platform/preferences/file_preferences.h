#pragma once

#include "engine/services/preferences.h"
#include "platform/preferences/cipher.h"
#include "platform/preferences/durable_file.h"

#include <map>
#include <variant>

namespace Platform {

/// The preferences as one file in the data folder. A file that is damaged, or that the password does not open, is set
/// aside, and the last good copy takes its place. A deleted plain entry is in neither once it has been saved.
class FilePreferences final : public Engine::Preferences {
public:
    static constexpr std::string_view kFileName = "preferences";

    explicit FilePreferences(const std::filesystem::path& dataFolder);

    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    void OpenEncrypted(std::string_view password, std::string_view salt) override;
    std::optional<std::string> GetEncrypted(std::string_view key) const override;
    void SetEncrypted(std::string_view key, std::string_view value) override;

    void Save() override;

private:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    /// The entries of one kind, and what has been done to them since they were last on the disk.
    struct Section {
        Entries saved;
        std::map<std::string, std::optional<Value>, std::less<>> changes; // nothing: deleted

        const Value* Find(std::string_view key) const;
        template <class T>
        std::optional<T> Get(std::string_view key) const;
        void Change(std::string_view key, std::optional<Value> value);
        Entries Merged() const;
    };

    static std::string Encode(const Entries& entries);
    /// Nothing unless every entry is of a kind that the file holds.
    static std::optional<Entries> Decode(std::string_view bytes);

    /// Takes the newest intact file, or starts empty.
    void Load();
    void RequireOpen() const;

    DurableFile _file;
    Section _plain;
    Section _encrypted;
    std::string _sealed; // the encrypted entries as they are in the file
    std::optional<Cipher> _cipher;
};

} // namespace Platform
