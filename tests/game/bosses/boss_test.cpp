/*
 * Plays boss levels from the start button to the victory or defeat screen and checks entrances,
 * movement, stones, satellites, deaths and interruptions. BossTest holds the shared steps: it
 * starts a level, finds the boss among the primary crystals, reads its state from its blackboard
 * and empties the journal of events. The parameterised fixtures run one scenario over a table of
 * levels or stages. Tests usually wait for one of two milestones, the boss becoming hittable or
 * its entrance ending, and these are not the same moment. Reading the journal empties it, so where
 * a test calls Events decides what its counts cover.
 */
#include "engine/core/world.h"
#include "engine/graphics/world_text.h"
#include "framework/data/with_properties.h"
#include "framework/localization/strings.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/game_scene_manager.h"
#include "game/battle/arena/arena.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/lighting.h"
#include "game/battle/bonuses/effects/ship_effects.h"
#include "game/battle/guns/base_gun.h"
#include "game/battle/ship/bot.h"
#include "game/battle/ship/player.h"
#include "game/bosses/actions/appearance_actions.h"
#include "game/bosses/actions/movement_actions.h"
#include "game/bosses/boss_has_hit_component.h"
#include "game/bosses/bosses.h"
#include "game/bosses/pieces.h"
#include "game/bosses/stones/generate_crystals.h"
#include "game/bosses/stones/stone_boss.h"
#include "game/data/battle_properties.h"
#include "game/data/constants.h"
#include "game/data/contacts.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"
#include "game/data/ship_properties.h"
#include "game/data/support_properties.h"
#include "support/game_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <typeinfo>

namespace Testing {
namespace {

using namespace Shardvane;
using Boss::Components::BossHasHitComponent;
using Bosses::BaseBossBehaviour;
using Bosses::BossSatellite;

// Counts exact matches; the cast to int lets the result be compared with plain int literals
// without mixing signed and unsigned.
int Occurrences(const std::vector<std::string>& names, std::string_view name) {
    return static_cast<int>(std::ranges::count(names, name));
}

/// The whole game at a boss level, from its start button.
class BossTest : public GameTest {
protected:
    /// Starts a level from the start menu.
    void BeginLevel(int level) {
        ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
        // Written once the start button is up and before it is tapped, because the tap begins
        // whatever level stands here.
        WithProperties::Common().Level = level;
        game->Tap("GameManager.StartGame");
    }

    void StartBossLevel(int level) {
        // A failed ASSERT leaves just the function it stands in, so the wrapper is what ends this
        // helper too when BeginLevel fails.
        ASSERT_NO_FATAL_FAILURE(BeginLevel(level));
        // Hittable does not mean that the entrance is over: a test that needs the boss in its
        // place waits for HasComeIn as well. A boss behind a bubble gets no hit component until
        // its satellites are dead, so this wait does not suit it.
        ASSERT_TRUE(RunUntil([] { return Hits() != nullptr; })) << "the boss never became hittable";
        // Empties the journal, so that a test's counts begin with the hittable boss and leave out
        // the start of the level.
        game->TakeJournal();
    }

    /// Starts the boss's level and shields the ship as soon as the boss exists, before it or its satellites throw.
    void MeetBoss(int level, int shieldFrames) {
        ASSERT_NO_FATAL_FAILURE(BeginLevel(level));
        ASSERT_TRUE(RunUntil([] { return TheBoss() != nullptr; }));
        BonusesManager::Activate<ShieldComponent>().RunWithoutGuide(shieldFrames);
    }

    /// The level's boss, or null.
    static BaseBossBehaviour* TheBoss() {
        // A boss already marked for destruction is passed over, so null also means that the old
        // one is on its way out. Should several qualify, the last one visited is returned.
        BaseBossBehaviour* found = nullptr;
        BattleProperties::CrystalsPrimary().ForEach<BaseBossBehaviour>([&](BaseBossBehaviour& boss) {
            if (!boss.Owner().IsDoomed()) found = &boss;
        });
        return found;
    }
    // Null in two cases: there is no boss, or the boss cannot be hit yet. Tests wait on it for
    // both at once.
    static BossHasHitComponent* Hits() {
        BaseBossBehaviour* boss = TheBoss();
        return boss ? boss->Owner().Get<BossHasHitComponent>() : nullptr;
    }
    // Reads through TheBoss without a check, so a boss must be on the field when this is called.
    static int Hp() { return TheBoss()->Blackboard().Get<int>(BaseBossBehaviour::HP); }
    /// Its entrance is over.
    static bool HasComeIn() { return TheBoss() && TheBoss()->Blackboard().Get<bool>(BaseBossBehaviour::IS_CREATE); }
    static bool IsDying() { return TheBoss() && TheBoss()->Blackboard().Get<bool>(BaseBossBehaviour::IS_DEATH); }

    // Takes the whole journal and keeps just its events; sounds recorded up to then are lost with
    // it. A bare call serves to forget the past, and a test that needs the full history appends
    // each batch to its own list.
    std::vector<std::string> Events() { return game->TakeJournal().events; }

    // Gives an empty string when no such button is up, so a comparison fails with a message where
    // a null would be read otherwise.
    std::string TextOf(std::string_view button) const {
        const Playtest::State state = game->ReadState();
        const Playtest::Button* found = state.FindButton(button);
        return found ? found->text : "";
    }

    // The stone is made at the ship's own position, so the two touch without a fall to wait for.
    static void ThrowStoneAtTheShip() {
        const Engine::Template stone = Engine::Template::Require(Boss::BaseGenerateCrystalsComponent::prefStone);
        Engine::Instantiate(stone, Player::Instance()->Owner().Position());
    }
    /// Once the boss has come in: the guns and the boss hold still, and no stone is left, so that the test's own
    /// shots and stones are the only ones.
    void HoldFire() {
        // The end of the entrance opens fire, so silencing the guns any earlier would be undone by
        // it.
        ASSERT_TRUE(RunUntil(HasComeIn));
        Player::Instance()->Gun->ToggleShooting(false);
        // The support ship may be absent, in which case there is nothing to silence.
        if (const auto supporter = Bot::Instance()) supporter->StopFire();
        TheBoss()->Stop();
        // Comes after the boss has been stopped, or it could throw a new stone behind this sweep.
        // Satellites in the same collection are left alone, as the visit picks out stones by type.
        BattleProperties::CrystalsChildren().Active().ForEach<Boss::StoneBoss>(&Boss::StoneBoss::Die);
        // Shots already in flight would still hit the boss or a test's stone, so they have to
        // leave the field first. The journal is emptied after that, which keeps the swept stones
        // out of later counts.
        ASSERT_TRUE(RunUntil([this] { return game->ReadState().counts.projectiles == 0; }, 2));
        game->TakeJournal();
    }
    /// A stone that hangs still, by default high up and out of the ship's way.
    Boss::StoneBoss& HangStone(int hp, Engine::Vec2 where = {-1.5f, 3}) {
        Engine::Object& stone = Engine::Instantiate(
            Engine::Template::Require(Boss::BaseGenerateCrystalsComponent::prefStone), Engine::Vec3{where, 0});
        auto& boss = stone.Require<Boss::StoneBoss>();
        // A stone asked for with 0 hit points comes out with 1, as
        // AStoneShowsWhatItHasLeftUntilAShotOfThatMuchBreaksIt checks.
        boss.SetHpScaleVelocity(hp, 0.5f, Engine::Vec2(0), 2);
        game->RunFrames();
        boss.Stop();
        return boss;
    }

