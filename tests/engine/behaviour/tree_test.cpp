/*
 * Runs behaviour trees against a written story: leaf actions append words, and the tests compare
 * the words with the order they expect. A root starts its tree at once, steps it on its own clock,
 * and reacts to blackboard changes that are announced on the shared clock, so a test can move
 * either clock alone. The first tests cover the blackboard, composites, waits and stop rules;
 * later ones combine them into boss-like trees, and the last cover stopping, exceptions and
 * destruction from within.
 */
#include "engine/behaviour/tree.h"

#include "engine/core/resources.h"
#include "engine/services/calendar.h"
#include "support/engine_test.h"

#include <numeric>

namespace Engine::Trees {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;
using enum Stops;

constexpr std::string_view kDead = "dead";
constexpr std::string_view kCreated = "created";
constexpr std::string_view kGuards = "guards";

class TreeTest : public Testing::EngineTest {
protected:
    void Start(NodePtr main) {
        // The story is emptied before the start because the tree runs its first step inside
        // root.Start(). Those words appear in the first Ticks() result.
        story.clear();
        root = Root(board, clock, std::move(main));
        root.Start();
    }

    /// What happened since the last call and in so many more frames.
    Story Ticks(int count = 1) {
        for (int tick = 0; tick < count; ++tick) {
            // The tree's own clock moves first, then the frame delivers pending blackboard news.
            // Handing over the story empties it, so successive calls never report a word twice.
            clock.Advance(Time::kFrameLength);
            RunFrames();
        }
        return std::exchange(story, {});
    }

    NodePtr Say(const std::string& word) {
        return Action([this, word] { story.push_back(word); });
    }

    NodePtr Set(std::string_view key, auto value) {
        return Action([this, key, value] { board.Set(key, value); });
    }

    /// Takes so many ticks, and says when it begins and when it is cancelled.
    NodePtr Work(const std::string& word, int ticks, Result result = Result::Success) {
        // The first call speaks and counts as a step, so Work("b", 2) answers Running twice and
        // finishes on its third call, while 0 ticks finish on the first. The count is reset at the
        // end and on cancelling, so the same node can run again. A cancelled piece of work answers
        // Failure whatever result it was given.
        return MultiStepAction([this, word, ticks, result, done = 0](bool cancelled) mutable {
            if (cancelled || done == 0) story.push_back(cancelled ? "cancel " + word : word);
            if (!cancelled && done++ < ticks) return Result::Running;
            done = 0;
            return cancelled ? Result::Failure : result;
        });
    }

    NodePtr Outcome(NodePtr node) {
        // A failing node skips "success" and lets the selector reach "failure". The final wait
        // keeps the root from looping, so the outcome is told once.
        return Sequence(Selector(Sequence(std::move(node), Say("success")), Say("failure")), WaitUntilStopped());
    }

