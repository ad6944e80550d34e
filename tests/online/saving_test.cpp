/*
 * Checks when the storage manager writes the records to disk: in the frame after a request, or at
 * once when the application is suspending. Both tests change the level in memory and then look for
 * it in the records on disk.
 */
#include "online/storage_manager.h"

#include "engine/core/application.h"
#include "engine/core/stage.h"
#include "framework/data/with_properties.h"
#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;

struct Saving : Testing::FrameworkTest {
    Saving() {
        // One obstacle loads another scene, and the manager has to outlive it to meet the request.
        Make<StorageManager>().Owner().KeepAcrossScenes();
        WithProperties::Initialize<>();
        Cloud::Storage().Load();
    }

    bool IsOnDisk(int level) const {
        return RecordsOnDisk().find(fmt::format(R"("{}","name":"GAME_LEVEL")", level)) != std::string::npos;
    }
};

TEST_F(Saving, ARequestIsMetByTheNextFrameWhateverHappensToTimeOrTheScene) {
    Stage::AddScene("Other", [](Scene&) {});
    const std::function<void()> obstacles[] = {[] {}, [] { Stage::Load("Other"); }, [] { Time::SetScale(0); },
                                               [] { Application::Hold(true); }};
    // The obstacles pile up, as none is undone. The levels run from 3 to 6, so a record written in
    // an earlier pass cannot satisfy the check.
    for (int level = 2; const auto& obstacle : obstacles) {
        StorageManager::RequestSave();
        // The level changes after the request and must still be saved, so the values are read when
        // the write happens.
        WithProperties::Common().Level = ++level;
        obstacle();
        EXPECT_FALSE(IsOnDisk(level));
        RunFrames();
        EXPECT_TRUE(IsOnDisk(level)) << level;
    }
}

TEST_F(Saving, WithoutARequestOnlySuspendingSaves) {
    WithProperties::Common().Level = 7;
    RunSeconds(1);
    EXPECT_FALSE(IsOnDisk(7));
    Application::Suspending().Emit();
    EXPECT_TRUE(IsOnDisk(7));
}

} // namespace