    /// Stones of the boss on the field.
    static int Stones() {
        // Counted by type, because the active children hold satellites as well as stones and their
        // plain count would mix the two.
        int count = 0;
        BattleProperties::CrystalsChildren().Active().ForEach<Boss::StoneBoss>(
            [&](const Boss::StoneBoss&) { ++count; });
        return count;
    }
    /// A tree of the test's own over the boss's blackboard, which runs `node` once, a tick at each call.
    struct OwnTree {
        // The closing WaitUntilStopped keeps the sequence from finishing, so the node is not begun
        // a second time. The tree starts at once, inside the constructor.
        OwnTree(BaseBossBehaviour& boss, Trees::NodePtr node)
            : root(boss.Blackboard(), clock, Trees::Sequence(std::move(node), Trees::WaitUntilStopped())) {
            root.Start();
        }
        // The tree has a clock of its own that the game's frames do not move, so a test whose node
        // needs time calls this after each frame.
        void Tick() { clock.Advance(Engine::Time::Delta()); }

        // Declared before the root, since members are built in this order and the root is given
        // the clock.
        Trees::Clock clock;
        Trees::Root root;
    };

    /// Throws a stone onto the ship, and the battle is lost.
    void CrashTheShip() {
        // An active shield would save the ship and let the wait below run out, so a test that has
        // one running must let it end first.
        ThrowStoneAtTheShip();
        ASSERT_TRUE(RunUntil([] { return BattleProperties::Status() == TypeGameplayStatus::DEFEAT; }, 2));
    }
};

struct BossOfLevel {
    int level;
    // A pointer, because std::type_info cannot be copied into the table.
    const std::type_info* boss;
    int hp;
};

class EachBoss : public BossTest, public testing::WithParamInterface<BossOfLevel> {};

TEST_P(EachBoss, ComesAtItsLevelWithItsHitPoints) {
    StartBossLevel(GetParam().level);
    const BaseBossBehaviour* boss = TheBoss();
    ASSERT_NE(boss, nullptr);
    // Dereferencing gives the type of the object itself; typeid of the pointer would give the
    // declared base type for each level.
    EXPECT_TRUE(typeid(*boss) == *GetParam().boss);
    EXPECT_EQ(Hp(), GetParam().hp);
}

// Levels 5 and 40 bring the same class with 75 and 600 hit points, so the type alone would not
// tell them apart.
INSTANTIATE_TEST_SUITE_P(Levels, EachBoss,
                         testing::Values(BossOfLevel{5, &typeid(Bosses::Boss1), 75},
                                         BossOfLevel{10, &typeid(Bosses::Boss2), 300},
                                         BossOfLevel{25, &typeid(Bosses::Boss5), 1250},
                                         BossOfLevel{40, &typeid(Bosses::Boss1), 600}));

/// Where a boss's entrance leaves it, and the name that its countdown is known by.
struct Entrance {
    int level;
    std::string_view name;
    Engine::Vec2 place;
};

// GoogleTest finds this by argument lookup and prints the name when a row fails, in place of the
// row's raw bytes.
void PrintTo(const Entrance& row, std::ostream* out) { *out << row.name; }

class EachEntrance : public BossTest, public testing::WithParamInterface<Entrance> {};

TEST_P(EachEntrance, EndsAtFullSizeInItsPlace) {
    const Entrance& entrance = GetParam();
    MeetBoss(entrance.level, 60); // the shield against the stones of satellites
    ASSERT_TRUE(RunUntil(HasComeIn, 30));
    const Engine::Object& boss = TheBoss()->Owner();
    EXPECT_EQ(TheBoss()->Blackboard().Get<std::string>(BaseBossBehaviour::NAME), entrance.name);
    // The place may be off by a thousandth of a unit, but the size has to be exactly 1: the
    // entrance must end on it and not merely come near.
    EXPECT_LT(glm::distance(boss.Point(), entrance.place), 1e-3f);
    EXPECT_EQ(boss.local.scale, Engine::Vec3(1));
    // A portal or a funnel that it came out of has gone out.
    const auto portal = TheBoss()->Blackboard().Get<Engine::Handle<Engine::Object>>(
        Boss::Components::AppearOutPortalComponent::PARTICLES_GO);
    EXPECT_FALSE(portal);
}

// The names become part of the test names, so they must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bosses, EachEntrance,
                         testing::Values(Entrance{5, "TEST_BOSS_1", {0, 0}}, Entrance{10, "TEST_BOSS_2", {0, 1}},
                                         Entrance{15, "TEST_BOSS_3", {0, 0}}, Entrance{20, "TEST_BOSS_4", {0, 0}},
                                         Entrance{25, "TEST_BOSS_5", {0, 0}}, Entrance{30, "TEST_BOSS_6", {0, 0}},
                                         Entrance{35, "TEST_BOSS_7", {0, 4}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BossTest, ShotsOfOneStepKillTheBossOnceAndItsNumberStopsAtNothing) {
    StartBossLevel(5);
    const int killedBefore = BattleProperties::CrystalsKilledOnLevel();
    BossHasHitComponent& hits = *Hits();
    // No frame runs between the three calls, so they fall in one step. The hit points are read
    // anew for each: the first deals 75, the others what is left, 0, and neither of those may
    // count a second kill or shake the camera again.
    for (int shot = 0; shot < 3; ++shot) hits.SetDamage(Hp());
    EXPECT_EQ(BattleProperties::CrystalsKilledOnLevel(), killedBefore + 1);
    EXPECT_EQ(Occurrences(Events(), "CAMERA_SHAKE"), 1);
    EXPECT_EQ(Hp(), 0);
    EXPECT_EQ(TheBoss()->Blackboard().Get<Engine::Handle<Engine::WorldText>>(BaseBossBehaviour::TEXT_HP)->text, "0");
}

TEST_F(BossTest, TheDyingBossWinsTheLevelWithOneFlightAndOneWin) {
    StartBossLevel(5);
    // Calls the death directly, without dealing the damage; the frame after it lets the dying
    // begin before the stone arrives.
    Hits()->Die();
    game->RunFrames();
    // A stone that its burst missed, coming down on the ship while the coins are gathered.
    ThrowStoneAtTheShip();
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBossVictory, 60));
    const std::vector<std::string> events = Events();
    EXPECT_EQ(Occurrences(events, "BATTLE_COINS_COLLECTED"), 1);
    EXPECT_EQ(Occurrences(events, "BATTLE_WIN"), 1);
    EXPECT_EQ(Occurrences(events, "PLAYER_DEATH"), 0);
    EXPECT_EQ(WithProperties::Common().Level, 6);
}

// The next level begins in the frame of the tap, and its ship is back on its line before the frame ends: what the last
// level left on the field must be gone by then.
TEST_F(BossTest, AStoneLeftWhereTheShipBeginsIsGoneWhenTheNextLevelStarts) {
    StartBossLevel(25); // its end spares the stones
    Hits()->Die();
    ASSERT_TRUE(RunUntilButton("NextLevelButton", 60));
    // Put exactly on the ship's starting line while the victory screen is up, so the ship would
    // die on it if the next level did not clear the field first.
    HangStone(1, {0, Constants::PLAYER_Y});
    // Forgets the events of the last level, so that a PLAYER_DEATH below can come just from the
    // new one.
    Events();
    game->Tap("NextLevelButton");
    game->RunFrames(10);
    EXPECT_EQ(Occurrences(Events(), "PLAYER_DEATH"), 0);
    EXPECT_EQ(BattleProperties::Status(), TypeGameplayStatus::NEW);
    EXPECT_EQ(Stones(), 0);
}

TEST_F(BossTest, ABossKilledWhileTheBattleIsLostDiesWhenItGoesOn) {
    StartBossLevel(5);
    CrashTheShip();
    // Called while the status is DEFEAT, so it has to be kept for later. The test never calls Die
    // again: the victory after Recover can come from nothing but this call.
    Hits()->Die();
    game->RunSeconds(0.5f);
    EXPECT_FALSE(IsDying()) << "the battle is lost";
    GameSceneManager::Instance()->Recover();
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBossVictory, 60));
    EXPECT_EQ(WithProperties::Common().Level, 6);
}

