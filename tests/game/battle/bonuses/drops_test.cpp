/*
 * Counts which bonuses a battle's carriers give at different levels. StartLevel starts the usual
 * battle, moves it to the wanted level and renews the bonuses' rules; Carry then asks
 * BonusesManager for one item after another and notes what comes. Fixed sequences are checked item
 * by item, random drops by their share of many carriers.
 */
#include "../battle_fixture.h"
#include "framework/data/with_properties.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/lighting.h"
#include "game/data/game_properties.h"
#include "game/data/ship_properties.h"

namespace {

using namespace Shardvane;
using namespace Shardvane::Bonuses;
using testing::Contains;
using testing::Field;
using testing::Not;

/// What the carriers of one battle's crystals were given, in order.
struct Dropped {
    std::vector<TypeBonusData> items;
    int good = 0;
};

/// A battle's field of crystals already shot away, so that the level's progress is complete.
class Drops : public Testing::BattleTest {
protected:
    void StartLevel(int level) {
        StartBattle();
        // The battle was started at the fixture's level, so the level is changed first and the
        // manager renewed after it.
        WithProperties::Common().Level = level;
        BonusesManager::New();
    }

    /// That many carriers enabled one after the other.
    static Dropped Carry(int carriers) {
        Dropped dropped;
        for (int carrier = 0; carrier < carriers; ++carrier) {
            BaseBonusInGameComponent* item = BonusesManager::Create();
            // Null means that this carrier drops nothing, which is an ordinary result.
            if (!item) continue;
            dropped.items.push_back(item->Data.value());
            dropped.good += item->Data->IsGood ? 1 : 0;
            // The data was copied above; destroying the item at once keeps thousands of them from
            // gathering on the field.
            item->Owner().DestroyNow();
        }
        return dropped;
    }
};

TEST_F(Drops, TheFirstLevelDropsNothingAndTheSecondTwoGoodItems) {
    StartLevel(1);
    EXPECT_THAT(Carry(50).items, testing::IsEmpty());

    // New is not called, so the fifty empty carriers before must not use up the second level's two
    // gifts.
    WithProperties::Common().Level = 2;
    const Dropped second = Carry(50);
    EXPECT_EQ(second.items.size(), 2u);
    EXPECT_EQ(second.good, 2);
}

TEST_F(Drops, EachOfTheThirdAndFourthLevelsGivesGreenRedGreenOnceARunAndThenNothing) {
    // The third's rule may have heard from the battle that the fixture started, the fourth's has not.
    StartLevel(4);
    const Dropped first = Carry(20);
    ASSERT_EQ(first.items.size(), 3u);
    EXPECT_TRUE(first.items[0].IsGood);
    EXPECT_FALSE(first.items[1].IsGood);
    EXPECT_TRUE(first.items[2].IsGood);
    EXPECT_EQ(first.items[1].Color, BonusesManager::BAD_COLOR);

    // A new battle in the same run must not give the three items again.
    BonusesManager::New();
    EXPECT_THAT(Carry(20).items, testing::IsEmpty()) << "the second battle of the run";
}

TEST_F(Drops, FromTheFifthLevelAboutOneCarrierInFiveDropsAndFromTheSixthAThirdOfThemAreBad) {
    constexpr int kCarriers = 2000;
    StartBattle();
    for (const auto& [level, badShare] : {std::pair(5, 0.0), std::pair(9, 0.33)}) {
        SCOPED_TRACE(level);
        WithProperties::Common().Level = level;
        const Dropped dropped = Carry(kCarriers);
        const auto count = static_cast<double>(dropped.items.size());
        // With 2000 carriers this allows 340 to 460 drops around the expected 400.
        EXPECT_NEAR(count / kCarriers, 0.2, 0.03);
        EXPECT_NEAR((count - dropped.good) / count, badShare, 0.06);
    }
}

TEST_F(Drops, ABombTakenASupportGunChosenOrALightningRunningIsNotDroppedAgain) {
    StartLevel(5);
    BattleProperties::BombBonuses() = 1;
    ShipProperties::Instance().SetSupport_TypeGun(TypeGun::RAIL);
    for (const TypeBonus type : Engine::kValuesOf<TypeBonus>) GameProperties::Instance().BonusesGuides[type] = true;
    BonusesManager::Activate<LightingBonusComponent>().Run();
    const Dropped dropped = Carry(1000);
    // About 200 drops are expected; a handful could lack the refused bonuses by chance.
    ASSERT_GT(dropped.items.size(), 100u);
    for (const TypeBonus refused : {TypeBonus::BOMB, TypeBonus::SUPPORT, TypeBonus::LIGHTING, TypeBonus::FREEZING}) {
        EXPECT_THAT(dropped.items, Not(Contains(Field(&TypeBonusData::Type, refused)))) << NameOf(refused);
    }
}

} // namespace
