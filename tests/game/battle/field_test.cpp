#include "battle_fixture.h"
#include "game/data/game_event_type.h"

namespace {

using namespace Shardvane;

using Field = Testing::BattleTest;

TEST_F(Field, AGuideBringsTheCrystalsAboveTheScreenIntoViewUntilItCloses) {
    StartBattle();
    const Testing::CrystalHits& above = Testing::PlaceCrystal({1, 5.5f});
    const Testing::CrystalHits& inView = Testing::PlaceCrystal({-1, 2});
    game->RunFrames();

    EventManager::EmitEvent(GameEventType::CRYSTAL_ON_SCREEN);
    ASSERT_TRUE(RunUntil([&] { return above.Owner().Position().y < 4.2f; }, 3));
    EXPECT_NEAR(above.Owner().Position().x, 1, 1e-4);
    EXPECT_NEAR(inView.Owner().Position().y, 2, 1e-4);

    above.Owner().MoveTo({1, 5.5f});
    EventManager::EmitEvent(GameEventType::CRYSTAL_ON_SCREEN);
    game->RunFrames(3);
    EventManager::EmitEvent(GameEventType::GUIDE_CLOSE);
    const float stopped = above.Owner().Position().y;
    EXPECT_LT(stopped, 5.5f);
    game->RunFrames(30);
    EXPECT_EQ(above.Owner().Position().y, stopped);
}

} // namespace