TEST_F(BossTest, APauseDuringTheEntranceLeavesNoCountdownOnTheScreen) {
    const std::string title = Strings::T("ui.battle.boss.the_boss").ToString();
    const std::string go = Strings::T("ui.battle.boss.gogogo").ToString();
    const auto shows = [this](const std::string& text) {
        return std::ranges::count(game->ReadState().texts, text) > 0;
    };
    // The settings stay open for a second of game time, long enough for a countdown that ignored
    // the pause to show it.
    const auto pause = [this] {
        game->Tap("SettingsButton");
        game->RunSeconds(1);
        game->Tap("SettingsCloseButton");
    };
    StartBossLevel(10);
    // Also makes sure that the boss is still coming in, so that the first pause falls into the
    // countdown. The second one falls while the go is on the screen.
    ASSERT_TRUE(shows(title));
    pause();
    ASSERT_TRUE(RunUntil([&] { return shows(go); }, 10)) << "the countdown stood still";
    pause();
    ASSERT_TRUE(RunUntil([&] { return !shows(go); }, 5)) << "the go stayed";
    const std::vector<std::string> texts = game->ReadState().texts;
    EXPECT_FALSE(std::ranges::count(texts, title));
    // The whole text has to match, so 2.49 counts as a countdown, while 2.5 or a number inside a
    // sentence does not.
    const std::regex countdown(R"(\d+\.\d\d)");
    EXPECT_TRUE(std::ranges::none_of(texts, [&](const std::string& text) { return std::regex_match(text, countdown); }))
        << "a count of seconds is left: " << testing::PrintToString(texts);
}

TEST_F(BossTest, TheEntranceCountsDownItsExpectedTimeSaysFightAndOnlyItsEndOpensFire) {
    const std::string go = Strings::T("ui.battle.boss.gogogo").ToString();
    const auto shows = [this](const std::string& text) {
        return std::ranges::count(game->ReadState().texts, text) > 0;
    };
    ASSERT_NO_FATAL_FAILURE(BeginLevel(5)); // the first boss, expected in 2.5 s
    // Two decimals, one hundredth a frame.
    const auto count = [this]() -> std::optional<double> {
        // Searches the texts on the screen for digits, a point and two decimals; an empty result
        // means that no countdown is showing.
        const std::regex seconds(R"(\d+\.\d\d)");
        for (const std::string& text : game->ReadState().texts) {
            if (std::regex_match(text, seconds)) return std::stod(text);
        }
        return std::nullopt;
    };
    ASSERT_TRUE(RunUntil([&] { return count().has_value(); }, 5));
    const double first = *count();
    // The countdown starts from 2.5 and loses 0.01 a frame, so a wait that notices it after one to
    // ten frames reads between 2.49 and 2.40.
    EXPECT_GE(first, 2.4);
    EXPECT_LE(first, 2.49);
    game->RunFrames(10);
    ASSERT_TRUE(count().has_value());
    // Ten frames of a hundredth each: a first reading of 2.49 becomes 2.39.
    EXPECT_NEAR(*count(), first - 0.1, 1e-6);
    EXPECT_TRUE(shows(Strings::T("ui.battle.boss.the_boss").ToString()));
    std::vector<std::string> events;
    // The wait does the checking too. Events are gathered before the shots are counted, so a shot
    // in the very frame of END_CREATE_BOSS is allowed, and one in an earlier frame is not.
    ASSERT_TRUE(RunUntil([&] {
        std::ranges::move(Events(), std::back_inserter(events));
        EXPECT_TRUE(Occurrences(events, "END_CREATE_BOSS") > 0 || game->ReadState().counts.projectiles == 0)
            << "a shot before the boss is ready";
        return shows(go);
    }));
    ASSERT_TRUE(RunUntil([&] { return !shows(go); }, 3)) << "the go stayed";
    ASSERT_TRUE(RunUntil([&] {
        std::ranges::move(Events(), std::back_inserter(events));
        return Occurrences(events, "END_CREATE_BOSS") > 0;
    }));
    ASSERT_TRUE(RunUntil([this] { return game->ReadState().counts.projectiles > 0; }, 2)) << "the guns stayed silent";
    EXPECT_EQ(Occurrences(events, "END_BOSS_TIMER"), 1);
    EXPECT_EQ(Occurrences(events, "END_CREATE_BOSS"), 1);
    // Just the beginning of the line is compared, since the measured time that follows it differs
    // from run to run.
    EXPECT_TRUE(std::ranges::any_of(log.lines, [](const std::string& line) {
        return line.find("[Shardvane][TEST_BOSS_1] creation time is ") != std::string::npos;
    }));
}

