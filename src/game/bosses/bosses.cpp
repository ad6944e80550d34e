/*
 * Sets up the starting blackboard and the behaviour tree of each boss and of the satellite. The
 * flags IS_CREATE and IS_DEATH choose between entrance, fight and death; an entrance sets
 * IS_CREATE near its end, which opens the fight. Tree steps and the listeners here share values
 * through blackboard keys, so a key and its type must agree wherever it is read. Two bosses also
 * lower a count there when a satellite dies.
 */
#include "game/bosses/bosses.h"

#include "engine/core/random.h"
#include "framework/ui/game_scene_event_type.h"
#include "game/bosses/actions/appearance_actions.h"
#include "game/bosses/actions/death_actions.h"
#include "game/bosses/actions/movement_actions.h"
#include "game/bosses/actions/timer_actions.h"
#include "game/bosses/pieces.h"
#include "game/bosses/stones/generate_crystals.h"
#include "game/data/battle_properties.h"
#include "game/data/game_event_type.h"

#include <cmath>

namespace Shardvane::Scenes::GameScene::Bosses {
namespace {

using namespace Trees;
using namespace Boss::Components;
using enum TypeCrystalExplode;

constexpr Vec3 kMiddle{0, 0, 0};
/// Read only by the regeneration, which no boss uses.
constexpr std::string_view TIMER_REGEN = RegenHPComponent::TIMER_REGEN;

/// Stones of a share of the boss's hit points as they are when it throws.
GenerateCrystalsComponent::HpFunction ShareOfHp(double share) {
    // The share is fixed, but the hit points are read at the throw, so stones get weaker as the
    // boss is worn down. The fraction is cut off: 0.02 of 180 is 3.6 and gives a stone of 3.
    return [share](const Trees::Blackboard& board) {
        return static_cast<int>(board.Get<int>(BaseBossBehaviour::HP) * share);
    };
}

// Level 5 with a factor of 3 gives 3 * 25 = 75; twice the level gives four times the hit points.
int Squared(int level, int times) { return times * level * level; }

/// One satellite fewer, at every satellite's death that is heard.
void LoseSatellite(Trees::Blackboard& board, std::string_view count) { board.Set(count, board.Get<int>(count) - 1); }

} // namespace

// Boss 1

void Boss1::ConfigureBlackboard() {
    // Grows evenly with the level, not with its square: at level 5 it equals 3 * 5 * 5 = 75, and
    // above that it falls behind.
    constexpr int kHpPerLevel = 15;
    Blackboard().Set(SPEED_BOSS, 1.0f);
    Blackboard().Set(HP, kHpPerLevel * Level());
}

NodePtr Boss1::Build() {
    Blackboard().Set(NAME, "TEST_BOSS_1");
    // The outer two conditions are opposites, and so are the inner two, so only one of death,
    // entrance and fight can hold at a time. The entrance throws a first stone before it sets
    // IS_CREATE; a round of the fight is move, spin, throw, in turn.
    return Selector(When(IS_DEATH, true, Stops::ImmediateRestart, DeathTail({})),
                    When(IS_DEATH, false, Stops::ImmediateRestart,
                         Selector(When(IS_CREATE, false, Stops::ImmediateRestart,
                                       Sequence(Do<BeginTimer>(), Do<InitializeComponent>(), Do<DamageComponent>(),
                                                Do<AppearComponent>(), Do<RotateSelfComponent>(),
                                                Do<GenerateCrystalsComponent>(ShareOfHp(0.02)), Set(IS_CREATE, true),
                                                Do<EndTimer>())),
                                  When(IS_CREATE, true, Stops::ImmediateRestart,
                                       Sequence(Do<MoveRandomComponent>(0.8f), Do<RotateSelfComponent>(),
                                                Do<GenerateCrystalsComponent>(ShareOfHp(0.02)))))));
}

// Boss 2

void Boss2::ConfigureBlackboard() {
    Blackboard().Set(HP, Squared(Level(), 3));
    Blackboard().Set(BODY_IMG, sr);
}

NodePtr Boss2::Build() {
    Blackboard().Set(NAME, "TEST_BOSS_2");
    // Each of the two throws works out its share anew: at 350 hit points the first stone gets 3,
    // and if shots bring the boss to 290 before the second, that one gets 2.
    return Selector(
        When(IS_DEATH, false, Stops::ImmediateRestart,
             Selector(When(IS_CREATE, false, Stops::ImmediateRestart,
                           Sequence(Do<BeginTimer>(), Do<InitializeComponent>(), WaitFor(1), Do<DamageComponent>(),
                                    Do<AppearCollapseComponent>(), WaitFor(2), Set(IS_CREATE, true), Do<EndTimer>())),
                      When(IS_CREATE, true, Stops::ImmediateRestart,
                           Sequence(Do<TeleportComponent>(), Do<GenerateCrystalsComponent>(ShareOfHp(0.01)),
                                    WaitFor(0.4f), Do<GenerateCrystalsComponent>(ShareOfHp(0.01)), WaitFor(0.4f))))),
        When(IS_DEATH, true, Stops::Both, DeathTail({})));
}

// Boss 3

void Boss3::OnEnable() {
    BaseBossBehaviour::OnEnable();
    ListenWhileEnabled(GameEventType::DESTROY_SATELLITE, &Boss3::OnSatelliteDestroyed);
}

void Boss3::ConfigureBlackboard() {
    constexpr float kStoneTimer = 10;
    Blackboard().Set(SPEED_BOSS, 1.0f);
    Blackboard().Set(HP, Squared(Level(), 3));
    // Starts at the value that UpdateBlackboards refills, so the first wait is as long as the
    // later ones; change both constants together.
    Blackboard().Set(CREATE_STONE, kStoneTimer);
}

void Boss3::UpdateBlackboards() {
    constexpr float kStoneTimer = 10;
    constexpr float kFramesOfCountdown = 4;
    // Refilling before subtracting leaves a value at or below zero in place until the next call,
    // and only then can GenerateTimeCrystalComponent throw; the other way round the tree would
    // never see the countdown run out. With a delta of 0.02 s a call takes off 0.08, so 10 lasts
    // about 125 calls, or 2.5 s.
    if (Blackboard().Get<float>(CREATE_STONE) <= 0) Blackboard().Set(CREATE_STONE, kStoneTimer);
    Blackboard().Set(CREATE_STONE, Blackboard().Get<float>(CREATE_STONE) - kFramesOfCountdown * Time::Delta());
}

void Boss3::OnSatelliteDestroyed() { LoseSatellite(Blackboard(), COUNT_SATELLITE); }

NodePtr Boss3::Build() {
    Blackboard().Set(NAME, "TEST_BOSS_3");
    // The damage step waits until 2 s after the portal, and the satellites come after it, before
    // IS_CREATE opens the fight. There, moving and throwing run side by side, so the 1 s wait
    // spaces out the looks at CREATE_STONE without holding up the movement.
    return Selector(
        When(IS_CREATE, false, Stops::Self,
             Sequence(Do<BeginTimer>(), Do<InitializeComponent>(), PlaceAt(kMiddle), Do<AppearOutPortalComponent>(),
                      WaitFor(2), Do<DamageComponent>(), WaitFor(1), Do<Satellite2Component>(), WaitFor(0.5f),
                      Set(IS_CREATE, true), Do<EndTimer>())),
        Selector(When(IS_DEATH, true, Stops::Both, DeathTail({.lastSteps = EndSatellites({SATELLITE0, SATELLITE1})})),
                 When(IS_CREATE, true, Stops::Self,
                      Parallel(Sequence(Do<MoveSpringComponent>(0.5f)),
                               Sequence(Do<GenerateTimeCrystalComponent>(), WaitFor(1))))));
}

// Boss 4

void Boss4::ConfigureBlackboard() {
    Blackboard().Set(SPEED_BOSS, 2.0f);
    Blackboard().Set(HP, Squared(Level(), 3));
}

NodePtr Boss4::Build() {
    Blackboard().Set(NAME, "TEST_BOSS_4");
    // The fight stands ahead of death in the inner selector, so it has to rule out IS_DEATH
    // itself. Query is given the two keys read here; a further key read here belongs in that list
    // too.
    const auto fights = [](const Trees::Blackboard& board) {
        return !board.Get<bool>(IS_DEATH) && board.Get<bool>(IS_CREATE);
    };
    return Selector(
        When(IS_CREATE, false, Stops::Self,
             Sequence(Do<BeginTimer>(), Do<InitializeComponent>(), PlaceAt(kMiddle), Do<AppearFromPieceComponent>(),
                      WaitFor(2), Do<DamageComponent>(), WaitFor(1), Set(IS_CREATE, true), Do<EndTimer>())),
        Selector(
            Query({IS_DEATH, IS_CREATE}, Stops::Self, fights,
                  Parallel(Sequence(Do<MoveRandomComponent>(0.8f)),
                           Sequence(Do<GenerateCrystalsOneHitComponent>(), WaitFor(3)))),
            When(IS_DEATH, true, Stops::Both, DeathTail({.swell = Do<DestroyToScale>(), .lastSteps = WaitFor(0.2f)}))));
}

// Boss 5

void Boss5::ConfigureBlackboard() {
    constexpr float kTimerRegen = 5;
    Blackboard().Set(SPEED_BOSS, 3.0f);
    // Twice the square of the level, where Boss4 has three times it: 98 at level 7 against 147.
    Blackboard().Set(HP, static_cast<int>(std::ceil(2.0 * Level() * Level())));
    Blackboard().Set(TIMER_REGEN, kTimerRegen);
}

NodePtr Boss5::Build() {
    Blackboard().Set(NAME, "TEST_BOSS_5");
    // Drawn once, when the tree is built, so the gap between the two stones of a pair does not
    // change from round to round.
    const float pause = Random::Float(1.5f, 3.5f);
    return Selector(
        When(IS_CREATE, false, Stops::Self,
             Sequence(Do<BeginTimer>(), Do<InitializeComponent>(), PlaceAt(kMiddle), Do<AppearFromPieceComponent>(),
                      WaitFor(2), Do<DamageComponent>(), WaitFor(0.5f), Set(IS_CREATE, true), Do<EndTimer>())),
        Selector(When(IS_DEATH, true, Stops::Both,
                      DeathTail({.burst = Do<DisappearingPieceComponent>(), .lastSteps = WaitFor(1.5f)}))),
        When(IS_CREATE, true, Stops::Self,
             Parallel(Sequence(Do<MoveRandomComponent>(0.8f)),
                      Sequence(Do<GenerateCrystalsOneHitComponent>(), WaitFor(pause),
                               Do<GenerateCrystalsOneHitComponent>()))));
}

// Boss 6

void Boss6::OnEnable() {
    BaseBossBehaviour::OnEnable();
    ListenWhileEnabled(GameEventType::DESTROY_SATELLITE, &Boss6::OnSatelliteDestroyed);
}

void Boss6::ConfigureBlackboard() {
    // Must match the number of satellites that the entrance brings in and the death ends.
    constexpr int kSatellites = 4;
    constexpr float kTimerRegen = 5;
    Blackboard().Set(SPEED_BOSS, 2.0f);
    Blackboard().Set(HP, Squared(Level(), 3));
    Blackboard().Set(COUNT_SATELLITE, kSatellites);
    Blackboard().Set(TIMER_REGEN, kTimerRegen);
}

void Boss6::OnSatelliteDestroyed() { LoseSatellite(Blackboard(), COUNT_SATELLITE); }

NodePtr Boss6::Build() {
    Blackboard().Set(NAME, "TEST_BOSS_6");
    const float pause = Random::Float(2, 4);
    // One object both raises the bubble in the entrance and drops it later, so the drop acts on
    // the same bubble.
    const auto bubble = Make<ShieldComponent>();
    // The count doubles as the phase: above 0 the boss only wanders, at 0 it drops the bubble and
    // takes the damage step, at -1 it wanders and throws. Satellite deaths lower it from 4; the
    // step from 0 to -1 is the tree's own and closes the middle phase.
    return Selector(
        When(IS_CREATE, false, Stops::Self,
             Sequence(Do<BeginTimer>(), Do<InitializeComponent>(), PlaceAt(kMiddle), Do<AppearCollapseComponent>(),
                      WaitFor(2), Do<Satellite4Component>(), WaitFor(1), bubble->ToAction(), Set(IS_CREATE, true),
                      Do<EndTimer>())),
        Selector(When(IS_DEATH, true, Stops::Both,
                      DeathTail({.lastSteps = EndSatellites({SATELLITE0, SATELLITE1, SATELLITE2, SATELLITE3})}))),
        When(IS_CREATE, true, Stops::Self,
             Selector(WhenGreater(COUNT_SATELLITE, 0, Stops::Both,
                                  Parallel(Do<MoveRandomComponent>(0.5f), Sequence(WaitFor(3)))),
                      When(COUNT_SATELLITE, 0, Stops::Both,
                           Sequence(bubble->DestroyAction(), Do<DamageComponent>(), WaitFor(0.5f),
                                    Set(COUNT_SATELLITE, -1), Set(SPEED_BOSS, 4.0f))),
                      When(COUNT_SATELLITE, -1, Stops::Both,
                           Parallel(Sequence(Do<MoveRandomComponent>(0.8f)),
                                    Sequence(WaitFor(pause), Do<GenerateCrystalsOneHitComponent>()))))));
}

// Boss 7

void Boss7::OnEnable() {
    BaseBossBehaviour::OnEnable();
    ListenWhileEnabled(GameSceneEventType::BATTLE_CONTINUE, &Boss7::ComeBackAfterRecoverPlayer);
}

void Boss7::ConfigureBlackboard() {
    constexpr float kTimerRegen = 5;
    Blackboard().Set(SPEED_BOSS, DEFAULT_SPEED);
    Blackboard().Set(HP, Squared(Level(), 3));
    Blackboard().Set(TIMER_REGEN, kTimerRegen);
}

void Boss7::ComeBackAfterRecoverPlayer() {
    constexpr float kRaise = 0.2f;
    // The target is taken before the raise: from y = -3 it is 0, then the boss is lifted to -2.8
    // and has 2.8 left to climb. The check covers an event that comes before Build has made the
    // component.
    if (_movePressComponent) _movePressComponent->SetNewTargetMove(GetComeBackPosition());
    Owner().SetPosition(Owner().Position() + Vec3(0, kRaise, 0));
}

NodePtr Boss7::Build() {
    Blackboard().Set(NAME, "TEST_BOSS_7");
    _movePressComponent = Make<MovePressComponent>(FIRST_TIME_APPEARED, LOWEST_Y);
    return Selector(
        When(IS_DEATH, false, Stops::Both,
             Selector(When(IS_CREATE, false, Stops::Both,
                           Sequence(Do<BeginTimer>(), Do<InitializeComponent>(),
                                    Do<AppearComponent>(START_POSITION, FIRST_TIME_APPEARED), Do<DamageComponent>(),
                                    WaitFor(0.5f), Set(IS_CREATE, true), Do<EndTimer>())),
                      When(IS_CREATE, true, Stops::Both, Sequence(_movePressComponent->ToAction())))),
        When(IS_DEATH, true, Stops::Both,
             DeathTail({.burst = Do<DestroyExplodeComponent>(BLUE, 1), .lastSteps = WaitFor(0.2f)})));
}

// The satellite

BaseGameObjectCollection& BossSatellite::Storage() const { return BattleProperties::CrystalsChildren(); }

void BossSatellite::OnStart() {
    BaseBossBehaviour::OnStart();
    // Multiplies the scale already there, so 1 becomes 0.5. Its stones shrink along, since they
    // take half of the thrower's scale: 0.25 here.
    Owner().local.scale *= 0.5f;
}

void BossSatellite::ConfigureBlackboard() { Blackboard().Set(HP, Squared(Level(), 2)); }

NodePtr BossSatellite::Build() {
    const float pause = Random::Float(2, 5);
    // The entrance has no boss timer steps, and the death is its own in place of DeathTail. The
    // event that lowers a boss's count goes out after the body is hidden and before the satellite
    // is disposed of. The final wait holds the branch open, so that these steps are not played
    // twice.
    return Selector(
        When(IS_DEATH, false, Stops::Self,
             Selector(When(IS_CREATE, false, Stops::Self,
                           Sequence(Do<InitializeComponent>(), Do<DamageComponent>(), Set(IS_CREATE, true))),
                      When(IS_CREATE, true, Stops::Self,
                           Sequence(Parallel(Sequence(WaitFor(pause), Do<GenerateCrystalsOneHitComponent>()),
                                             Sequence(Do<RotateAroundComponent>())))))),
        When(IS_DEATH, true, Stops::Self,
             Sequence(Do<DestroyExplodeComponent>(RED, 10), Do<HideBossBodyComponent>(),
                      Emit(GameEventType::DESTROY_SATELLITE), Set(IS_CREATE, false), WaitFor(0.2f), DisposeBoss(),
                      WaitUntilStopped())));
}

} // namespace Shardvane::Scenes::GameScene::Bosses
