/*
 * Drives a running game to the battle screen, empties the level, and gives the tests helpers that
 * build crystals, bring them in and check the hit points. StartBattle has to run first, because it
 * disposes of both crystal lists and zeroes LeftHP and TotalHP, on which the other helpers then
 * build. Build and Place set LeftHP to TotalHP, so that a new crystal counts in full. CountIsTrue
 * compares LeftHP with the crystals themselves, and KillOneByOne repeats that check after each
 * death.
 */
#include "crystals_fixture.h"

#include "framework/data/with_properties.h"
#include "game/battle/guns/base_gun.h"
#include "game/battle/ship/bot.h"
#include "game/battle/ship/player.h"
#include "game/crystals/levels/crystal_manager.h"
#include "game/crystals/motion/spawners.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"

namespace Testing {

using namespace Shardvane;

namespace {

constexpr std::string_view kIdle = "generator has no crystals";

} // namespace

void CrystalsTest::StartBattle(int level) {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    WithProperties::Common().Level = level;
    // A player who has seen the tutorial, whose steps would stop the battle.
    for (const TypeGuide step : {TypeGuide::STEP_1, TypeGuide::STEP_2, TypeGuide::STEP_3})
        GameProperties::Instance().Guides.SetFinished(step);
    game->Tap("GameManager.StartGame");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    BattleProperties::CrystalsPrimary().Dispose();
    BattleProperties::CrystalsChildren().Dispose();
    BattleProperties::LeftHP() = 0;
    BattleProperties::TotalHP() = 0;
    // The generator finds the field empty and its queue too, and stops: it hands out none of the crystals that the
    // test builds and brings in itself. Then the ship holds its fire, and its last shots fly away.
    const auto idle = [&] {
        return std::ranges::any_of(log.lines,
                                   [](const std::string& line) { return line.find(kIdle) != std::string::npos; });
    };
    ASSERT_TRUE(RunUntil(idle, 1));
    Player::Instance()->Gun->ToggleShooting(false);
    if (const auto supporter = Bot::Instance()) supporter->StopFire();
    ASSERT_TRUE(RunUntil([&] { return game->ReadState().counts.projectiles == 0; }, 1));
    (void)log.TakeErrors();
}

Scenes::GameScene::Crystals::CrystalChild&
CrystalsTest::Place(Engine::Vec2 at, float hp, void (*asleep)(Scenes::GameScene::Crystals::CrystalChild&)) {
    using namespace Scenes::GameScene::Crystals;
    Engine::Object& object = BaseCrystalManager::CreateBigCrystal();
    auto& crystal = object.Add<CrystalChild>();
    crystal.AddDefaultComponents(hp);
    if (asleep) asleep(crystal);
    // The remaining total becomes the full one, so damage dealt earlier is forgotten: place a
    // crystal before the first damage if the count is checked later.
    BattleProperties::LeftHP() = BattleProperties::TotalHP();
    object.MoveTo(at);
    object.SetActive(true);
    crystal.Rb2D->SetGravityScale(0);
    return crystal;
}

CrystalsTest::BaseCrystal& CrystalsTest::Build(const Scenes::GameScene::Crystals::CrystalRecipe& recipe) {
    BaseCrystal& root = recipe().Require<BaseCrystal>();
    BattleProperties::LeftHP() = BattleProperties::TotalHP();
    return root;
}

void CrystalsTest::Spawn(BaseCrystal& root, int way) {
    using namespace Scenes::GameScene::Crystals;
    Engine::Object& spawners = SpawnerManager::Instance()->Owner();
    const std::array<Spawner*, 3> ways{&spawners.Require<TopSpawner>(), &spawners.Require<LeftSpawner>(),
                                       &spawners.Require<RightSpawner>()};
    // The order of the array gives `way` its meaning. Other values throw std::out_of_range,
    // negative ones too, since the cast turns -1 into a huge index.
    ways.at(static_cast<std::size_t>(way))->Spawn(root.Owner());
}

std::vector<Engine::Handle<CrystalsTest::BaseCrystal>> CrystalsTest::Living() {
    std::vector<Engine::Handle<BaseCrystal>> living;
    BattleProperties::AllCrystals().ForEach<BaseCrystal>([&](BaseCrystal& crystal) {
        // Both tests are needed: crystals still waiting are not active, and a dead one may still
        // be listed.
        if (crystal.IsActive() && !HitOf(crystal).IsDead()) living.emplace_back(crystal);
    });
    return living;
}

testing::AssertionResult CrystalsTest::CountIsTrue() {
    int living = 0;
    // A crystal's hit points belong either to the living or to the waiting sum; one that fell into
    // both or neither would make the sums differ from LeftHP.
    for (const auto& crystal : Living()) living += HitOf(*crystal).HP();
    const int waiting = HasHitComponent::WaitingHP();
    if (BattleProperties::LeftHP() == living + waiting) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "LeftHP is " << BattleProperties::LeftHP() << ", the living have " << living
                                       << " and the waiting " << waiting;
}

/// Each crystal dies in its turn; the level's count stays true after every frame, and the win begins with the last
/// death, not before.
void CrystalsTest::KillOneByOne() {
    // The limit ends the loop for a level that will not empty, and the checks below then fail
    // instead of the test hanging. A turn in which nothing lives but some still wait kills none,
    // runs its two frames, and uses up one of the fifty.
    for (int deaths = 0; deaths < 50; ++deaths) {
        const auto living = Living();
        if (living.empty() && HasHitComponent::WaitingHP() == 0) break;
        EXPECT_EQ(BattleProperties::Status(), TypeGameplayStatus::NEW) << "won with crystals left";
        if (!living.empty()) living.front()->Owner().Require<HasHitComponent>().Die();
        game->RunFrames(2);
        EXPECT_TRUE(CountIsTrue()) << "after death " << deaths;
    }
    EXPECT_EQ(BattleProperties::LeftHP(), 0);
    EXPECT_EQ(BattleProperties::Status(), TypeGameplayStatus::WIN);
}

} // namespace Testing
