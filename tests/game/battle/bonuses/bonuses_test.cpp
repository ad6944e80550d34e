/*
 * Plays bonuses in the running game and checks what they do to the ship, the guns, the field and
 * the journal of events, from the catch to the end. Most tests start a battle, catch a bonus by
 * its name, run a number of frames and then compare the state with what it was before. Bonuses,
 * ship and battle are reached through shared managers and properties, so the values to compare
 * with are read after the battle has started and before the catch. Events() empties the journal as
 * it reads it, which is why a bare call to it stands before a step whose events are counted.
 * Tables of cases drive the checks that several bonuses or several endings have in common.
 */
#include "../battle_fixture.h"
#include "engine/core/world.h"
#include "engine/physics/point_effector.h"
#include "framework/ui/game_scene_event_type.h"
#include "framework/ui/game_scene_manager.h"
#include "framework/ui/menus_manager.h"
#include "game/battle/bonuses/bonus_pieces.h"
#include "game/battle/bonuses/bonuses_manager.h"
#include "game/battle/bonuses/effects/field_effects.h"
#include "game/battle/bonuses/effects/lighting.h"
#include "game/battle/bonuses/effects/ship_effects.h"
#include "game/battle/flow/canvas_script.h"
#include "game/battle/guns/base_gun.h"
#include "game/battle/ship/bot.h"
#include "game/battle/ship/player.h"
#include "game/data/game_event_type.h"
#include "game/data/game_properties.h"
#include "game/data/screen_names.h"
#include "game/data/ship_properties.h"

namespace {

using namespace Shardvane;
using namespace Shardvane::Bonuses;
using namespace Shardvane::Scenes::GameScene;
using Testing::Occurrences;

BaseBonusComponent& Effect(TypeBonus type) { return BonusesManager::Get(type); }

// The table of event names is indexed by the bonus first and then by begin or end; the result is
// the name to look for in the journal.
std::string_view BeginOf(TypeBonus type) { return GameEventType::BONUSES[type][GameEventType::BONUS_BEGIN_INDEX]; }
std::string_view EndOf(TypeBonus type) { return GameEventType::BONUSES[type][GameEventType::BONUS_END_INDEX]; }

Guns::BaseGun& Gun() { return *Player::Instance()->Gun; }

// Looks only at the roots of the world, so a ship that hangs under another object is not counted,
// nor is one that is switched off.
int ActiveSupportShips() {
    int count = 0;
    for (const Engine::Object* root : Engine::World::Get().Roots()) {
        if (root->IsActive() && root->Get<Bot>()) ++count;
    }
    return count;
}

/// The battle of a player who has read every bonus's guide, with the field left to the test.
class BonusesTest : public Testing::BattleTest {
protected:
    /// With a crystal in the middle of the field that the guns do not break, so that the level goes on after a pause.
    void StartBattle() {
        // The qualified name is needed: this method hides the fixture's own, and a plain call
        // would call itself without end.
        BattleTest::StartBattle();
        // It has to come after the fixture's start, which disposes of the crystals on the field
        // and sets the level's hit points to zero.
        Testing::PlaceCrystal({0, 2});
        // A bonus whose guide is unread stops the battle when it is caught, and the frames that a
        // test runs next would not count for the effect.
        for (const TypeBonus type : Engine::kValuesOf<TypeBonus>) GameProperties::Instance().BonusesGuides[type] = true;
    }

