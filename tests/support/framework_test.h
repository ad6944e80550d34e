#pragma once

#include "framework/common/event_manager.h"
#include "support/platform_test.h"

#include <initializer_list>
#include <optional>

namespace Testing {

/// Writes down the events that are emitted while it exists.
class EventRecorder : public Engine::Tracked {
public:
    EventRecorder();

    /// Their names since the last call.
    std::vector<std::string> Take() { return std::exchange(_names, {}); }

private:
    std::vector<std::string> _names;
};

/// The headless platform with the bus, and with the encrypted preferences open. Nothing has been loaded.
class FrameworkTest : public PlatformTest {
protected:
    FrameworkTest();

    /// A component on a new object of its own.
    template <class T, class... Arguments>
    static T& Make(Arguments&&... arguments) {
        return Engine::Object::Create("Test").Add<T>(std::forward<Arguments>(arguments)...);
    }

    /// Makes these text resources, by path, the only ones.
    void ShipOnly(std::initializer_list<std::pair<std::string, std::string>> texts);
    /// The record list that a start at this moment would find on the disk.
    std::string RecordsOnDisk() const;

    EventRecorder events;

private:
    std::optional<Playtest::TemporaryFolder> _assets;
};

} // namespace Testing