    Story story;
    Blackboard board;
    Clock clock;
    // Being declared last, the root is destroyed before the board and the clock it runs on.
    Root root;
};

TEST_F(TreeTest, ABlackboardKeepsTypedValuesAndReadsMissingOnesAsDefaults) {
    const Template portal = Template::Add("Test/Portal", [](Object&) {});
    const Handle<Object> body = Object::Create("body");
    const DateTime moment{std::chrono::seconds(5)};
    board.Set("name", "boss");
    board.Set("speed", 1.5);
    board.Set("portal", portal);
    board.Set("body", body);
    board.Set("moment", moment);
    board.Set("target", Vec3(1, 2, 3));

    EXPECT_EQ(board.Get<std::string>("name"), "boss");
    EXPECT_EQ(board.Get<float>("speed"), 1.5f);
    EXPECT_EQ(board.Get<Template>("portal"), portal);
    EXPECT_EQ(board.Get<Handle<Object>>("body"), body);
    EXPECT_EQ(board.Get<DateTime>("moment"), moment);
    EXPECT_EQ(board.Get<Vec3>("target"), Vec3(1, 2, 3));
    // A missing key reads as the type's default, but a present value of an unsuitable type throws:
    // the number 1.5 can be read as a float, not as an int.
    EXPECT_EQ(board.Get<int>("missing"), 0);
    EXPECT_FALSE(board.Get<Handle<Object>>("missing"));
    EXPECT_THROW(board.Get<int>("speed"), std::logic_error);
}

TEST_F(TreeTest, ObserversHearOfRealChangesAtTheNextTick) {
    const Subscription watch = board.Observe({"hp"}, [this] { story.emplace_back("heard"); });
    // A missing key already reads as 0, yet storing 0 for the first time counts as a change.
    // Storing the same 0 again does not.
    board.Set("hp", 0);
    EXPECT_THAT(story, IsEmpty());
    EXPECT_THAT(Ticks(3), ElementsAre("heard"));
    board.Set("hp", 0);
    board.Set("other", 1);
    EXPECT_THAT(Ticks(), IsEmpty());
    board.Set("hp", 1);
    EXPECT_THAT(Ticks(), ElementsAre("heard"));
}

TEST_F(TreeTest, CompositesFinishByTheirChildren) {
    const auto fail = [this](const char* word, int ticks) { return Work(word, ticks, Result::Failure); };
    // Parallel ends with the first child to finish, takes over its result and cancels the others.
    // It still starts its later children when an earlier one succeeds at once, hence "c" before
    // "cancel c". The last case shows that a missing key does not equal false, although it would
    // be read as false.
    struct {
        NodePtr node;
        Story expected;
    } cases[] = {
        {Sequence(Say("a"), Work("b", 2)), {"a", "b", "success"}},
        {Sequence(fail("a", 1), Say("b")), {"a", "failure"}},
        {Selector(fail("a", 1), Say("b"), Say("c")), {"a", "b", "success"}},
        {Selector(fail("a", 0), fail("b", 0)), {"a", "b", "failure"}},
        {Parallel(Work("a", 3), fail("b", 2)), {"a", "b", "cancel a", "failure"}},
        {Parallel(Say("a"), Sequence(Say("b"), Work("c", 1))), {"a", "b", "c", "cancel c", "success"}},
        {When("missing", false, Self, Say("a")), {"failure"}},
    };
    for (auto& [node, expected] : cases) {
        Start(Outcome(std::move(node)));
        EXPECT_EQ(Ticks(5), expected);
    }
}

TEST_F(TreeTest, AnActionStepsOnceATickAndTheRootLoopsAtTheNext) {
    int steps = 0;
    Start(
        Sequence(Say("pass"), MultiStepAction([&](bool) { return ++steps % 3 ? Result::Running : Result::Success; })));
    // The start makes step 1. Step 3 ends the pass, but the next "pass" waits for tick 4: the
    // story has (3 + 2) / 3 = 1 word at tick 3 and (4 + 2) / 3 = 2 at tick 4.
    for (int tick = 1; tick < 9; ++tick) {
        EXPECT_EQ(steps, tick);
        EXPECT_EQ(std::ssize(story), (tick + 2) / 3);
        clock.Advance(0.1f);
    }
}

TEST_F(TreeTest, WaitsAndServicesVaryByFivePerCentOnTheTreesOwnClock) {
    int now = 0;
    std::vector<int> waits, services;
    Start(WithService(
        1, [&] { services.push_back(now); }, WaitUntilStopped()));
    Root waiting(board, clock, Sequence(Action([&] { waits.push_back(now); }), WaitFor(1)));
    waiting.Start();
    // Two seconds of frames pass while the trees' clock stands still. Anything run now would
    // record a second 0 and spoil the shortest interval below.
    RunSeconds(2);
    while (++now < 50'000) clock.Advance(0.001f);

    for (std::vector<int>& moments : std::array{waits, services}) {
        ASSERT_EQ(moments.front(), 0);
        // The differences turn moments into intervals in milliseconds. The first element stays the
        // initial 0, so the search for the extremes begins at the second.
        std::adjacent_difference(moments.begin(), moments.end(), moments.begin());
        const auto [shortest, longest] = std::minmax_element(moments.begin() + 1, moments.end());
        EXPECT_NEAR(*shortest, 960, 10);
        EXPECT_NEAR(*longest, 1042, 10);
    }
}

TEST_F(TreeTest, TheThreeStopRules) {
    // The stories tell what happens when the higher branch's condition comes true while the lower
    // one runs. Self leaves the lower one alone, Both cancels it and fails the selector, and
    // ImmediateRestart cancels it and goes straight to the higher branch.
    const std::pair<Stops, Story> cases[] = {
        {Self, {}},
        {Both, {"cancel low", "failure"}},
        {ImmediateRestart, {"cancel low", "high"}},
    };
    for (const auto& [stops, onBeginningToHold] : cases) {
        board.Set("alarm", true);
        Start(Outcome(Selector(When("alarm", true, stops, Work("high", 99)), Work("low", 99))));
        board.Set("alarm", false);
        EXPECT_THAT(story, ElementsAre("high"));
        // Under each of the three rules, a branch whose own condition ceases is cancelled, and the
        // selector moves on to the next.
        EXPECT_THAT(Ticks(), ElementsAre("high", "cancel high", "low"));

        board.Set("alarm", true);
        RunFrames(); // the tree's own clock stands still
        EXPECT_EQ(story, onBeginningToHold);
    }
}

TEST_F(TreeTest, WhatIsStoppedFromOutsideFinishesWithItsAnswer) {
    const auto answering = [](Result onCancel) {
        return MultiStepAction([onCancel](bool cancelled) { return cancelled ? onCancel : Result::Running; });
    };
    // The node's answer to being cancelled decides the outcome: a node that answers Success makes
    // the stopped condition succeed, and a service around it passes that answer on.
    struct {
        NodePtr node;
        const char* outcome;
    } cases[] = {
        {WaitUntilStopped(), "failure"},
        {answering(Result::Success), "success"},
        {answering(Result::Failure), "failure"},
        {WithService(
             1, [] {}, answering(Result::Success)),
         "success"},
    };
    for (auto& [node, outcome] : cases) {
        board.Set("go", true);
        Start(Outcome(When("go", true, Self, std::move(node))));
        EXPECT_THAT(Ticks(3), IsEmpty());
        board.Set("go", false);
        EXPECT_THAT(Ticks(), ElementsAre(outcome));
    }
}

/// The shapes that the bosses' trees take.
class BossShapes : public TreeTest {
protected:
    void Begin(NodePtr main) {
        // The board outlives the previous tree, so these keys are put back before a new one
        // starts. "collected" and "flown" keep their values, but Death sets each before asking for
        // it.
        board.Set(kDead, false);
        board.Set(kCreated, false);
        Start(WithService(
            0.25f, [] {}, std::move(main)));
    }

    NodePtr Entrance(Stops stops) {
        // Setting kCreated makes this branch's own condition false. The observers hear of it at
        // the next tick, so "entered" is still said.
        return When(kCreated, false, stops, Sequence(Work("enter", 10), Set(kCreated, true), Say("entered")));
    }

    NodePtr Fight(Stops stops) { return When(kCreated, true, stops, Work("fight", 10)); }
    NodePtr Alive(Stops stops) { return When(kDead, false, stops, Selector(Entrance(stops), Fight(stops))); }

    NodePtr Death(Stops stops, int flight = 3) {
        // Clearing kCreated also rules out the fight. The closing wait keeps this branch running,
        // so the death is not played again on a later pass.
        return When(kDead, true, stops,
                    Sequence(Set(kCreated, false), Work("die", 2), Set("collected", true),
                             When("collected", true, Both, Sequence(Work("fly", flight), Set("flown", true))),
                             When("flown", true, Both, Sequence(Say("gone"), WaitUntilStopped()))));
    }
};

TEST_F(BossShapes, DeathTakesOverAtOnceOrAfterThePassAndHappensOnce) {
    const auto fighting = [](const Blackboard& known) { return !known.Get<bool>(kDead) && known.Get<bool>(kCreated); };
    // The two flags tell whether death cancels the entrance or the fight midway, or lets it run
    // out first. In the last shape, Death has no lower sibling inside its own selector to
    // interrupt, so a running fight ends normally and death follows on the next pass.
    const struct {
        const char* name;
        std::function<NodePtr()> build;
        bool cutsEntrance;
        bool cutsFight;
    } shapes[] = {
        {"death first", [&] { return Selector(Death(ImmediateRestart), Alive(ImmediateRestart)); }, true, true},
        {"death last", [&] { return Selector(Alive(ImmediateRestart), Death(Both)); }, true, true},
        {"both throughout", [&] { return Selector(Alive(Both), Death(Both)); }, true, true},
        {"self throughout", [&] { return Selector(Alive(Self), Death(Self)); }, true, true},
        {"death beside the fight", [&] { return Selector(Entrance(Self), Selector(Death(Both), Fight(Self))); }, false,
         true},
        {"fight under a query",
         [&] {
             // The query watches both keys. When kDead comes true the predicate fails, the fight
             // is cancelled, and the selector goes on to Death.
             return Selector(Entrance(Self),
                             Selector(Query({kDead, kCreated}, Self, fighting, Work("fight", 10)), Death(Both)));
         },
         false, true},
        {"death alone in its selector", [&] { return Selector(Entrance(Self), Selector(Death(Both)), Fight(Self)); },
         false, false},
    };
    const auto thenDeath = [](Story before) {
        before.insert(before.end(), {"die", "fly", "gone"});
        return before;
    };
    for (const auto& [name, build, cutsEntrance, cutsFight] : shapes) {
        SCOPED_TRACE(name);
        Begin(build());
        // The entrance takes 10 ticks, so after 5 the boss is still entering when it dies.
        EXPECT_THAT(Ticks(5), ElementsAre("enter"));
        board.Set(kDead, true);
        EXPECT_EQ(Ticks(100), thenDeath({cutsEntrance ? "cancel enter" : "entered"}));

        Begin(build());
        // After 25 ticks the entrance and one fight of 10 ticks are over, and death arrives in the
        // middle of the second fight.
        EXPECT_THAT(Ticks(25), ElementsAre("enter", "entered", "fight", "fight"));
        board.Set(kDead, true);
        EXPECT_EQ(Ticks(100), thenDeath(cutsFight ? Story{"cancel fight"} : Story{}));
    }
}

TEST_F(BossShapes, LateNewsOfAKeyAlreadyActedOnDoesNotRestartTheDeath) {
    // With a flight of 0 ticks, "fly" ends on its first call, so "collected" and "flown" are set
    // and asked about before the board announces either. The late news must not start the branches
    // again.
    Begin(Selector(Death(ImmediateRestart, 0), Alive(ImmediateRestart)));
    board.Set(kDead, true);
    EXPECT_THAT(Ticks(100), ElementsAre("enter", "cancel enter", "die", "fly", "gone"));
}

TEST_F(BossShapes, AGuardedBossDropsItsShieldOnceWhenTheLastGuardFalls) {
    board.Set(kGuards, 4);
    Begin(Selector(Entrance(Self), Selector(Death(Both)),
                   When(kCreated, true, Self,
                        Selector(WhenGreater(kGuards, 0, Both, Parallel(Work("drift", 999), WaitFor(3))),
                                 When(kGuards, 0, Both, Sequence(Say("unshield"), WaitFor(0.5f), Set(kGuards, -1))),
                                 When(kGuards, -1, Both, Work("rush", 50))))));
    EXPECT_THAT(Ticks(20), ElementsAre("enter", "entered", "drift"));
    board.Set(kGuards, 3);
    EXPECT_THAT(Ticks(5), IsEmpty());
    board.Set(kGuards, 0);
    EXPECT_THAT(Ticks(100), ElementsAre("cancel drift", "unshield", "rush", "rush"));
}

TEST_F(TreeTest, StoppingCancelsAndStartingBeginsAgain) {
    Start(Sequence(Work("a", 1), Action([this] { root.Stop(); }), Say("never")));
    // This stop comes from outside, during "a". After the restart the tree's own action stops it
    // from within, so "never" is not said. The second of the two Start calls changes nothing.
    root.Stop();
    EXPECT_THAT(Ticks(5), ElementsAre("a", "cancel a"));
    root.Start();
    root.Start();
    EXPECT_THAT(Ticks(5), ElementsAre("a"));
    EXPECT_FALSE(root.IsActive());
    EXPECT_TRUE(clock.IsIdle());
}

TEST_F(TreeTest, AFaultyActionIsLoggedAndTheTreeGoesOn) {
    Start(Outcome(Sequence(Action([] { throw std::runtime_error("one"); }),
                           MultiStepAction([](bool) -> Result { throw std::runtime_error("two"); }))));
    // A throwing Action lets the sequence continue, since "two" is logged as well, whereas a
    // throwing MultiStepAction counts as a failure.
    EXPECT_THAT(Ticks(3), ElementsAre("failure"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("one", "two"));
}

TEST_F(TreeTest, AnActionMayDestroyItsWholeOwnerWhoeverCalledIt) {
    // Members are destroyed in reverse order, so here the clock and the board go before the root.
    struct Owner {
        Root root;
        Blackboard board;
        Clock clock;
    };
    std::unique_ptr<Owner> owner;
    const Callback destroy = [&] { owner.reset(); };
    const auto destroyWhen = [&](bool onCancel) {
        return MultiStepAction([&, onCancel, steps = 0](bool cancelled) mutable {
            // With onCancel the owner is destroyed when the step is cancelled, otherwise on its
            // second step. After destroy() the lambda returns a constant and touches no capture,
            // because the node that holds it may be gone.
            if (onCancel ? cancelled : ++steps == 2) destroy();
            return Result::Running;
        });
    };
    NodePtr cases[] = {
        Action(destroy),
        Sequence(WaitFor(0.1f), Action(destroy)),
        destroyWhen(false),
        WithService(0.1f, destroy, Say("never")),
        Parallel(destroyWhen(true), WaitFor(0.1f)),
        When("alarm", false, Self, destroyWhen(true)),
        Selector(When("alarm", true, ImmediateRestart, Action(destroy)), WaitUntilStopped()),
        Selector(When("alarm", true, ImmediateRestart, Say("never")), destroyWhen(true)),
    };
    for (NodePtr& node : cases) {
        owner = std::make_unique<Owner>();
        owner->board.Set("alarm", false);
        owner->root = Root(owner->board, owner->clock, Outcome(std::move(node)));
        owner->root.Start();
        // The owner may vanish in Start, on its own clock or on the shared clock that carries the
        // board's news, so its existence is checked before each further use.
        if (owner) owner->board.Set("alarm", true);
        if (owner) owner->clock.Advance(1);
        if (owner) Clock::Shared().Advance(1);
        EXPECT_FALSE(owner);
        // An idle shared clock shows that the destroyed tree and board left nothing scheduled
        // there.
        EXPECT_TRUE(Clock::Shared().IsIdle());
        EXPECT_THAT(Ticks(), IsEmpty());
    }
}

} // namespace
} // namespace Engine::Trees
