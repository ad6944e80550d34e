#include "app/launch.h"

#include <fstream>

namespace Shardvane::App {

std::filesystem::path InstalledAssets() {
    std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/shardvane";
    const auto require = [&folder](const std::string& name) {
        std::filesystem::path file = folder / name;
        if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("missing asset: " + file.string());
        return file;
    };

    std::ifstream contents(require("contents.txt"));
    for (std::string name; std::getline(contents, name);) require(name);
    return folder;
}

void Launch() {}

} // namespace Shardvane::App
