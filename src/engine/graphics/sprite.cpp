/*
 * Turns a path into a light handle on one shared record of a picture's file, size and index, kept
 * in a map in the run's state. Loading reads just the header of the file; decoding is left to
 * `Textures`, or begun early by `Prepare`, whose future waits in the record until it is taken or
 * unloaded.
 */
#include "engine/graphics/sprite.h"

#include "engine/core/resources.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/textures.h"

#include <array>
#include <fstream>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

/// The size that a PNG file states in its header; zero for anything else.
Vec2 ReadPngSize(const std::filesystem::path& file) {
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;
    std::array<char, kHeightAt + 4> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return {};
    if (std::string_view(&header[1], 3) != "PNG") return {};

    const auto bigEndian = [&header](std::size_t at) {
        std::uint32_t number = 0;
        // The cast matters where `char` is signed: 0x80 would otherwise widen to 0xFFFFFF80 and
        // overwrite the higher bytes. The bytes 00 00 04 00 give 1024.
        for (std::size_t byte = at; byte < at + 4; ++byte)
            number = number << 8 | static_cast<std::uint8_t>(header[byte]);
        return static_cast<float>(number);
    };
    return {bigEndian(kWidthAt), bigEndian(kHeightAt)};
}

} // namespace

Sprite Sprite::Load(std::string_view path) {
    auto& sources = RunState<std::map<std::string, Source, std::less<>>>();
    auto known = sources.find(path);
    if (known == sources.end()) {
        const auto file = Resources::FindFile(path, ".png");
        const Vec2 size = file ? ReadPngSize(*file) : Vec2{};
        if (size.x == 0 || size.y == 0) return {};
        // The size is read before the insertion, so the first picture gets index 0. Map nodes stay
        // put, so `_source` outlives later insertions.
        known = sources.emplace(path, Source{*file, size, sources.size()}).first;
    }
    Sprite sprite;
    sprite._source = &known->second;
    return sprite;
}

Sprite Sprite::Require(std::string_view path) {
    const Sprite sprite = Load(path);
    if (!sprite) throw std::runtime_error(fmt::format("the picture \"{}\" is missing", path));
    return sprite;
}

void Sprite::Unload() const {
    if (!_source) return;
    _source->prepared.reset();
    Textures::Unload(*this);
}

void Sprite::Prepare() const {
    if (!_source || _source->prepared || Textures::IsDecoded(*this)) return;
    // The lambda copies the path, so the thread never touches the shared record.
    _source->prepared = std::make_shared<std::future<PreparedPicture>>(
        std::async(std::launch::async, [file = _source->file] { return Textures::Prepare(file); }));
}

} // namespace Engine
