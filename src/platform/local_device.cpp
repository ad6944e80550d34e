/*
 * Keeps an identifier in the data folder from one start to the next, provides a cache folder
 * beside it, and records links and vibrations in the journal instead of carrying them out.
 */
#include "platform/local_device.h"

#include "platform/journal.h"

#include <fstream>
#include <random>

namespace Platform {
namespace {

constexpr std::size_t kIdentifierLength = 32;

/// Made up at the first start, so that it tells nothing about the machine or its owner.
std::string KeptIdentifier(const std::filesystem::path& file) {
    std::string identifier;
    std::ifstream(file) >> identifier;
    // A missing file leaves the string empty and fails here as a damaged one does; both get a new
    // identifier.
    if (identifier.size() == kIdentifierLength &&
        identifier.find_first_not_of("0123456789abcdef") == std::string::npos) {
        return identifier;
    }

    std::random_device entropy;
    // Four 32-bit values, padded to eight digits each, give exactly the 32 lowercase digits that
    // the check above accepts.
    identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // The endl flushes, so a failed write shows in the stream's state. The identifier then serves
    // this run only.
    if (!(std::ofstream(file) << identifier << std::endl)) Log::Warning("cannot write {}", file.string());
    return identifier;
}

} // namespace

// _data must stay declared before _identifier, whose file is looked up in it.
LocalDevice::LocalDevice(std::filesystem::path data, SystemLanguage language)
    : _data(std::move(data)), _identifier(KeptIdentifier(_data / "device-id")), _language(language) {}

std::filesystem::path LocalDevice::TemporaryCachePath() const {
    std::filesystem::path folder = _data / "cache";
    // A failure to create the folder is not reported here; the path is returned all the same, and
    // writing to it will fail.
    std::error_code leftToTheWriter;
    std::filesystem::create_directories(folder, leftToTheWriter);
    return folder;
}

void LocalDevice::OpenUrl(std::string_view url) { Journal::Get().urls.Add(url); }

void LocalDevice::Vibrate(std::chrono::milliseconds duration) { Journal::Get().vibrations.Add(duration); }

} // namespace Platform
