#pragma once

#include "engine/core/object.h"

#include <any>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What the game ships, by resource path: files in the assets folder, and the data assets and object templates that
/// the content files here. The paths of the latter ignore letter case.
class Resources {
public:
    static void SetFolder(std::filesystem::path folder);

    /// The file `path` + `extension`; nothing when there is none, or when the path would leave the assets folder.
    static std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);
    /// The text resource `path` (the file `path`.txt).
    static std::optional<std::string> LoadText(std::string_view path);

    /// Files a data asset, replacing any under that path. `build` runs when it is first loaded.
    template <class Build>
    static void Add(std::string_view path, Build build) {
        AddAny(path, [build = std::move(build)] { return std::any(build()); });
    }

    /// The data asset, which lives as long as the run; null when the path holds no `T`.
    template <class T>
    static T* Load(std::string_view path) {
        return std::any_cast<T>(FindAny(path));
    }

private:
    static void AddAny(std::string_view path, std::function<std::any()> build);
    static std::any* FindAny(std::string_view path);
};

/// A recipe for an object: a function that furnishes an empty one. None of the object's callbacks run before the
/// function has returned, so the order in which it sets fields does not matter. Cheap to copy.
class Template {
public:
    using Build = std::function<void(Object&)>;

    Template() = default;

    static Template Add(std::string_view path, Build build);
    /// Empty when there is none.
    static Template Load(std::string_view path);
    /// Throws when there is none.
    static Template Require(std::string_view path);

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const Template&) const = default;

    /// The last part of its path, which is also the name of the objects made from it.
    const std::string& Name() const { return Get().name; }
    void Furnish(Object& object) const { Get().build(object); }

private:
    struct Recipe {
        std::string name;
        Build build;
    };

    const Recipe& Get() const;

    const Recipe* _recipe = nullptr;
};

/// A new root, placed as the template places it.
Object& Instantiate(Template source);
/// The same, left inactive: no callback has run.
Object& InstantiateInactive(Template source);
/// A new child, placed within its parent as the template places it.
Object& Instantiate(Template source, Object& parent);
/// A new object at a position in the world.
Object& Instantiate(Template source, Vec3 position, Object* parent = nullptr);
/// A copy of a prepared object, as active or inactive as that is. References among its parts lead to the copies.
Object& Instantiate(const Object& prepared, Vec3 position, Object* parent = nullptr);

} // namespace Engine
