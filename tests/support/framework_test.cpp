/*
 * Gives tests an event bus, encrypted preferences that are already open and a resource folder
 * filled on demand. Saved records are read back through a second preferences object on the same
 * data folder, opened with the same password and salt.
 */
#include "support/framework_test.h"

#include "engine/core/resources.h"
#include "framework/data/cloud_storage.h"
#include "platform/preferences/file_preferences.h"

#include <fstream>

namespace Testing {

using namespace Extensions::Ostrovane;

namespace {
void Open(Preferences& preferences) { preferences.OpenEncrypted("password", "salt"); }
} // namespace

EventRecorder::EventRecorder() {
    EventManager::Emitted().Connect(*this, [this](std::string_view name) { _names.emplace_back(name); });
}

FrameworkTest::FrameworkTest() {
    Open(Preferences::Get());
    Make<EventManager>();
}

void FrameworkTest::ShipOnly(std::initializer_list<std::pair<std::string, std::string>> texts) {
    // emplace ends any earlier folder before it makes the new one, so texts do not add up over
    // several calls.
    Resources::SetFolder(_assets.emplace().Path());
    for (const auto& [path, text] : texts) {
        const std::filesystem::path file = _assets->Path() / (path + ".txt");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
}

std::string FrameworkTest::RecordsOnDisk() const {
    Platform::FilePreferences disk(data.Path());
    Open(disk);
    return disk.GetEncrypted(CloudStorage::STORAGE_KEY).value_or("");
}

} // namespace Testing