// Nothing shows where it will come back: the player finds it again as it grows there.
TEST_F(BossTest, ATeleportHidesTheBossAndItsEffectsForAboutFourSecondsAndGrowsItBackWhereItLands) {
    constexpr float kFrame = 1.0f / Engine::Time::kFramesPerSecond;
    StartBossLevel(10);
    ASSERT_TRUE(RunUntil(HasComeIn));
    Events();
    const Engine::Object& boss = TheBoss()->Owner();
    std::vector<std::string> events;
    std::vector<float> scales;
    bool portal = false;
    // The predicate takes one sample of the size a frame, so the length of the list is the number
    // of frames that passed and its indices can be read as time.
    ASSERT_TRUE(RunUntil([&] {
        scales.push_back(boss.local.scale.x);
        // Looks through the top objects of the world in each frame, because a mark that showed for
        // a moment and went out again would be missed by a look at the end.
        for (const Engine::Object* root : Engine::World::Get().Roots())
            portal = portal || (root->IsActive() && root->name == "LineBlue2");
        std::ranges::move(Events(), std::back_inserter(events));
        return Occurrences(events, "CRYSTAL_PARTICLES_ENABLE") > 0;
    }));
    const float seconds = static_cast<float>(scales.size()) * kFrame;
    EXPECT_NEAR(seconds, 4, 0.5f);
    EXPECT_GT(Occurrences(events, "CRYSTAL_PARTICLES_DISABLE"), 0);
    EXPECT_EQ(events.back(), "CRYSTAL_PARTICLES_ENABLE") << "the effects come back only at the end";
    EXPECT_FALSE(portal);
    // Its size is what is left of the time to hide while it shrinks, and a pixel at most while it is hidden.
    const auto shrinking = std::ranges::find_if(scales, [](float scale) { return scale < 1; });
    // At least three seconds of samples must follow the first shrunken one. The range checked
    // below ends 1.5 + 1 = 2.5 seconds after it, so its iterators stay inside the list.
    ASSERT_GE(std::distance(shrinking, scales.end()), 3 * Engine::Time::kFramesPerSecond);
    // The shrinking takes a second, so its first step leaves 1 minus one frame's length.
    EXPECT_NEAR(*shrinking, 1 - kFrame, 1e-4f);
    // Starts half a second after the shrinking is done, well inside the hidden stretch, and covers
    // one second of it.
    const auto hidden = shrinking + Engine::Time::kFramesPerSecond * 3 / 2;
    EXPECT_TRUE(std::all_of(hidden, hidden + Engine::Time::kFramesPerSecond,
                            [&](float scale) { return std::abs(scale) <= kFrame; }));
    // The last step sets no size: the boss keeps that of the last growing step.
    ASSERT_GE(scales.size(), 2U);
    EXPECT_EQ(scales.back(), scales[scales.size() - 2]);
    EXPECT_NEAR(scales.back(), 1, kFrame + 1e-4f);
    // The same bounds as for the wandering boss: four fifths of the way to the wall on either
    // side, and a height between -1 and 2.
    const float reach = 0.8f * WallRight::Instance()->BorderX();
    EXPECT_LE(std::abs(boss.Point().x), reach);
    EXPECT_GE(boss.Point().y, -1);
    EXPECT_LE(boss.Point().y, 2);
}

TEST_F(BossTest, TheFirstBossWandersWithinItsBandAndSpinsHalfATurnBetweenLegs) {
    constexpr float kFight = 20;
    // The ship's guns go on shooting, but without damage, so the boss outlives the twenty seconds
    // of watching.
    ShipProperties::Damage() = 0;
    StartBossLevel(5);
    BonusesManager::Activate<ShieldComponent>().RunWithoutGuide(kFight * 2); // against its stones
    ASSERT_TRUE(RunUntil(HasComeIn));
    const float reach = 0.8f * WallRight::Instance()->BorderX();
    float widest = 0;
    bool spun = false;
    for (int frame = 0; frame < kFight * Engine::Time::kFramesPerSecond; ++frame) {
        // Kept from before the frame, to check each single step: the angle either grows by 5 or is
        // 0. A turn runs 0, 5, 10 and so on to 170, and the next frame shows 0 again, never 175.
        const float before = TheBoss()->Owner().local.rotation;
        game->RunFrames();
        const Engine::Object& boss = TheBoss()->Owner();
        const float turn = boss.local.rotation;
        ASSERT_LE(std::abs(boss.Point().x), reach + 1e-4f);
        ASSERT_GE(boss.Point().y, -1 - 1e-4f);
        ASSERT_LE(boss.Point().y, 2 + 1e-4f);
        ASSERT_TRUE(turn == 0 || turn == before + 5) << "a turn of " << turn << " after " << before;
        widest = std::max(widest, turn);
        spun = spun || (before == 170 && turn == 0);
    }
    // Exact comparison works here, because small multiples of 5 have no rounding error in a float.
    EXPECT_EQ(widest, 170);
    EXPECT_TRUE(spun) << "it never snapped back";
}

TEST_F(BossTest, AStoppedTreeHoldsTheWanderingBossUntilItIsStartedAgain) {
    ShipProperties::Damage() = 0;
    StartBossLevel(5);
    BonusesManager::Activate<ShieldComponent>().RunWithoutGuide(20); // against its stones
    ASSERT_TRUE(RunUntil(HasComeIn));
    BaseBossBehaviour& boss = *TheBoss();
    const Engine::Object& body = boss.Owner();
    // Twice each: a second call finds the tree as the first left it, and neither restarts nor stops it again.
    boss.StopBehaviorTree();
    boss.StopBehaviorTree();
    // Copies of the place and angle, while body goes on reading the live boss; after three seconds
    // they must still be equal to the last bit.
    const Engine::Vec2 held = body.Point();
    const float heldTurn = body.local.rotation;
    game->RunSeconds(3);
    EXPECT_EQ(body.Point().x, held.x);
    EXPECT_EQ(body.Point().y, held.y);
    EXPECT_EQ(body.local.rotation, heldTurn);

    boss.StartBehaviorTree();
    boss.StartBehaviorTree();
    game->RunSeconds(3);
    EXPECT_GT(glm::distance(body.Point(), held), 0.05f) << "it stayed where the stop left it";
}

TEST_F(BossTest, APieceFliesToItsTargetInASecondButOnlyShrinksOnceTheBattleGoesOn) {
    using Boss::Components::OnMoveTargetAndDestroy;
    StartBossLevel(5);
    // Hands back a handle and not a reference, since the piece destroys itself and the test has to
    // ask afterwards whether it still exists.
    const auto throwPiece = [] {
        Engine::Object& piece =
            Engine::Instantiate(Engine::Template::Require(Boss::Components::AppearFromPieceComponent::prefPieceBoss),
                                Engine::Vec3{-2, 3, 0});
        piece.Add<OnMoveTargetAndDestroy>().SetTarget({2, 0, 0}); // five away
        return Engine::Handle<Engine::Object>(piece);
    };
    const Engine::Handle<Engine::Object> arriving = throwPiece();
    // After nine tenths of the flight, an even speed would leave 0.5 of the five units; the bound
    // of 1 allows for some unevenness.
    game->RunSeconds(0.9f);
    ASSERT_TRUE(arriving);
    EXPECT_LT(glm::distance(arriving->Point(), Engine::Vec2(2, 0)), 1);
    game->RunSeconds(0.2f);
    EXPECT_FALSE(arriving) << "it goes where it arrives";

    const Engine::Handle<Engine::Object> held = throwPiece();
    game->RunFrames(10);
    // Sent ten frames into the flight. From here the piece must stay where it is and lose 0.002 of
    // its size a frame, 0.02 over the ten frames that follow.
    EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE);
    const Engine::Vec2 where = held->Point();
    const float scale = held->local.scale.x;
    game->RunFrames(10);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Point(), where);
    EXPECT_NEAR(held->local.scale.x, scale - 10 * 0.002f, 1e-5f);
}

