#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct Bitmap;
struct PreparedPicture;

/// Sprite pixels to one unit of the world, for a sprite at scale 1.
inline constexpr float kPixelsPerUnit = 192;

/// A picture in the assets folder, with its pivot at its centre. Cheap to copy and good for the whole run; the file is
/// decoded only when it is first drawn.
class Sprite {
public:
    Sprite() = default;

    /// The file `path`.png. Empty when there is none.
    static Sprite Load(std::string_view path);
    /// Throws when there is none.
    static Sprite Require(std::string_view path);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The last part of its path; "" for an empty sprite.
    std::string Name() const { return _source ? _source->file.stem().string() : std::string(); }
    /// In pixels; zero for an empty sprite.
    Vec2 Size() const { return _source ? _source->size : Vec2{}; }

    /// Gives back the memory of the picture, prepared or drawn, which is decoded again if it is ever drawn again.
    void Unload() const;
    /// Begins to decode the picture on another thread, for a large one that will soon be drawn for the first time,
    /// such as a scene's background: its first frame then takes what was decoded instead of waiting for it.
    void Prepare() const;

private:
    friend class Textures;

    struct Source {
        std::filesystem::path file;
        Vec2 size;
        /// Counts up from 0 in the order of loading.
        std::size_t index = 0;
        /// The picture being made ahead of its first drawing.
        mutable std::shared_ptr<std::future<PreparedPicture>> prepared;
    };

    const Source* _source = nullptr;
};

} // namespace Engine
