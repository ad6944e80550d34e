#pragma once

#include "platform/headless/headless.h"
#include "playtest/temporary_folder.h"
#include "support/engine_test.h"

namespace Testing {

/// A base class, so that the folder is still there for the save that ends the run.
struct WithDataFolder {
    Playtest::TemporaryFolder data;
};

/// A running engine on the headless platform, with a data folder of its own and no scene. The calendar starts at noon
/// on 7 March 2024, in UTC.
class PlatformTest : protected WithDataFolder, public EngineTest {
protected:
    Platform::Headless platform{{{.data = data.Path()}}};
    Platform::Journal& journal = Platform::Journal::Get();
};

} // namespace Testing