TEST_F(BossTest, TheRegenerationThatNoBossUsesHealsFromTheEndOfTheEntranceToTheDeath) {
    using Boss::Components::OnRegenHP;
    using Boss::Components::RegenHPComponent;
    constexpr int kHeal = 7;
    ShipProperties::Damage() = 0; // the boss's hit points change by the healing alone
    StartBossLevel(5);
    ASSERT_TRUE(RunUntil(HasComeIn));
    BaseBossBehaviour& boss = *TheBoss();
    // Starting the tree, which the constructor does, is enough to put the worker on the boss: the
    // next line finds it without a tick.
    const OwnTree tree(boss, std::make_shared<RegenHPComponent>(boss, kHeal)->ToAction());
    const OnRegenHP* worker = boss.Owner().Get<OnRegenHP>();
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->TimerRegen, OnRegenHP::TIMER_REGEN);
    EXPECT_EQ(worker->CountRegenHP, kHeal);
    game->RunFrames();

    const int hp = Hp();
    EventManager::EmitEvent(GameEventType::END_CREATE_BOSS);
    game->RunSeconds(1);
    // Sent one second after the first. Healing takes 5 + 2 = 7 seconds, so it is now due 8 seconds
    // after the first event and no longer at 7.
    EventManager::EmitEvent(GameEventType::END_CREATE_BOSS); // begins it again, and only once
    // Now 7.9 seconds after the first event and 6.9 after the second: hit points gained here would
    // mean that the first wait had survived. At 8.1 seconds exactly one healing must have come.
    game->RunSeconds(6.9f);
    EXPECT_EQ(Hp(), hp) << "five seconds, then two of the funnel";
    game->RunSeconds(0.2f);
    EXPECT_EQ(Hp(), hp + kHeal);
    EventManager::EmitEvent(GameEventType::DESTROY_BOSS);
    game->RunSeconds(6);
    EXPECT_EQ(Hp(), hp + kHeal) << "a dying boss heals no more";
}

TEST_F(BossTest, TheActionsThatNoBossUsesCountTheTimerDownAndNoteWhereTheBossIs) {
    using Boss::Components::AwaitComponent;
    using Boss::Components::PlayerPositionComponent;
    StartBossLevel(5);
    BaseBossBehaviour& boss = *TheBoss();
    boss.Stop(); // its own tree holds it where it is
    Trees::Blackboard& board = boss.Blackboard();
    board.Set(AwaitComponent::TIMER, 0.5f);
    // The second action begins when the first has finished, so the noted position also shows that
    // the wait came to an end.
    OwnTree tree(boss, Trees::Sequence(std::make_shared<AwaitComponent>(boss)->ToAction(),
                                       std::make_shared<PlayerPositionComponent>(boss)->ToAction()));
    int ticks = 0;
    // The limit of one second's ticks turns a timer that stands still into a failed check instead
    // of an endless loop.
    for (; board.Get<float>(AwaitComponent::TIMER) > 0 && ticks < Engine::Time::kFramesPerSecond; ++ticks) {
        game->RunFrames();
        tree.Tick();
    }
    EXPECT_NEAR(ticks, Engine::Time::kFramesPerSecond / 2.0, 1);
    // One more frame and tick let the sequence pass from the wait to the noting. The timer must
    // then be exactly 0 and not below it.
    game->RunFrames();
    tree.Tick();
    EXPECT_EQ(board.Get<float>(AwaitComponent::TIMER), 0);
    const Engine::Vec3 place = boss.Owner().Position();
    // Despite the key's name, the value is the boss's own place, and the distance is that place's
    // length, measured from the origin.
    EXPECT_EQ(board.Get<Engine::Vec3>(PlayerPositionComponent::PLAYER_POSITION), place);
    EXPECT_FLOAT_EQ(board.Get<float>(PlayerPositionComponent::PLAYER_DISTANCE), glm::length(place));
}

TEST_F(BossTest, TheStoneTryOutThrowsAStoneEverySoOftenFromItsFirstSecondOn) {
    StartBossLevel(5);
    HoldFire();
    Engine::Object& thrower = Engine::Object::Create("StoneTryOut");
    thrower.MoveTo({-2, 3}); // away from the ship, which the stones fall past
    auto& tryOut = thrower.Add<Boss::TestGeneratorStone>();
    tryOut.prefStone = Engine::Template::Require(Boss::BaseGenerateCrystalsComponent::prefStone);
    tryOut.timerGenerator = 0.5f;
    // The first stone is due at 1 second and the others half a second apart. So there is none at
    // 0.9, one at 1.1, and at 2.1 there are three, thrown at 1, 1.5 and 2.
    game->RunSeconds(0.9f);
    EXPECT_EQ(Stones(), 0);
    game->RunSeconds(0.2f);
    EXPECT_EQ(Stones(), 1);
    EXPECT_EQ(Occurrences(Events(), "START_BATTLE"), 1);
    BattleProperties::CrystalsChildren().Active().ForEach<Boss::StoneBoss>(
        [&](const Boss::StoneBoss& stone) { EXPECT_EQ(stone.HP(), tryOut.HP); });
    game->RunSeconds(1);
    EXPECT_EQ(Stones(), 3);
    tryOut.isGenerated = false;
    // Longer than the half second between stones, so a thrower that was still working would have
    // added a fourth.
    game->RunSeconds(0.6f);
    EXPECT_EQ(Stones(), 3) << "switched off";
}

TEST_F(BossTest, TheLastBossPressesDownOnTheShipAndClimbsBackAfterAContinue) {
    ShipProperties::Damage() = 0;
    StartBossLevel(35);
    float lowest = TheBoss()->Owner().Point().y;
    bool died = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            lowest = std::min(lowest, TheBoss()->Owner().Point().y);
            died = died || BattleProperties::Status() == TypeGameplayStatus::DEFEAT;
            return died;
        },
        120))
        << "its body never reached the ship";
    // Noted before Recover, while the boss is still pressed down, since it starts to climb once
    // the battle goes on.
    const float whereItKilled = TheBoss()->Owner().Point().y;
    GameSceneManager::Instance()->Recover();
    game->RunSeconds(3);
    EXPECT_GT(TheBoss()->Owner().Point().y, whereItKilled + 2);
}

TEST_F(BossTest, TheLastBossNeverPressesBelowTheShipForGood) {
    constexpr float kLongerThanADescent = 150;
    ShipProperties::Damage() = 0;
    StartBossLevel(35);
    // Its body cannot kill this ship, so nothing stops the descent but the boss's own limit.
    BonusesManager::Activate<ShieldComponent>().RunWithoutGuide(kLongerThanADescent * 2);
    // Both start at the boss's present height, so the two bounds at the end compare heights that
    // it really had.
    float lowest = TheBoss()->Owner().Point().y;
    float highestAfterLowest = lowest;
    for (int frame = 0; frame < kLongerThanADescent * Engine::Time::kFramesPerSecond; ++frame) {
        game->RunFrames();
        const float y = TheBoss()->Owner().Point().y;
        // Each new lowest point also restarts the record of the climb. For heights 3, -2, 1 the
        // lowest ends as -2 and the highest after it as 1, because the 3 came earlier and must not
        // count as climbing back.
        if (y < lowest) highestAfterLowest = lowest = y;
        highestAfterLowest = std::max(highestAfterLowest, y);
    }
    // The shield has to have held throughout, or a defeat would have sent the boss back up and
    // hidden a descent without limit.
    EXPECT_EQ(BattleProperties::Status(), TypeGameplayStatus::NEW);
    EXPECT_LT(lowest, Player::Instance()->Owner().Point().y + 1) << "it came down to the ship";
    EXPECT_GE(lowest, Bosses::Boss7::LOWEST_Y - 0.5f) << "it passed below the ship, where no shot reaches it";
    EXPECT_GT(highestAfterLowest, lowest + 3) << "it never climbed back into the guns' reach";
}

