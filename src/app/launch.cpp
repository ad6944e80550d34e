#include "app/launch.h"

#include "app/loading_scene.h"
#include "content/content.h"
#include "content/scenes/splash_scene.h"
#include "content/screens/home.h"
#include "engine/runtime.h"
#include "framework/data/global_properties.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_manager.h"
#include "platform/stand_ins/texts.h"

#include <fmt/ranges.h>

#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace Shardvane::App {

using namespace Extensions::Ostrovane;

namespace {

std::filesystem::path RequireAsset(const std::string& name) {
    std::filesystem::path file = InstalledAssets() / name;
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("missing asset: " + file.string());
    return file;
}

/// Every error line, for a message that tells what was wrong with each copy of the configuration.
struct ErrorLines : Tracked {
    ErrorLines() {
        Log::MessageReceived().Connect(*this, [this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) lines.emplace_back(line);
        });
    }

    std::vector<std::string> lines;
};

void RequireConfiguration() {
    const Runtime trial({.assets = InstalledAssets()});
    const ErrorLines reasons;
    try {
        GlobalProperties::Load();
    } catch (const std::exception&) {
        throw std::runtime_error(fmt::format("cannot read the configuration: {}", fmt::join(reasons.lines, "; ")));
    }
}

/// The files below the data folder, by their names relative to it. One walk through its folders finds them far sooner
/// than asking after each of several hundred files in turn, at a moment when the player waits for the window.
std::set<std::string, std::less<>> FilesIn(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::set<std::string, std::less<>> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        if (std::error_code typeError; entry->is_regular_file(typeError))
            files.insert(entry->path().lexically_relative(folder).generic_string());
    }
    return files;
}

} // namespace

std::filesystem::path InstalledAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/shardvane";
}

void CheckInstallation() {
    std::ifstream contents(RequireAsset("contents.txt"));
    const auto found = FilesIn(InstalledAssets());
    // A name that the walk did not find is looked up on its own, as it may be spelled another way or lie beyond a link.
    for (std::string name; std::getline(contents, name);) {
        if (!found.contains(name)) RequireAsset(name);
    }
    RequireConfiguration();
}

void Launch() {
    Platform::SetTranslator([](std::string_view key) { return Strings::T(key).ToString(); });
    Content::Register();
    Stage::AddScene(GameSceneManager::START_SCENE, [](Scene& scene) {
        scene.Add("LoadingScene").Add<LoadingScene>().initSceneName = GameSceneManager::GAME_SCENE;
        Content::AddHome(scene, Content::BuildSplashScene(scene));
    });
    Stage::Load(GameSceneManager::START_SCENE);
}

} // namespace Shardvane::App
