/*
 * Makes a uniquely named folder and removes it, with all that it holds, when the object dies.
 */
#include "playtest/temporary_folder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Playtest {

TemporaryFolder::TemporaryFolder(std::string_view user) {
    std::string pattern = std::filesystem::temp_directory_path() / fmt::format("shardvane-{}-XXXXXX", user);
    // mkdtemp overwrites the X's in place, so the path is known only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Playtest