TEST_F(BossTest, ADefeatByABossSendsBackALevelFirstAndOffersTheBossAgainAfterAContinue) {
    StartBossLevel(10);
    CrashTheShip();
    ASSERT_TRUE(RunUntilButton("FirstRestartButton"));
    EXPECT_EQ(TextOf("FirstRestartButton"), "TO LEVEL 9");
    // One restart button at a time: the first defeat offers the level before, a defeat after a
    // continue offers the boss again.
    EXPECT_EQ(game->ReadState().FindButton("SecondRestartButton"), nullptr);

    GameSceneManager::Instance()->Recover();
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    // The continue's shield would keep the next stone from killing the ship, so it has to run out
    // first.
    ASSERT_TRUE(RunUntil([] { return !BonusesManager::IsActive<ShieldComponent>(); })) << "the continue's shield";
    CrashTheShip();
    ASSERT_TRUE(RunUntilButton("SecondRestartButton"));
    EXPECT_EQ(game->ReadState().FindButton("FirstRestartButton"), nullptr);
    game->Tap("SecondRestartButton");
    ASSERT_TRUE(RunUntil([] { return Hits() != nullptr; }));
    EXPECT_EQ(WithProperties::Common().Level, 10) << "the boss again";

    // The restart at the boss has begun a new attempt, so this defeat counts as a first one again
    // and sends the player back to level 9.
    CrashTheShip();
    ASSERT_TRUE(RunUntilButton("FirstRestartButton"));
    game->Tap("FirstRestartButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    EXPECT_EQ(WithProperties::Common().Level, 9);
}

TEST_F(BossTest, TheOrangeTeslaSlowsTheStonesOfABoss) {
    constexpr int kTeslaO = 4;
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    // Set while the start menu is up, before the level that is to be played with this gun begins.
    game->Set("SUPPORT_GUN", std::to_string(kTeslaO));
    ShipProperties::Damage() = 1; // stones of many hits, and a boss that lasts
    StartBossLevel(40);
    game->SetAutopilot(true);
    // Starting from 0 and the largest float, the first stone sets both records to the same value.
    // They differ once some reading is lower than another, which takes the stones to be thrown
    // with one common gravity.
    float thrown = 0;
    float slowest = std::numeric_limits<float>::max();
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const Playtest::Thing& thing : Playtest::Field::Read().things) {
                if (thing.kind != Playtest::ThingKind::stone) continue;
                thrown = std::max(thrown, thing.gravity);
                slowest = std::min(slowest, thing.gravity);
            }
            return slowest < thrown;
        },
        30))
        << "every stone fell as it was thrown";
}

TEST_F(BossTest, TheGreenTeslaBurnsABossAndItsStonesWithAcid) {
    constexpr int kTeslaG = 5;
    constexpr int kStoneHp = 100;
    constexpr int kTicks = 3;
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    game->Set("SUPPORT_GUN", std::to_string(kTeslaG));
    ShipProperties::Damage() = 0; // the shots themselves hurt neither
    StartBossLevel(40);
    HoldFire();
    // Has far more hit points than the acid may take, so that it lives through the ticks and its
    // loss can be read.
    Boss::StoneBoss& stone = HangStone(kStoneHp);
    const int bossHp = Hp();
    const int acid = SupportProperties::Of(TypeGun::TESLA_G).AcidDamageRate();
    ASSERT_GT(acid, 0);

    // Shots of no damage at all: whatever the boss and the stone lose afterwards is the acid's
    // doing.
    Shoot(TheBoss()->Owner(), 0);
    Shoot(stone.Owner(), 0);
    // Four seconds, in which three ticks of acid must have come, no more and no fewer. Each costs
    // the rate read above, so both targets lose three times that rate.
    game->RunSeconds(kTicks + 1);
    EXPECT_EQ(Hp(), bossHp - kTicks * acid);
    EXPECT_EQ(stone.HP(), kStoneHp - kTicks * acid);
}

// A boss is not tagged as a stone, so the band passes it by, but its sparks reach it.
TEST_F(BossTest, TheLightningsBandPassesABossByAndItsSparksHurtIt) {
    StartBossLevel(5);
    HoldFire();
    ShipProperties::Damage() = 1;
    Bonuses::LightingBonusWeaponMovement& lightning = *BonusesManager::Get<Bonuses::LightingBonusComponent>().instance;
    lightning.animationDisabled = true;                                   // it stands where it is, and strikes
    GameProperties::Instance().BonusesGuides[TypeBonus::LIGHTING] = true; // no guide stops the battle
    game->CatchBonus("LIGHTING");
    Engine::Object& boss = TheBoss()->Owner();
    // Sets the boss at the lightning's height for ten frames and then out of its reach for ten, so
    // that each crossing is a new contact and not one long one.
    const auto crossings = [&](int count) {
        for (int crossing = 0; crossing < count; ++crossing) {
            boss.MoveTo({0, lightning.Owner().Point().y});
            game->RunFrames(10);
            boss.MoveTo({0, 3.5f});
            game->RunFrames(10);
        }
    };

    // With the sparks stopped and the last of them gone, the band alone is left to touch the boss,
    // and three crossings must cost it nothing.
    for (const auto& sparks : lightning.particles) sparks->Stop();
    game->RunSeconds(1); // till the last spark has gone
    int before = Hp();
    crossings(3);
    EXPECT_EQ(Hp(), before) << "the band";

    for (const auto& sparks : lightning.particles) sparks->Play();
    // Read again after the sparks are back, so the loss measured is that of the next three
    // crossings alone.
    before = Hp();
    crossings(3);
    EXPECT_LE(Hp(), before - 2) << "two sparks at least";
}

TEST_F(BossTest, AStoneShowsWhatItHasLeftUntilAShotOfThatMuchBreaksIt) {
    StartBossLevel(5);
    HoldFire();
    Boss::StoneBoss& stone = HangStone(3);
    const auto number = [&stone] { return stone.textMesh->text; };
    Shoot(stone.Owner(), 1);
    game->RunFrames(2);
    EXPECT_EQ(stone.HP(), 2);
    EXPECT_EQ(number(), "2");
    EXPECT_EQ(stone.animator->CurrentState(), Boss::StoneBoss::BOOM_SCALE);

    // The event takes effect before EmitEvent returns: no frame runs before the number is read,
    // and it has gone from 2 to 1.
    EventManager::EmitEvent(GameEventType::SET_ONE_HIT_ALL_STONE);
    EXPECT_EQ(stone.HP(), 1);
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(HangStone(0, {1.5f, 3}).HP(), 1) << "a stone is never thrown with nothing";

    // The next shot destroys the stone, so the reference must not be used after it; the handle can
    // still be asked whether the stone exists.
    const Engine::Handle<Boss::StoneBoss> shot = stone;
    const int killed = BattleProperties::CrystalsKilledOnLevel();
    Shoot(stone.Owner(), 1);
    game->RunFrames(2);
    EXPECT_FALSE(shot);
    EXPECT_EQ(BattleProperties::CrystalsKilledOnLevel(), killed + 1);
    EXPECT_EQ(Occurrences(Events(), "CAMERA_SHAKE"), 1);
}