    void Catch(TypeBonus type) {
        game->CatchBonus(NameOf(type));
        // One frame passes after the catch, and tests that count frames have to include it.
        game->RunFrames();
    }
};

TEST_F(BonusesTest, ATimerShowsTheSecondsReallyLeft) {
    StartBattle();
    Catch(TypeBonus::SHIELD);
    const BonusTimerComponent& timer = *Effect(TypeBonus::SHIELD).timerComponent;
    ASSERT_TRUE(timer.Owner().IsActive());

    // With the frame that Catch ran this makes 60, one second of the shield's five, so four are
    // left.
    game->RunFrames(59);
    EXPECT_NEAR(timer.Seconds(), 4, 0.05f);
    EXPECT_EQ(timer._text->text, fmt::format("{:.2f}s", timer.Seconds()));
    // These 230 frames bring the total to 290 of 300, which leaves 10 frames or about 0.17
    // seconds. The 15 after them pass the end by 5 frames.
    game->RunFrames(3 * 60 + 50);
    EXPECT_LT(timer.Seconds(), 0.2f) << "the shield is about to end";
    EXPECT_TRUE(Effect(TypeBonus::SHIELD).IsActivated());
    game->RunFrames(15);
    EXPECT_FALSE(Effect(TypeBonus::SHIELD).IsActivated());
    EXPECT_FALSE(timer.Owner().IsActive());
}

TEST_F(BonusesTest, ADeathOrAWinEndsOnlyTheEffectsThatRunAndLeavesTheGunAndTheSupportShipAlone) {
    // The support gun is chosen before the battle starts, so that its ship is there from the
    // beginning.
    ShipProperties::Instance().SetSupport_TypeGun(TypeGun::ROCKET);
    StartBattle();
    const int lines = Gun().Lines;
    // The spray has run and ended once, so that it knows the gun.
    Catch(TypeBonus::BULLET_SPRAY);
    ASSERT_EQ(Gun().Lines, lines + 2);
    ASSERT_TRUE(RunUntil([] { return !Effect(TypeBonus::BULLET_SPRAY).IsActivated(); }, 10));
    ASSERT_EQ(Gun().Lines, lines);
    ASSERT_TRUE(Bot::Instance() && Bot::Instance()->Owner().IsActive());
    // Drops the spray's own begin and end, since the loop below expects no end event of any bonus.
    Events();

    ClearLevel();
    game->RunFrames(2);
    const std::vector<std::string> events = Events();
    ASSERT_EQ(Occurrences(events, GameSceneEventType::BATTLE_BEGIN_WIN), 1);
    // Had the win ended the spray a second time, the two lines it adds would have been taken off
    // twice and the gun left with fewer than at the start.
    EXPECT_EQ(Gun().Lines, lines);
    EXPECT_TRUE(Bot::Instance()->Owner().IsActive()) << "the chosen support ship flies off with the ship";
    for (const TypeBonus type : Engine::kValuesOf<TypeBonus>)
        EXPECT_EQ(Occurrences(events, EndOf(type)), 0) << NameOf(type);
}

TEST_F(BonusesTest, APauseAndTheLevelsEndReachTheEffectsOfTheScenesFirstLevel) {
    // The scene's first frame clears the battle's collections, after its effects joined them.
    StartBattle();
    Catch(TypeBonus::SHIELD);
    BaseBonusComponent& shield = Effect(TypeBonus::SHIELD);
    ASSERT_TRUE(shield.icon->Owner().IsActive());
    game->Tap("SettingsButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kSettings));
    EXPECT_FALSE(shield.IsActivated());
    EXPECT_FALSE(shield.icon->Owner().IsActive());
    EXPECT_FALSE(shield.timerComponent->Owner().IsActive());
    // The pause has to end the shield through its normal end, and only once, so that listeners to
    // the event can undo what they did.
    EXPECT_EQ(Occurrences(Events(), EndOf(TypeBonus::SHIELD)), 1);

    game->Tap("SettingsCloseButton");
    ASSERT_TRUE(RunUntilScreen(ScreenNames::kBattle));
    Catch(TypeBonus::SLOW_SPEED);
    ASSERT_EQ(BattleProperties::PlayerSpeedX(), Constants::SPEED_PLAYER_X * 0.5f);
    // Clears the journal of the catch and of the way back from the settings, so that the count
    // below belongs to the change of level.
    Events();
    GameSceneManager::Instance()->NextLevel(std::string(ScreenNames::kBattle));
    game->RunFrames();
    EXPECT_FALSE(Effect(TypeBonus::SLOW_SPEED).IsActivated());
    EXPECT_EQ(BattleProperties::PlayerSpeedX(), Constants::SPEED_PLAYER_X);
    EXPECT_EQ(Occurrences(Events(), EndOf(TypeBonus::SLOW_SPEED)), 1);
}

TEST_F(BonusesTest, TheFirstCatchOfABonusExplainsItAndItsCloseButtonResumesTheBattleWithTheBonus) {
    StartBattle();
    // StartBattle has marked the guides as read, so the one under test is made unread again
    // afterwards.
    GameProperties::Instance().BonusesGuides[TypeBonus::MAGNET] = false;
    Catch(TypeBonus::MAGNET);
    const std::string close = "BonusGuideCloseButton:MAGNET";
    ASSERT_TRUE(RunUntilButton(close, 2));
    EXPECT_EQ(CanvasScript::Status(), TypeGameStatus::STOPPED);
    EXPECT_FALSE(Effect(TypeBonus::MAGNET).IsRunning()) << "the bonus waits for the player to read";
    // The guide counts as read once it is open, before its close button is tapped.
    EXPECT_TRUE(GameProperties::Instance().BonusesGuides[TypeBonus::MAGNET]);

    game->Tap(close);
    game->RunFrames();
    EXPECT_EQ(CanvasScript::Status(), TypeGameStatus::RUNNING);
    EXPECT_TRUE(Effect(TypeBonus::MAGNET).IsRunning());
    EXPECT_EQ(game->ReadState().FindButton(close), nullptr);

    // The next catch of it goes straight on.
    ASSERT_TRUE(RunUntil([] { return !Effect(TypeBonus::MAGNET).IsActivated(); }, 10));
    // The first magnet has to be over before this catch, or IsRunning could still be true because
    // of the earlier one.
    Catch(TypeBonus::MAGNET);
    EXPECT_TRUE(Effect(TypeBonus::MAGNET).IsRunning());
    EXPECT_EQ(CanvasScript::Status(), TypeGameStatus::RUNNING);
}

// The band strikes what is tagged as a crystal or a stone once as it enters; the sparks that run along it strike
// whatever has hit points each time one touches it, a satellite or a boss as well.
struct InTheBand {
    std::string_view name;
    /// Puts it still at that place, and gives the hits that it takes.
    const std::vector<int>& (*place)(Engine::Vec2 at);
    // Whether one hit of three times the ship's damage is expected; hits by the sparks are
    // expected either way.
    bool isStruckByTheBand;
};

// GoogleTest finds this by the type of the parameter and prints the name in its messages instead
// of the bytes of the struct.
void PrintTo(const InTheBand& row, std::ostream* out) { *out << row.name; }

class Lightning : public BonusesTest, public testing::WithParamInterface<InTheBand> {};

TEST_P(Lightning, StrikesWithEachSparkByTheShipsDamageAndWithItsBandThreeTimesOnlyWhatIsTaggedAsAStone) {
    ASSERT_TRUE(RunUntilButton("GameManager.StartGame"));
    // The weapon's damage is set before the battle starts. With 7, a spark deals 7 and the band
    // 21, so the two can be told apart in the list of hits.
    game->Set("PRIMARY_WEAPON_DAMAGE", "7");
    StartBattle();
    // The ship's own shots would otherwise add hits to the list that could be taken for those of
    // the sparks.
    Gun().ToggleShooting(false);
    const int damage = ShipProperties::Damage();
    ASSERT_EQ(damage, 7);
    LightingBonusWeaponMovement& lightning = *BonusesManager::Get<LightingBonusComponent>().instance;
    lightning.animationDisabled = true; // it stands where it is, and strikes
    // The thing is put at the lightning's own height, where the band and the sparks reach it. The
    // reference is to the list inside the placed object, so it fills up while the frames run.
    const std::vector<int>& hits = GetParam().place({-2, lightning.Owner().Point().y});
    Catch(TypeBonus::LIGHTING);
    game->RunSeconds(2);

    // Exactly one such hit in the two seconds shows that the band strikes on entering and not
    // again while it stays in contact.
    EXPECT_EQ(std::ranges::count(hits, 3 * damage), GetParam().isStruckByTheBand ? 1 : 0) << "the band";
    EXPECT_GE(std::ranges::count(hits, damage), 2) << "its sparks";
    // A hit that is neither 7 nor 21 would mean that something else struck, or that a damage was
    // scaled wrongly.
    EXPECT_EQ(std::ranges::count_if(hits, [&](int hit) { return hit != damage && hit != 3 * damage; }), 0);
}

INSTANTIATE_TEST_SUITE_P(Things, Lightning,
                         testing::Values(InTheBand{"Crystal",
                                                   [](Engine::Vec2 at) -> const std::vector<int>& {
                                                       // The lambda names its return type because a deduced
                                                       // one would drop the reference, and the lambda would
                                                       // then no longer convert to the table's function
                                                       // pointer.
                                                       return Testing::PlaceCrystal(at).hits;
                                                   },
                                                   true},
                                         // Tagged as satellites and bosses are, which do not bounce.
                                         InTheBand{"Satellite",
                                                   [](Engine::Vec2 at) -> const std::vector<int>& {
                                                       Testing::Target& target = Testing::Target::Place(at);
                                                       // Place tags its target as a stone, which the band
                                                       // would strike; the tag is replaced before a frame
                                                       // runs, so no contact sees the old one.
                                                       target.Owner().tag = std::string(Tags::CRYSTAL_BASE);
                                                       return target.hits;
                                                   },
                                                   false}),
                         [](const testing::TestParamInfo<InTheBand>& row) { return std::string(row.param.name); });

// A falling item says what it holds: the bonus's picture in green when it helps and in red when it hinders, and the
// bonus's name.
class FallingItem : public BonusesTest, public testing::WithParamInterface<TypeBonus> {};

TEST_P(FallingItem, ShowsItsBonusesPictureInItsColourAndItsName) {
    StartBattle();
    const TypeBonus type = GetParam();
    BaseBonusInGameComponent& item = BonusesManager::CreateInGame(type);
    item.Owner().MoveTo({0, 3});
    item.Owner().SetActive(true);
    game->RunFrames();

    ASSERT_TRUE(item.sr);
    EXPECT_EQ(item.sr->sprite, BonusesManager::Instance()->Sprites[type]);
    EXPECT_EQ(item.sr->color, BonusesManager::IsGood(type) ? BonusesManager::GOOD_COLOR : BonusesManager::BAD_COLOR);
    ASSERT_TRUE(item.tmpText);
    EXPECT_TRUE(item.tmpText->Owner().IsActive());
    EXPECT_EQ(item.tmpText->text, NameOf(type));
    for (const Engine::Object* child : item.Owner().Children()) {
        const auto* picture = child->Get<Engine::SpriteRenderer>();
        // Children without a sprite are passed over, and so is the picture itself, whose tint was
        // checked above. Any other sprite has to keep the default colour.
        if (picture && picture != item.sr.Get()) {
            EXPECT_EQ(picture->color, Engine::Color{}) << "only the picture is tinted";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bonuses, FallingItem,
                         testing::Values(TypeBonus::SHIELD, TypeBonus::SLOW_SPEED_RATE, TypeBonus::FREEZING),
                         [](const testing::TestParamInfo<TypeBonus>& row) { return std::string(NameOf(row.param)); });

TEST_F(BonusesTest, AWinBreaksTheFallingItemsUncaught) {
    StartBattle();
    // The items hang to the left and right of the middle and above the ship, so that neither is
    // caught before the win.
    BonusesManager::CreateInGame(TypeBonus::SHIELD).Owner().MoveTo({1, 3});
    BonusesManager::CreateInGame(TypeBonus::BIG_MODELS).Owner().MoveTo({-1, 3});
    game->RunFrames();
    ASSERT_EQ(BattleProperties::Bonuses().Active().Count(), 2);
    Events();

    ClearLevel();
    game->RunFrames();
    EXPECT_TRUE(BattleProperties::Bonuses().Active().Empty());
    // The items have to go without the event of a catch, or the win would hand out their bonuses.
    EXPECT_EQ(Occurrences(Events(), GameEventType::CATCH_BONUS), 0);
}

TEST_F(BonusesTest, TheSecondLevelsCoinGiftClosesOnlyOnceItWasPaid) {
    StartBattle();
    BonusesRulesProperties& rules = GameProperties::Instance().BonusesRules;
    // The first event comes while no gift is pending and has to change nothing. Only the second,
    // after the flag is set, may close the rule.
    EventManager::EmitEvent(GameEventType::GAME_VERIFY_BONUSES_DONE);
    EXPECT_FALSE(rules.Rule1Finished);
    rules.Rule1Pending = true;
    EventManager::EmitEvent(GameEventType::GAME_VERIFY_BONUSES_DONE);
    EXPECT_TRUE(rules.Rule1Finished);
}

// The shield's bubble fits the ship it guards, big or not, however the shield began.

enum class Step { CATCH_SHIELD, CATCH_BIG, DOUBLE_TAP, REVIVE, BIG_ENDS };

// The steps are taken in order after the battle has started, and isBig describes the ship only
// once the last of them is done.
struct BubbleCase {
    std::string_view name;
    std::vector<Step> steps;
    /// The ship at the end of its steps.
    bool isBig;
};

void PrintTo(const BubbleCase& row, std::ostream* out) { *out << row.name; }

/// The sizes of the bubble's two pictures in the world, over the ship's own scale.
Engine::Vec2 BubbleOverShip() {
    const auto& image = *BonusesManager::Get<ShieldComponent>().shieldImage->Get<ShieldImageComponent>();
    // The scale in the world is used, not the local one, because the bubble's pictures are
    // measured in the world as well.
    const float ship = Player::Instance()->Owner().WorldPose().scale.x;
    // Measures the first child of the holder, which therefore has to have at least one.
    const auto size = [](const Handle<Engine::Object>& holder) {
        return holder->Children().front()->WorldPose().scale.x;
    };
    // The vector is only a pair of sizes, the ring in x and the glow in y. Dividing by the ship's
    // scale makes them comparable: a ship that grows from 0.7 to 0.98 with a bubble that grows by
    // the same 1.4 gives the same pair.
    return Engine::Vec2(size(image._transform1), size(image._transform2)) / ship;
}

class ShieldBubble : public BonusesTest, public testing::WithParamInterface<BubbleCase> {
protected:
    void Take(Step step) {
        switch (step) {
        case Step::CATCH_SHIELD: return Catch(TypeBonus::SHIELD);
        case Step::CATCH_BIG:
            // A second apart, so that the big ship ends first.
            Catch(TypeBonus::BIG_MODELS);
            // The shield caught after this second is still up when the big ship ends, which the
            // case that shrinks again relies on.
            return game->RunFrames(60);
        case Step::DOUBLE_TAP:
            // Two frames down and two frames up for each tap let the game see both the touch and
            // the lift, and the second tap follows within eight frames in all.
            for (int tap = 0; tap < 2; ++tap) {
                game->Touch({0.5f, 0.6f});
                game->RunFrames(2);
                game->Lift();
                game->RunFrames(2);
            }
            return;
        case Step::REVIVE:
            // Nothing is caught here: the event of a revival alone has to raise the shield.
            EventManager::EmitEvent(GameSceneEventType::BATTLE_CONTINUE_ON_RECOVER_LEVEL);
            return game->RunFrames();
        case Step::BIG_ENDS:
            ASSERT_TRUE(RunUntil([] { return !BonusesManager::IsActive<BigModelsComponent>(); }, 6));
            // One more frame lets the ship and the bubble settle at their smaller size before they
            // are measured.
            return game->RunFrames();
        }
    }
};

TEST_P(ShieldBubble, KeepsItsDrawnSizeInTheShipsUnits) {
    StartBattle();
    // Measured before any step, while the ship has its usual size, this is the proportion that has
    // to hold afterwards.
    const Engine::Vec2 drawn = BubbleOverShip();
    for (const Step step : GetParam().steps) Take(step);

    ASSERT_TRUE(BonusesManager::Get<ShieldComponent>().shieldImage->IsActive());
    // Checks that the steps led to the intended ship, 0.7 or 0.7 * 1.4 = 0.98. Without it the
    // comparison of the bubbles could pass on a ship that never grew.
    EXPECT_NEAR(Player::Instance()->Owner().local.scale.x, GetParam().isBig ? 0.7f * 1.4f : 0.7f, 1e-4f);
    const Engine::Vec2 shown = BubbleOverShip();
    EXPECT_NEAR(shown.x, drawn.x, 1e-4f) << "the ring";
    EXPECT_NEAR(shown.y, drawn.y, 1e-4f) << "the glow";
}

// Growing is tried before and after the shield's start, since the bubble has to follow a change of
// scale as well as fit a scale already changed.
INSTANTIATE_TEST_SUITE_P(
    Starts, ShieldBubble,
    testing::Values(BubbleCase{"Caught", {Step::CATCH_SHIELD}, false},
                    BubbleCase{"CaughtThenGrown", {Step::CATCH_SHIELD, Step::CATCH_BIG}, true},
                    BubbleCase{"GrownThenCaught", {Step::CATCH_BIG, Step::CATCH_SHIELD}, true},
                    BubbleCase{"GrownCaughtAndShrunk", {Step::CATCH_BIG, Step::CATCH_SHIELD, Step::BIG_ENDS}, false},
                    BubbleCase{"PerkOnAGrownShip", {Step::CATCH_BIG, Step::DOUBLE_TAP}, true},
                    BubbleCase{"Revived", {Step::REVIVE}, false}),
    [](const testing::TestParamInfo<BubbleCase>& row) { return std::string(row.param.name); });

// What each effect does to the battle, and how it comes to an end.

enum class Ending { TIME, PAUSE, DEATH, WIN };

// Taken just before the catch, for the effects whose result is a change from the starting value
// and not a fixed state.
struct Look {
    int lines = 0;
    // A whole number, so the half that the slow rate is compared with is rounded down, as 5 / 2
    // gives 2.
    int rateFire = 0;
    int supportShips = 0;
};

/// Whether the effect's result is there to see.
using Result = bool (*)(const Look& before);

// A field works only if its object is active and the effector on it is enabled, so either one
// switched off counts as the field being off.
template <class Field>
bool IsFieldOn() {
    const PointEffector& effector = *BonusesManager::Get<Field>().effector;
    return effector.Owner().IsActive() && effector.IsEnabled();
}

// The same check is used three times: it has to be false before the catch, true after it and false
// again after the ending.
struct Case {
    TypeBonus type;
    Result shows;
};

void PrintTo(const Case& row, std::ostream* out) { *out << NameOf(row.type); }

void PrintTo(Ending ending, std::ostream* out) {
    // The names follow the order of the enumerators in Ending, which serve as the index. An ending
    // added without a name makes at() throw instead of reading past the array.
    constexpr std::array kNames{"time", "pause", "death", "win"};
    *out << kNames.at(static_cast<std::size_t>(ending));
}

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. What they compare with comes in through the Look.
constexpr Case kCases[] = {
    {TypeBonus::A_MAGNET, [](const Look&) { return IsFieldOn<AMagnetComponent>(); }},
    {TypeBonus::MAGNET, [](const Look&) { return IsFieldOn<MagnetComponent>(); }},
    {TypeBonus::HIT_TO_COINS, [](const Look&) { return BonusesManager::IsActive<HitToCoinsComponent>(); }},
    // Over within its frame: what it leaves is crystals with one hit point.
    {TypeBonus::ONE_HIT_STONE, [](const Look&) { return BonusesManager::IsActive<OneHitStoneComponent>(); }},
    {TypeBonus::SHIELD, [](const Look&) { return BonusesManager::Get<ShieldComponent>().shieldImage->IsActive(); }},
    {TypeBonus::BULLET_SPRAY, [](const Look& before) { return Gun().Lines == before.lines + 2; }},
    {TypeBonus::FAST_SPEED_RATE, [](const Look& before) { return Gun().RateFire == before.rateFire * 2; }},
    {TypeBonus::SUPPORT, [](const Look& before) { return ActiveSupportShips() == before.supportShips + 1; }},
    {TypeBonus::LIGHTING,
     [](const Look&) { return BonusesManager::Get<LightingBonusComponent>().instanceContainer->IsActive(); }},
    // The blast goes on by itself; the effect is its announcement.
    {TypeBonus::BOMB, [](const Look&) { return BonusesManager::IsActive<BombBonusComponent>(); }},
    {TypeBonus::SLOW_SPEED,
     [](const Look&) { return BattleProperties::PlayerSpeedX() == Constants::SPEED_PLAYER_X * 0.5f; }},
    {TypeBonus::SLOW_SPEED_RATE, [](const Look& before) { return Gun().RateFire == before.rateFire / 2; }},
    {TypeBonus::BIG_MODELS,
     [](const Look&) { return std::abs(Player::Instance()->Owner().local.scale.x - 0.7f * 1.4f) < 1e-4f; }},
    {TypeBonus::FREEZING, [](const Look&) { return BonusesManager::IsActive<FreezingComponent>(); }},
    {TypeBonus::DOUBLE_SUPPORT, [](const Look& before) { return ActiveSupportShips() == before.supportShips + 2; }},
};

class EffectTable : public BonusesTest, public testing::WithParamInterface<std::tuple<Case, Ending>> {
protected:
    // Brings the effect to its end in one of four ways and returns when the game has had time to
    // react; the caller checks the result.
    void End(TypeBonus type, Ending ending) {
        switch (ending) {
        case Ending::TIME:
            // The lightning lasts as long as its flight.
            ASSERT_TRUE(RunUntil([type] { return !Effect(type).IsActivated(); }, 25));
            break;
        case Ending::PAUSE:
            game->Tap("SettingsButton");
            ASSERT_TRUE(RunUntilScreen(ScreenNames::kSettings));
            break;
        case Ending::DEATH:
            // Only the event is sent, without damage to the ship, and two frames give the battle
            // time to act on it.
            EventManager::EmitEvent(GameSceneEventType::BATTLE_PLAYER_DEATH);
            game->RunFrames(2);
            break;
        case Ending::WIN:
            ClearLevel();
            game->RunFrames(2);
            break;
        }
    }
};

TEST_P(EffectTable, BeginsShowsItsResultAndIsUndoneOnce) {
    const auto [row, ending] = GetParam();
    StartBattle();
    // The bomb's blast leaves the level unfinished.
    BattleProperties::LeftHP() += 1000;
    // The whole look is taken at once, after the battle has started, so that a support ship
    // already flying is part of the starting count.
    const Look before{.lines = Gun().Lines, .rateFire = Gun().RateFire, .supportShips = ActiveSupportShips()};
    ASSERT_FALSE(row.shows(before));
    Events();

    // Calls the game directly and not Catch, whose extra frame would already have ended the bonus
    // that lasts one frame.
    game->CatchBonus(NameOf(row.type));
    EXPECT_TRUE(row.shows(before));
    EXPECT_TRUE(Effect(row.type).IsActivated());
    game->RunFrames();
    // Kept, because reading empties the journal: the beginning is in this part, while the end may
    // be in this one or in the part read after the ending.
    std::vector<std::string> events = Events();
    if (row.type == TypeBonus::ONE_HIT_STONE) {
        EXPECT_EQ(Occurrences(events, GameEventType::SET_ONE_HIT_ALL_STONE), 1);
        EXPECT_FALSE(Effect(row.type).IsActivated()) << "it lasts one frame";
    } else {
        EXPECT_TRUE(row.shows(before));
        EXPECT_TRUE(Effect(row.type).icon->Owner().IsActive());
    }
    if (row.type == TypeBonus::BOMB) {
        // The placed crystal is gone after the blast. Should its 100000 hit points be taken from
        // the 101000 counted, 1000 are left, so the level is not won before the chosen ending.
        EXPECT_TRUE(RunUntil([] { return BattleProperties::AllCrystals().Active().Empty(); }, 1));
        EXPECT_EQ(BattleProperties::BombBonuses(), 1);
    }

    End(row.type, ending);
    EXPECT_FALSE(row.shows(before));
    EXPECT_FALSE(Effect(row.type).IsActivated());
    EXPECT_FALSE(Effect(row.type).icon->Owner().IsActive());
    // Joins both parts, so that an effect that was over early and is ended again by a pause, death
    // or win shows up as two ends.
    std::ranges::move(Events(), std::back_inserter(events));
    EXPECT_EQ(Occurrences(events, BeginOf(row.type)), 1);
    EXPECT_EQ(Occurrences(events, EndOf(row.type)), 1) << "each beginning has one end";
    // The check in the table only tells that the changed value is gone; for these two the exact
    // starting value has to be back.
    if (row.type == TypeBonus::SLOW_SPEED) {
        EXPECT_EQ(BattleProperties::PlayerSpeedX(), Constants::SPEED_PLAYER_X);
    } else if (row.type == TypeBonus::BIG_MODELS) {
        EXPECT_FLOAT_EQ(Player::Instance()->Owner().local.scale.x, 0.7f);
    }
}

// GoogleTest puts this name into the test's own name and needs it to be unique. Underscores are
// taken out, so a bonus named A_MAGNET that ends by time gives AMAGNETTime.
std::string CaseName(const testing::TestParamInfo<std::tuple<Case, Ending>>& info) {
    const auto [row, ending] = info.param;
    constexpr std::array kEndings{"Time", "Pause", "Death", "Win"};
    std::string name = fmt::format("{}_{}", NameOf(row.type), kEndings.at(static_cast<std::size_t>(ending)));
    std::erase(name, '_');
    return name;
}

// Combines the 15 rows with the four endings into 60 tests, each with a battle of its own.
INSTANTIATE_TEST_SUITE_P(FifteenBonuses, EffectTable,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(Ending::TIME, Ending::PAUSE, Ending::DEATH, Ending::WIN)),
                         CaseName);

} // namespace
