#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A file that survives a crash at any moment and keeps its previous contents as the last good copy.
class DurableFile {
public:
    /// A longer file is not one that the game wrote, and is rejected unread rather than taken into memory.
    static constexpr std::uintmax_t kMaxBytes = 16 << 20;

    explicit DurableFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// The newest contents that have not been rejected; nothing when there are none.
    std::optional<std::string> Read();

    /// Gives up on what `Read` returned or `Write` wrote last. That file is set aside under a name of its own, and the
    /// next `Read` falls back on the last good copy.
    void Reject(std::string_view reason);

    /// A failure is logged and leaves the file as it was.
    bool Write(std::string_view contents);
    /// As `Write`, and the last good copy is written over with the same contents, for contents that replace something
    /// no copy may keep. True once the file itself holds them; a failure on an older copy is logged.
    bool WriteOverEveryCopy(std::string_view contents);

private:
    /// The file itself, then the last good copy.
    static constexpr int kGenerations = 2;

    std::filesystem::path PathOf(int generation) const;
    /// False while a rejected file is still where a write would replace it.
    bool SetRejectedAside();

    std::filesystem::path _path;
    int _generation = 0; // the newer ones are missing or rejected
    std::array<bool, kGenerations> _rejected{};
};

} // namespace Platform