TEST_F(BossTest, TheBubbledBossIsHittableOnlyOnceTheFirstSatelliteToDieHasTakenTheOthers) {
    constexpr int kSatellites = 4;
    ASSERT_NO_FATAL_FAILURE(BeginLevel(30));
    ASSERT_TRUE(RunUntil([] { return TheBoss() != nullptr; }));
    BonusesManager::Activate<ShieldComponent>().RunWithoutGuide(60); // against the satellites' stones
    std::vector<Engine::Handle<BossSatellite>> satellites;
    ASSERT_TRUE(RunUntil([&] {
        // Built anew at each look, because the satellites become hittable one after another and a
        // list that was kept would hold some of them twice.
        satellites.clear();
        for (const std::string_view key : {Bosses::Boss6::SATELLITE0, Bosses::Boss6::SATELLITE1,
                                           Bosses::Boss6::SATELLITE2, Bosses::Boss6::SATELLITE3}) {
            const auto satellite = TheBoss()->Blackboard().Get<Engine::Handle<BossSatellite>>(key);
            if (satellite && satellite->Owner().Get<BossHasHitComponent>()) satellites.push_back(satellite);
        }
        return HasComeIn() && satellites.size() == kSatellites;
    }));
    // A further second after the entrance, to show that the boss stays closed while its satellites
    // live and is not merely late.
    game->RunSeconds(1);
    EXPECT_EQ(Hits(), nullptr) << "hittable behind its bubble";
    Events();

    satellites.front()->Owner().Require<BossHasHitComponent>().Die();
    ASSERT_TRUE(RunUntil([] { return Hits() != nullptr; }, 5));
    game->RunSeconds(1);
    EXPECT_TRUE(std::ranges::none_of(satellites, [](const auto& satellite) { return static_cast<bool>(satellite); }));
    // Just one was killed by hand, so the other three events show that its death took the rest
    // along.
    EXPECT_EQ(Occurrences(Events(), "DESTROY_SATELLITE"), kSatellites);
    const Trees::Blackboard& board = TheBoss()->Blackboard();
    // Goes below zero after four deaths, so the value is no count of the satellites that are left
    // and must not be read as one.
    EXPECT_EQ(board.Get<int>(Bosses::Boss6::COUNT_SATELLITE), -1);
    EXPECT_EQ(board.Get<float>(Bosses::Boss6::SPEED_BOSS), 4.0f);
    EXPECT_TRUE(std::ranges::none_of(TheBoss()->Owner().Children(), [](const auto& child) {
        return child->tag == Tags::STONE;
    })) << "the bubble";
    // Every satellite's death that it hears counts, whenever it comes.
    EventManager::EmitEvent(GameEventType::DESTROY_SATELLITE);
    EXPECT_EQ(board.Get<int>(Bosses::Boss6::COUNT_SATELLITE), -2);
}

// The battle is lost in the same step, so the death that the satellite is given only sounds: it circles on, whole,
// once the player goes on, and so does the other.
TEST_F(BossTest, ASatelliteThatRamsTheShipLivesOnWholeAfterAContinue) {
    constexpr int kSatellites = 2;
    StartBossLevel(15);
    std::vector<Engine::Handle<BossSatellite>> satellites;
    ASSERT_TRUE(RunUntil([&] {
        // Collected afresh each time, as a satellite counts here only when it is already hittable,
        // and the ramming needs one that can be given a death.
        satellites.clear();
        for (const std::string_view key : {Bosses::Boss3::SATELLITE0, Bosses::Boss3::SATELLITE1}) {
            const auto satellite = TheBoss()->Blackboard().Get<Engine::Handle<BossSatellite>>(key);
            if (satellite && satellite->Owner().Get<BossHasHitComponent>()) satellites.push_back(satellite);
        }
        return HasComeIn() && satellites.size() == kSatellites;
    }));
    for (const auto& satellite : satellites) satellite->Stop(); // they throw nothing, and stay where they are put
    HoldFire();
    BossSatellite& rammer = *satellites.front();
    const int hp = rammer.Blackboard().Get<int>(BossHasHitComponent::HP);
    // Empties the journal right before the ramming, so that the one explosion heard below is the
    // satellite's and not that of a stone swept away by HoldFire.
    game->TakeJournal();
    rammer.Owner().MoveTo(Player::Instance()->Owner().Point());
    ASSERT_TRUE(RunUntil([] { return BattleProperties::Status() == TypeGameplayStatus::DEFEAT; }, 2));
    game->RunSeconds(0.5f);
    EXPECT_FALSE(rammer.Blackboard().Get<bool>(BaseBossBehaviour::IS_DEATH)) << "the battle is lost";
    EXPECT_EQ(Occurrences(game->TakeJournal().sounds, "crystalExplotion"), 1) << "its death is called, and sounds";

    GameSceneManager::Instance()->Recover();
    // The checks that follow are about life after the continue, so the battle must really be going
    // on again; a death kept back by the defeat would show within the next second.
    ASSERT_TRUE(RunUntil([] { return BattleProperties::Status() == TypeGameplayStatus::NEW; }));
    game->RunSeconds(1);
    for (const auto& satellite : satellites) {
        ASSERT_TRUE(satellite);
        EXPECT_FALSE(satellite->Blackboard().Get<bool>(BaseBossBehaviour::IS_DEATH));
    }
    EXPECT_EQ(rammer.Blackboard().Get<int>(BossHasHitComponent::HP), hp) << "it lost no hit point";
    EXPECT_EQ(Occurrences(Events(), "DESTROY_SATELLITE"), 0);
}

/// How a boss's size goes while it dies: a swell to three times its size, a falling apart to nothing, or neither.
struct Death {
    int level;
    bool swells = false;
    bool fallsApart = false;
};

void PrintTo(const Death& row, std::ostream* out) { *out << "level " << row.level; }

class EachDeath : public BossTest, public testing::WithParamInterface<Death> {};

TEST_P(EachDeath, GoesItsOwnWayAndTakesEveryStoneAndSatelliteAlong) {
    const Death& death = GetParam();
    MeetBoss(death.level, 120); // the shield against the stones
    ASSERT_TRUE(RunUntil(HasComeIn, 30));
    // No hit component after the entrance means a boss behind a bubble, which has to be opened
    // before it can be killed.
    if (!Hits()) {
        // Behind its bubble: the first satellite to die takes the others, and lays it open.
        BattleProperties::CrystalsChildren().Active().ForEach<BossSatellite>([](BossSatellite& satellite) {
            if (auto* hits = satellite.Owner().Get<BossHasHitComponent>()) hits->Die();
        });
        ASSERT_TRUE(RunUntil([] { return Hits() != nullptr; }, 10));
    }
    game->RunSeconds(1);
    Events();

    // The boss may be gone before the victory screen comes, so a handle is kept that can be asked
    // in each frame.
    const Engine::Handle<BaseBossBehaviour> boss = *TheBoss();
    Hits()->Die();
    // Both records start at the normal size, so a boss that neither swells nor shrinks leaves them
    // at 1.
    float largest = 1;
    float smallest = 1;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (boss) {
                largest = std::max(largest, boss->Owner().local.scale.x);
                smallest = std::min(smallest, boss->Owner().local.scale.x);
            }
            return game->ReadState().screen == ScreenNames::kBossVictory;
        },
        60));
    EXPECT_EQ(largest, death.swells ? 3 : 1);
    if (death.fallsApart) {
        // The last shrinking step may go past zero, so anything from 0 down counts as fallen
        // apart.
        EXPECT_LE(smallest, 0);
    }
    EXPECT_EQ(Occurrences(Events(), "DESTROY_BOSS"), 1);
    EXPECT_EQ(BattleProperties::CrystalsChildren().Active().Count(), 0) << "a stone or a satellite";
    // The boss may still be there on the victory screen, and some have no body image; the check
    // applies where both exist.
    if (boss && boss->RootImage()) {
        EXPECT_FALSE(boss->RootImage()->IsActive()) << "its body is hidden";
    }
}

