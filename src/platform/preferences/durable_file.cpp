/*
 * Replaces a file in steps, so that a crash leaves either the old or the new contents to be found.
 * `Write` fills and syncs a draft, renames the current file to ".bak" and then the draft into its
 * place. `Read` looks from the newest generation to the oldest and stays at the one it returned,
 * which is the one that `Reject` then gives up.
 */
#include "platform/preferences/durable_file.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Engine::Log;

class Descriptor {
public:
    // The mode counts only when the flags create the file. If opening fails, the constructor
    // throws and the destructor does not run, so no invalid number is closed.
    Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        if (_number < 0) Fail();
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(_number); }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // A write may take only part of the bytes: if 60 of 100 are taken, the loop goes on
            // with the other 40. An interrupted one is tried again.
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) Fail();
            if (written > 0) bytes.remove_prefix(written);
        }
    }

    void Sync() const {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (fsync(_number) != 0 && errno != EINVAL) Fail();
    }

private:
    [[noreturn]] static void Fail() { throw std::system_error(errno, std::generic_category()); }

    int _number;
};

// Does not follow links, so a link whose target is gone still counts as taken.
bool IsTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

std::optional<std::string> ReadWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), std::ssize(contents))) return std::nullopt;
    return contents;
}

} // namespace

std::optional<std::string> DurableFile::Read() {
    while (_generation < kGenerations) {
        const fs::path path = PathOf(_generation);
        if (!IsTaken(path)) {
            ++_generation;
        } else if (std::error_code error; fs::file_size(path, error) > kMaxBytes && !error) {
            // A failed `file_size` also returns a huge number, which is why the condition checks
            // the error too. Such a file goes on to `ReadWhole`. `Reject` moves `_generation` on,
            // so the loop ends.
            Reject("it is too large");
        } else if (auto contents = ReadWhole(path)) {
            return contents;
        } else {
            Reject("it cannot be read");
        }
    }
    return std::nullopt;
}

void DurableFile::Reject(std::string_view reason) {
    if (_generation == kGenerations) return;
    Log::Error("Setting {} aside: {}", PathOf(_generation).string(), reason);
    // The mark stays if the file cannot be moved now, and the next `Write` tries again before it
    // renames anything.
    _rejected[_generation++] = true;
    SetRejectedAside();
}

bool DurableFile::Write(std::string_view contents) {
    const fs::path draft = WithSuffix(_path, ".new");
    try {
        if (!SetRejectedAside()) throw std::runtime_error("a damaged file is in the way");
        // A bare file name has no parent path, so the path is made absolute first.
        const fs::path folder = fs::absolute(_path).parent_path();
        fs::create_directories(folder);

        const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(contents);
        // The contents must be on the disk before the renames, or a crash could leave the final
        // name on an incomplete file.
        file.Sync();
        // Between the two renames only the last good copy exists, and that is then the old state.
        if (IsTaken(_path)) fs::rename(_path, PathOf(1));
        // When the newest file was set aside, nothing stood at `_path` to be renamed, so ".bak"
        // keeps the last good copy.
        fs::rename(draft, _path);
        _generation = 0;
        // The renames are changes to the folder, which needs a sync of its own.
        Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Error("Cannot save {}: {}", _path.string(), failure.what());
        unlink(draft.c_str());
        return false;
    }
}

fs::path DurableFile::PathOf(int generation) const { return generation == 0 ? _path : WithSuffix(_path, ".bak"); }

bool DurableFile::SetRejectedAside() {
    for (int generation = 0; generation < kGenerations; ++generation) {
        if (!_rejected[generation]) continue;
        fs::path aside;
        for (int number = 1; aside.empty() || IsTaken(aside); ++number) {
            aside = WithSuffix(_path, fmt::format(".damaged-{}", number));
        }
        std::error_code error;
        fs::rename(PathOf(generation), aside, error);
        // An error does not matter when the file is already gone, since nothing is then in the
        // way.
        if (error && IsTaken(PathOf(generation))) return false;
        _rejected[generation] = false;
    }
    return true;
}

bool DurableFile::WriteOverEveryCopy(std::string_view contents) {
    if (!Write(contents)) return false;
    // The first write left the old contents in ".bak". This one moves the new file there and puts
    // an equal one in its place.
    for (int copy = 1; copy < kGenerations; ++copy) Write(contents);
    return true;
}

} // namespace Platform
