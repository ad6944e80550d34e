/*
 * Finds asset files below one folder, keeps a run-wide table of assets that are built on first
 * load, and turns templates into objects. A template's recipe is itself an entry in that table, so
 * it is filed and found like a data asset. Each way of making an object wakes it last, once its
 * parts, parent and position are in place.
 */
#include "engine/core/resources.h"

#include "engine/core/world.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace Engine {
namespace {

struct Library {
    struct Entry {
        std::function<std::any()> build;
        std::any asset;
    };

    std::filesystem::path folder;
    std::unordered_map<std::string, Entry> entries;
};

std::string KeyOf(std::string_view path) {
    std::string key(path);
    // tolower needs a value that fits an unsigned char, so a plain char below zero must not reach
    // it.
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

Object& BuildDormant(Template source, Object* parent) {
    Object& object = World::Get().CreateDormant(source.Name(), parent);
    source.Furnish(object);
    return object;
}

Object& Woken(Object& object) {
    World::Wake(object);
    return object;
}

Object& WokenAt(Object& object, Vec3 position) {
    object.SetPosition(position);
    return Woken(object);
}

} // namespace

void Resources::SetFolder(std::filesystem::path folder) { RunState<Library>().folder = std::move(folder); }

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path, std::string_view extension) {
    const std::filesystem::path relative = std::string(path).append(extension);
    // Path elements are compared whole: "maps/../other" is refused, while a file called "a..b"
    // passes. An absolute path would replace the folder when joined to it.
    if (relative.is_absolute() || std::ranges::count(relative, "..") > 0) return std::nullopt;
    std::filesystem::path file = RunState<Library>().folder / relative;
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(file, unreadable)) return std::nullopt;
    return file;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = FindFile(path, ".txt");
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string, not nothing; binary mode keeps line ends as they are.
    text << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

void Resources::AddAny(std::string_view path, std::function<std::any()> build) {
    // An asset already built under this key is dropped along with its builder, so the next load
    // builds afresh.
    RunState<Library>().entries[KeyOf(path)] = {std::move(build), {}};
}

std::any* Resources::FindAny(std::string_view path) {
    auto& entries = RunState<Library>().entries;
    const auto found = entries.find(KeyOf(path));
    if (found == entries.end()) return nullptr;
    // Entries of an unordered_map stay in place when others are added, so this reference outlasts
    // a builder that files more assets. If the builder throws, the asset stays empty and the next
    // load runs it again.
    Library::Entry& entry = found->second;
    if (!entry.asset.has_value()) entry.asset = entry.build();
    return &entry.asset;
}

Template Template::Add(std::string_view path, Build build) {
    // Without a slash, rfind gives npos, which plus one is 0, so the whole path becomes the name;
    // "props/crate" gives "crate".
    const Recipe recipe{std::string(path.substr(path.rfind('/') + 1)), std::move(build)};
    Resources::Add(path, [recipe] { return recipe; });
    return Load(path);
}

Template Template::Load(std::string_view path) {
    Template loaded;
    // Points into the table's entry; null, and so an empty template, when the path is unknown or
    // holds another type.
    loaded._recipe = Resources::Load<Recipe>(path);
    return loaded;
}

Template Template::Require(std::string_view path) {
    const Template loaded = Load(path);
    if (!loaded) throw std::runtime_error(fmt::format("missing object template: {}", path));
    return loaded;
}

const Template::Recipe& Template::Get() const {
    if (!_recipe) throw std::logic_error("an object template was used that is missing");
    return *_recipe;
}

Object& Instantiate(Template source) { return Woken(BuildDormant(source, nullptr)); }

Object& InstantiateInactive(Template source) {
    Object& object = BuildDormant(source, nullptr);
    object.SetActive(false);
    return Woken(object);
}

Object& Instantiate(Template source, Object& parent) { return Woken(BuildDormant(source, &parent)); }

Object& Instantiate(Template source, Vec3 position, Object* parent) {
    return WokenAt(BuildDormant(source, parent), position);
}

Object& Instantiate(const Object& prepared, Vec3 position, Object* parent) {
    return WokenAt(World::Get().CopyDormant(prepared, parent), position);
}

} // namespace Engine