INSTANTIATE_TEST_SUITE_P(Bosses, EachDeath,
                         testing::Values(Death{5}, Death{10}, Death{15}, Death{20, true}, Death{25, false, true},
                                         Death{30}, Death{35}),
                         [](const auto& row) { return fmt::format("Level{}", row.param.level); });

struct NewWeaponAfter {
    int bossLevel;
    bool isShown;
};

class NewWeaponBox : public BossTest, public testing::WithParamInterface<NewWeaponAfter> {};

// The text has to show exactly once or not at all, so a box shown twice fails as well as a missing
// one.
TEST_P(NewWeaponBox, ShowsTheNewGunAfterTheBossesThatBringOne) {
    StartBossLevel(GetParam().bossLevel);
    Hits()->Die();
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBossVictory, 60));
    game->RunFrames();
    const std::vector<std::string> texts = game->ReadState().texts;
    EXPECT_EQ(std::ranges::count(texts, "A new gun waits for you in the garage!"), GetParam().isShown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, NewWeaponBox,
                         testing::Values(NewWeaponAfter{5, true}, NewWeaponAfter{35, true}, NewWeaponAfter{40, false}));

// What may stop a boss level before its end, at each stage of the boss, must leave it winnable, and leave nothing
// of the boss behind once it is won.

enum class Stage { Entrance, Fight, Dying };
// A pause and a continue go on with the same boss, while a restart and a reload begin the level
// again with a new one. Winning has to work in both cases.
enum class Interruption { Pause, DeathAndContinue, Restart, Reload };

struct Interrupted {
    Stage stage;
    Interruption interruption;
};

void PrintTo(const Interrupted& row, std::ostream* out) {
    *out << static_cast<int>(row.stage) << '/' << static_cast<int>(row.interruption);
}

class InterruptedBoss : public BossTest, public testing::WithParamInterface<Interrupted> {
protected:
    /// The boss with satellites, stones and effects of every kind.
    static constexpr int kLevel = 15;

    // Each stage passes through those before it and stops a little way in: one second after the
    // boss appears, three seconds into the fight, or half a second into the dying.
    void Reach(Stage stage) {
        ASSERT_NO_FATAL_FAILURE(BeginLevel(kLevel));
        ASSERT_TRUE(RunUntil([] { return TheBoss() != nullptr; }));
        game->RunFrames(Engine::Time::kFramesPerSecond);
        if (stage == Stage::Entrance) return;
        ASSERT_TRUE(RunUntil(HasComeIn));
        game->RunFrames(3 * Engine::Time::kFramesPerSecond);
        if (stage == Stage::Fight) return;
        Hits()->Die();
        game->RunFrames(Engine::Time::kFramesPerSecond / 2);
    }

    void Interrupt(Interruption interruption) {
        switch (interruption) {
        case Interruption::Pause:
            game->Tap("SettingsButton");
            game->RunFrames(2 * Engine::Time::kFramesPerSecond);
            game->Tap("SettingsCloseButton");
            return;
        case Interruption::DeathAndContinue:
            CrashTheShip();
            // Waits for the defeat screen and not just the status, so the continue comes at the
            // point where a player could ask for it.
            ASSERT_TRUE(RunUntilScreen(ScreenNames::kBossDefeat));
            GameSceneManager::Instance()->Recover();
            return;
        case Interruption::Restart: GameSceneManager::Instance()->Restart(ScreenNames::kBattle); return;
        case Interruption::Reload:
            GameSceneManager::Instance()->RefreshGameScene();
            ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
            // No level is set this time: the saved one has to survive the reload, and the caller
            // later expects the win to lead on from it.
            game->Tap("GameManager.StartGame");
            return;
        }
    }

    /// Kills the boss, unless it is dying already, and waits for the victory screen.
    void Win() {
        // Two cases are awaited at once: a boss that was dying when interrupted goes on dying,
        // while a restarted level brings a new one that must first become hittable.
        ASSERT_TRUE(RunUntil([] { return IsDying() || Hits() != nullptr; }, 30));
        if (!IsDying()) Hits()->Die();
        ASSERT_TRUE(RunUntilScreen(ScreenNames::kBossVictory, 60));
        // Gives effects and stones of the dead boss two seconds to go, so that what is counted
        // afterwards is what really stayed behind.
        game->RunFrames(2 * Engine::Time::kFramesPerSecond);
    }

    // Looks at active bosses alone, so a used one that was put away does not count.
    static int LiveBosses() {
        int count = 0;
        BattleProperties::CrystalsPrimary().Active().ForEach<BaseBossBehaviour>([&](BaseBossBehaviour&) { ++count; });
        return count;
    }
};

TEST_P(InterruptedBoss, LeavesTheLevelWinnableAndNothingBehind) {
    const auto [stage, interruption] = GetParam();
    Reach(stage);
    Interrupt(interruption);
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    game->RunFrames();
    // Exactly one: an interruption that begins the level again must not leave the old boss beside
    // the new one.
    EXPECT_EQ(LiveBosses(), 1);
    Events();
    Win();
    EXPECT_EQ(WithProperties::Common().Level, kLevel + 1);
    EXPECT_EQ(Occurrences(Events(), "BATTLE_WIN"), 1);
    // Taken on the victory screen two seconds after the win, the same point at which the
    // undisturbed run below ends. A listener that the interruption left registered makes the two
    // numbers differ.
    const std::size_t listeners = game->ReadState().counts.listeners;
    EXPECT_EQ(BattleProperties::CrystalsChildren().Active().Count(), 0) << "a satellite or a stone";
    EXPECT_LE(BattleProperties::CrystalsPrimary().Active().Count(), 1) << "the hidden boss waits for the next level";
    ASSERT_TRUE(RunUntilButton("NextLevelButton"));
    game->Tap("NextLevelButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    game->RunFrames();
    // The level after the boss's has none, so a boss found here would be the old one carried over.
    EXPECT_EQ(LiveBosses(), 0);

    // The same level, won without a stop.
    Restart();
    // Sets the same boss level again and goes straight on to the win, which makes this count the
    // measure for the interrupted run.
    Reach(Stage::Entrance);
    Win();
    EXPECT_EQ(listeners, game->ReadState().counts.listeners);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, InterruptedBoss,
    testing::Values(Interrupted{Stage::Entrance, Interruption::Pause},
                    Interrupted{Stage::Entrance, Interruption::DeathAndContinue},
                    Interrupted{Stage::Entrance, Interruption::Restart},
                    Interrupted{Stage::Entrance, Interruption::Reload}, Interrupted{Stage::Fight, Interruption::Pause},
                    Interrupted{Stage::Fight, Interruption::DeathAndContinue},
                    Interrupted{Stage::Fight, Interruption::Restart}, Interrupted{Stage::Fight, Interruption::Reload},
                    // A dying boss has won already: a stone can no longer kill the ship.
                    Interrupted{Stage::Dying, Interruption::Pause}, Interrupted{Stage::Dying, Interruption::Restart},
                    Interrupted{Stage::Dying, Interruption::Reload}));

} // namespace
} // namespace Testing
