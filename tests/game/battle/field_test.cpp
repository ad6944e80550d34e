/*
 * Checks the things that move about the field: crystals brought into view by a guide, gems and the
 * amounts they leave in the air, and the cursor for crystals out of sight. Gems are placed without
 * gravity, so their position changes only if the code under test moves them. A gem's pay goes to
 * the player's coins and to the battle's own tally, and the text shown for it is found among the
 * roots of the world.
 */
#include "battle_fixture.h"
#include "engine/core/world.h"
#include "game/battle/field/coin.h"
#include "game/battle/field/coins_text_effect.h"
#include "game/battle/field/cursor.h"
#include "game/data/crystal_resources_data_manager.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/ship_properties.h"

namespace {

using namespace Shardvane;

using Field = Testing::BattleTest;
using Scenes::GameScene::Coins::CoinsTextEffect;

/// A gem held still in the air, away from the ship.
Coin& PlaceGem() {
    Coin& gem =
        Engine::Instantiate(DataResources::CrystalResourcesDataManager::CoinsData().Almaz, Engine::Vec3(2, 3, 0))
            .Require<Coin>();
    gem.rb->SetGravityScale(0);
    return gem;
}

std::vector<CoinsTextEffect*> ShownTexts() {
    std::vector<CoinsTextEffect*> shown;
    for (Engine::Object* root : Engine::World::Get().Roots()) {
        // An inactive text is not on the screen, so it is left out.
        if (auto* text = root->Get<CoinsTextEffect>(); text && root->IsActive()) shown.push_back(text);
    }
    return shown;
}

TEST_F(Field, AGuideBringsTheCrystalsAboveTheScreenIntoViewUntilItCloses) {
    StartBattle();
    // One crystal starts above the screen and one within it. The first has to come down without
    // moving sideways, and the second must not move at all.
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
    // Read straight after the guide closes and before another frame, so that the exact comparison
    // later catches the smallest further movement.
    const float stopped = above.Owner().Position().y;
    EXPECT_LT(stopped, 5.5f);
    game->RunFrames(30);
    EXPECT_EQ(above.Owner().Position().y, stopped);
}

TEST_F(Field, AGemPaysThreeTimesTheCoinsValueOnceAndSaysSoInTheAir) {
    StartBattle();
    // A coin is worth 4 here, so the gem pays 3 * 4 = 12. The second Earn adds nothing, or the
    // balance would rise by 24.
    ShipProperties::Instance().Coins = 4;
    const std::uint64_t before = GameProperties::Instance().Coins();
    Coin& gem = PlaceGem();
    game->RunFrames();

    gem.Earn();
    gem.Earn(); // touching the ship twice in one step
    EXPECT_EQ(GameProperties::Instance().Coins(), before + 12);
    EXPECT_EQ(BattleProperties::EarnedCoins(), 12u);
    const std::vector<CoinsTextEffect*> texts = ShownTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->text->text, "+12");

    CoinsTextEffect& text = *texts.front();
    text.Stop();
    const Engine::Vec3 held = text.Owner().Position();
    const float size = text.FontSize();
    game->RunFrames(20);
    EXPECT_EQ(text.Owner().Position(), held) << "a paused text neither rises";
    EXPECT_EQ(text.FontSize(), size) << "nor grows";
    text.Continue();
    game->RunFrames(2);
    EXPECT_GT(text.Owner().Position().y, held.y);
}

TEST_F(Field, TheAmountsOfCoinsEarnedTogetherStandInAColumnWhereTheCoinsWere) {
    constexpr std::size_t kCoins = 4;
    StartBattle();
    std::vector<Coin*> gems;
    gems.reserve(kCoins);
    for (std::size_t index = 0; index < kCoins; ++index) gems.push_back(&PlaceGem());
    game->RunFrames();
    std::vector<Engine::Vec2> places;
    places.reserve(kCoins);
    for (Coin* gem : gems) {
        // The place is noted before the gem is earned, while the gem is sure to be there.
        places.push_back(gem->Owner().Point());
        gem->Earn();
    }

    std::vector<float> heights;
    heights.reserve(kCoins);
    for (const CoinsTextEffect* text : ShownTexts()) {
        EXPECT_THAT(places, testing::Contains(text->Owner().Point())) << "each is put where its coin was";
        // The text's owner stands where the coin was, and the column is made by moving the label
        // inside it, so the height is read from the label.
        heights.push_back(text->text->Owner().Point().y);
    }
    ASSERT_EQ(heights.size(), kCoins);
    // The texts come in the order of the world's roots, so they are sorted before neighbours are
    // compared.
    std::ranges::sort(heights);
    for (std::size_t index = 1; index < heights.size(); ++index) {
        EXPECT_GE(heights[index] - heights[index - 1], 0.25f) << "a line apart";
    }
}

TEST_F(Field, AnUncollectedCoinBlinksTenTimesAndVanishesAndAPauseWhileItBlinksDoesNotCount) {
    // 3.5 s are 210 frames, and ten blinks of about 0.146 s are 87.5 more, which rounds up to 298.
    constexpr int kFramesOfLife = 298; // 3.5 s, and ten blinks of 3.5 / 24 s
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused for a second" : "never paused");
        if (!paused) StartBattle();
        // The handle turns false when the coin is gone, which is what ends the loop. The limit of
        // twice the expected life stops it if the coin never vanishes.
        const Engine::Handle<Coin> gem = PlaceGem();
        int frames = 0;
        while (gem && frames < 2 * kFramesOfLife) {
            // Frame 240 lies between 210 and 298, so the coin is blinking when it is paused. Sixty
            // frames later it goes on, and the whole life becomes 358 frames.
            if (paused && frames == 4 * 60) gem->Stop();
            if (paused && frames == 5 * 60) gem->Continue();
            game->RunFrames();
            ++frames;
        }
        EXPECT_NEAR(frames, kFramesOfLife + (paused ? 60 : 0), 3);
    }
}

TEST_F(Field, ACursorMarksACrystalOnlyWhileTheCrystalIsAboveTheScreen) {
    StartBattle();
    Engine::Object& crystal = Engine::Object::Create("Crystal");
    Cursor& cursor = Cursor::Create();
    cursor.SetTarget(crystal);
    for (const auto& [height, shown] : {std::pair(5.0f, false), std::pair(5.2f, true), std::pair(7.0f, true)}) {
        SCOPED_TRACE(height);
        crystal.MoveTo({1.5f, height});
        game->RunFrames();
        EXPECT_EQ(cursor.sr->IsEnabled(), shown);
        // The cursor keeps to its own height and follows the crystal's x, even while it is hidden.
        EXPECT_EQ(cursor.Owner().Point(), Engine::Vec2(1.5f, Cursor::POS_Y));
    }
}

} // namespace
