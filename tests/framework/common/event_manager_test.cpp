/*
 * Checks how the event bus registers listeners and calls them, including changes made while an
 * event is being sent. Every listener writes its mark onto one shared page, so a string such as
 * "aba" shows who was called and in what order. Emitting from the fixture returns the page and
 * clears it for the next round.
 */
#include "framework/common/event_manager.h"

#include "framework/common/listening_component.h"
#include "support/framework_test.h"

namespace {

using namespace Extensions::Ostrovane;
using namespace testing;

/// Signs a shared page whenever it hears something.
struct Ear : ListeningComponent {
    Ear(std::string& sharedPage, char ownMark) : page(sharedPage), mark(ownMark) {}

    void Hear() {
        page += mark;
        // The action is taken out before it runs, so it runs only once, even if it emits the same
        // event and this listener is called again inside it.
        if (then) std::exchange(then, {})();
    }
    void HearNumber(int number) { page += std::to_string(number); }
    void HearText(std::string_view text) const { page += text; }
    void HearAnything(const std::any& data) { page += data.has_value() ? "something" : "nothing"; }
    void OnEnable() override { ListenWhileEnabled("WHILE_ENABLED", &Ear::Hear); }

    std::string& page;
    char mark;
    std::function<void()> then;
};

struct Bus : Testing::FrameworkTest {
    Ear& Listening(char mark) {
        Ear& ear = Make<Ear>(page, mark);
        EventManager::StartListening("PING", ear, &Ear::Hear);
        return ear;
    }

    std::string Emit(std::string_view name = "PING") {
        EventManager::EmitEvent(name);
        // Reached only if no listener throws; otherwise the marks stay on the page for the next
        // call.
        return std::exchange(page, {});
    }

    std::string page;
};

TEST_F(Bus, CallsEveryRegistrationInOrderAndOneStopRemovesThemAll) {
    Ear& a = Listening('a');
    Listening('b');
    EventManager::StartListening("PING", a, &Ear::Hear);
    // This method was never registered for the name, so the stop must leave both registrations of
    // the other one alone.
    EventManager::StopListening("PING", a, &Ear::HearNumber);
    EXPECT_EQ(Emit(), "aba");
    // Names are matched with regard to case.
    EXPECT_EQ(Emit("ping"), "");

    EventManager::StopListening("PING", a, &Ear::Hear);
    EXPECT_EQ(Emit(), "b");
}

TEST_F(Bus, ChangesDuringAnEmissionCountFromTheNextOne) {
    Ear& a = Listening('a');
    Ear& b = Listening('b');
    a.then = [&] {
        EventManager::StopListening("PING", b, &Ear::Hear);
        Listening('c');
        page += '(';
        EventManager::EmitEvent("PING");
        page += ')';
    };
    // The outer emission keeps the list it began with, so b is still called after being stopped.
    // The inner one begins after the changes and reaches a and c.
    EXPECT_EQ(Emit(), "a(ac)b");
    EXPECT_EQ(Emit(), "ac");
}

TEST_F(Bus, AnOwnerHearsUntilItIsReallyGone) {
    Ear& a = Listening('a');
    Ear& b = Listening('b');
    // Destruction is only asked for here and takes effect with the next frame, so c still hears
    // the first emission. The immediate destruction of b in the middle of it counts at once.
    Listening('c').Owner().Destroy();
    a.then = [&] { b.Owner().DestroyNow(); };
    EXPECT_EQ(Emit(), "ac");
    RunFrames();
    EXPECT_EQ(Emit(), "a");
}

TEST_F(Bus, AFailingListenerEndsTheEmissionAndTheEmitterLearnsOfIt) {
    Listening('a').then = [] { throw std::runtime_error("broken"); };
    Listening('b');
    EXPECT_THROW(Emit(), std::runtime_error);
    // The first a is left over from the emission that threw, in which b was not called; the new
    // emission adds "ab".
    EXPECT_EQ(Emit(), "aab");
}

TEST_F(Bus, HandsOverTheArgumentAsTheListenerTakesIt) {
    Ear& ear = Make<Ear>(page, 'a');
    EventManager::StartListening("NUMBER", ear, &Ear::HearNumber);
    EventManager::StartListening("TEXT", ear, &Ear::HearText);
    EventManager::StartListening("ANY", ear, &Ear::HearAnything);

    EventManager::EmitEvent("NUMBER", 7);
    EventManager::EmitEvent("TEXT", "x");
    EventManager::EmitEvent("TEXT", std::string_view("y"));
    EventManager::EmitEvent("ANY", E::NOTHING);
    EXPECT_EQ(page, "7xynothing");
    // A fraction is not turned into a whole number for the listener; the emitter gets an exception
    // instead.
    EXPECT_THROW(EventManager::EmitEvent("NUMBER", 7.5f), std::invalid_argument);
}

TEST_F(Bus, AListenerWhileEnabledFollowsItsComponent) {
    Ear& ear = Make<Ear>(page, 'a');
    ear.Disable();
    EXPECT_EQ(Emit("WHILE_ENABLED"), "");
    ear.Enable();
    EXPECT_EQ(Emit("WHILE_ENABLED"), "a");
}

TEST_F(Bus, ForgetsTheNamesOfCrystalsThatAreGone) {
    Listening('a');
    for (int id = 0; id < 5000; ++id) {
        Ear& crystal = Make<Ear>(page, 'x');
        EventManager::StartListening(std::to_string(id), crystal, &Ear::Hear);
        // Half of the listeners are stopped by hand and the other half simply vanish with their
        // objects, and the names of both kinds have to be cleared away.
        if (id % 2 == 0) EventManager::StopListening(std::to_string(id), crystal, &Ear::Hear);
        crystal.Owner().DestroyNow();
    }
    EXPECT_LT(EventManager::NameCount(), 300U);
    // The two that remain both belong to a: one for PING and one that it registered when it was
    // enabled.
    EXPECT_EQ(EventManager::ListenerCount(), 2U);
    EXPECT_EQ(Emit(), "a");
}

using NoBusYet = Testing::EngineTest;

TEST_F(NoBusYet, EarlyRegistrationsAreLostAndASecondBusRemovesItself) {
    std::string page;
    // This listener registers as it is enabled, before there is a bus, and is not picked up when
    // one appears.
    Object::Create("Early").Add<Ear>(page, 'a');
    EventManager::EmitEvent("WHILE_ENABLED");
    Object::Create("Bus").Add<EventManager>();
    Object::Create("Late").Add<Ear>(page, 'b');
    const Handle<Object> second = Object::Create("Second bus");
    second->Add<EventManager>();

    EventManager::EmitEvent("WHILE_ENABLED");
    EXPECT_EQ(page, "b");
    // No frame has run, so the second bus must have destroyed its object at once, and the first
    // still served the late listener.
    EXPECT_FALSE(second);
}

} // namespace
