#pragma once

#include <filesystem>
#include <string_view>

namespace Playtest {

/// An empty folder of its own in the system's temporary folder, for a saved game or other scratch files, which goes
/// with it. Its name starts with shardvane- and `user`, so that one left behind by a crash tells whose it was.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view user = "test");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Playtest
