/*
 * Checks objects, components and the frame loop, mostly by reading back a list of callbacks. Probe
 * appends its label and the callback's name to that list, then runs the action a test has hung on
 * the callback, if there is one. A test builds objects, lets the engine run with RunFrames or
 * RunSeconds, and compares the list; Take empties it for the next comparison. The last two tests
 * do without the fixture: one starts two runtimes in turn, the other looks at enum names.
 */
#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/stage.h"
#include "engine/core/world.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Writes down its callbacks, and does something in one of them.
class Probe final : public Component {
public:
    static constexpr bool kCopyable = true;

    Probe(Calls& calls, std::string label) : _calls(&calls), _label(std::move(label)) {}

    std::map<std::string, std::function<void(Probe&)>> on;
    Handle<Object> link;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback) {
        _calls->push_back(_label + callback);
        // The note comes first, so a callback counts even if its action destroys the probe. The
        // lookup goes through contains because operator[] would insert an empty function, and
        // calling that throws.
        if (on.contains(callback)) on[callback](*this);
    }

    Calls* _calls;
    std::string _label;
};

class Objects : public Testing::EngineTest {
protected:
    // A destructor's body runs before the members go, so the probes destroyed here can still write
    // their "destroy" into calls.
    ~Objects() override { World::Get().DestroyAll(); }

    Calls Take() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(Objects, ComponentsOfAnInactiveObjectWaitAndThenWakeInOrder) {
    Object& object = Object::Create("object");
    object.SetActive(false);
    object.AddChild("child").Add<Probe>(calls, "c.");
    object.Add<Probe>(calls, "a.");
    object.Add<Probe>(calls, "b.").Disable();
    RunFrames();
    EXPECT_THAT(Take(), IsEmpty());

    // The object's own components wake before its child's, though the child's probe was added
    // first, and a probe gets both create and enable before the next one's turn. The disabled b is
    // created but not enabled.
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable", "b.create", "c.create", "c.enable"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a.start", "c.start", "a.step", "c.step", "a.frame", "c.frame"));

    object.SetActive(false);
    object.SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a.disable", "c.disable", "a.enable", "c.enable", "a.step", "c.step", "a.frame",
                                    "c.frame"));
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameUnlessImmediate) {
    const Handle<Probe> later = Object::Create("later").Add<Probe>(calls, "");
    const Handle<Probe> now = Object::Create("now").AddChild("child").Add<Probe>(calls, "");
    // Destroy leaves the object usable until the frame ends, while DestroyNow takes the parent and
    // its child at once.
    later->Owner().Destroy();
    now->Owner().Parent()->DestroyNow();
    EXPECT_TRUE(later);
    EXPECT_FALSE(now);
    EXPECT_THROW(now->Disable(), std::logic_error);

    RunFrames();
    // If the new probe lands where an old one was, the old handles must stay empty rather than
    // point at it.
    Object::Create("takes a freed slot").Add<Probe>(calls, "");
    EXPECT_FALSE(later);
    EXPECT_FALSE(now);
    EXPECT_EQ(World::Get().ObjectCount(), 1U);
}

TEST_F(Objects, MayDestroyThemselvesInAnyCallback) {
    for (const char* callback : {"create", "enable", "start", "step", "frame", "disable", "destroy"}) {
        SCOPED_TRACE(callback);
        const Handle<Object> parent = Object::Create("parent");
        parent->SetActive(false);
        parent->AddChild("child").Add<Probe>(calls, "").on[callback] = [parent](Probe&) {
            if (parent) parent->DestroyNow();
        };
        const Handle<Object> child = parent->Find("child");
        parent->SetActive(true);
        RunFrames(3);
        // In the last two cases nothing has disabled or destroyed the probe so far, so it is
        // destroyed from outside; in the other five it went with its parent.
        if (child) child->Destroy();
        RunFrames();
        EXPECT_EQ(World::Get().ObjectCount(), 0U);
        EXPECT_EQ(std::ranges::count(Take(), "destroy"), 1);
    }
}

TEST_F(Objects, AnExceptionEndsOnlyItsOwnCallback) {
    Object& object = Object::Create("object");
    object.Add<Probe>(calls, "a.").on["frame"] = [](Probe&) { throw std::runtime_error("broken"); };
    object.Add<Probe>(calls, "b.");
    RunFrames();
    EXPECT_EQ(calls.back(), "b.frame");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

TEST_F(Objects, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    Object& outsider = Object::Create("outsider");
    const Template source = Template::Add("Prefabs/Thing", [&](Object& thing) {
        Object& part = thing.AddChild("part");
        thing.Add<Probe>(calls, "").link = part;
        part.Add<Probe>(calls, "").link = outsider;
    });
    const Object& prepared = InstantiateInactive(source);
    Object& copy = Instantiate(prepared, Vec3(1, 2, 0));
    EXPECT_THAT(calls, IsEmpty());

    copy.SetActive(true);
    EXPECT_EQ(copy.name, "Thing");
    // The link to a part inside the copied tree now leads to the copy's part; the link out of the
    // tree still leads to the same outsider.
    EXPECT_EQ(copy.Require<Probe>().link.Get(), copy.Find("part"));
    EXPECT_EQ(copy.Find("part")->Require<Probe>().link.Get(), &outsider);
    EXPECT_EQ(prepared.Require<Probe>().link.Get(), prepared.Find("part"));
}

TEST_F(Objects, ChildrenFollowTheirParentsPlaceTurnAndSize) {
    Object& parent = Object::Create("parent");
    parent.local = {.position = {1, 0, 0}, .rotation = 90, .scale = Vec3(2)};
    Object& child = parent.AddChild("child");
    // World (1, 4) lies (0, 4) from the parent; turned back by 90 degrees that is (4, 0), and
    // halved for the scale (2, 0).
    child.MoveTo({1, 4});
    EXPECT_LT(glm::distance(Vec2(child.local.position), Vec2(2, 0)), 1e-5f);
    // (0, 4) turned by another 90 degrees is (-4, 0), which from the parent at (1, 0) is (-3, 0).
    child.RotateAround(parent.Point(), 90);
    EXPECT_LT(glm::distance(child.Point(), Vec2(-3, 0)), 1e-5f);
}

TEST_F(Objects, ASceneWaitsToBeAllowedInAndReplacesAllButWhatIsKept) {
    Stage::AddScene("next", [&](Scene& scene) {
        scene.Add("first").Add<Probe>(calls, "first.");
        scene.Add("second").Add<Probe>(calls, "second.");
        calls.emplace_back("built");
    });
    const Handle<Object> old = Object::Create("old");
    const Handle<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();

    const SceneLoad load = Stage::Load("next");
    load.AllowActivation(false);
    RunFrames(3);
    EXPECT_EQ(load.Progress(), SceneLoad::kReady);
    EXPECT_TRUE(old);

    load.AllowActivation(true);
    RunFrames();
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    // Cuts off the starts, steps and frames that may follow; the first five show that the whole
    // scene is built before any probe wakes.
    calls.resize(5);
    EXPECT_THAT(calls, ElementsAre("built", "first.create", "first.enable", "second.create", "second.enable"));
}

TEST_F(Objects, StepsFollowScaledTimeAndStandStillWhileTheGameIsHeld) {
    Object::Create("object").Add<Probe>(calls, "");
    const auto stepsInTenSeconds = [&] {
        RunSeconds(10);
        return static_cast<double>(std::ranges::count(Take(), "step"));
    };
    // 500 steps in ten seconds make a step 0.02 seconds long. At a tenth of the speed the same ten
    // seconds hold one second of game time, so 50 steps; steps of 0.002 seconds then give 1 /
    // 0.002 = 500.
    EXPECT_NEAR(stepsInTenSeconds(), 500, 1);
    Time::SetScale(0.1f);
    EXPECT_NEAR(stepsInTenSeconds(), 50, 1);
    Time::SetStepLength(0.002f);
    EXPECT_NEAR(stepsInTenSeconds(), 500, 10);
    Application::Hold(true);
    RunSeconds(1);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Objects, PostedActionsRunInTheNextFrameAndGoWithTheirOwner) {
    Object::Create("boot").Add<MainThreadQueue>();
    Object& staying = Object::Create("staying");
    Object& leaving = Object::Create("leaving");
    MainThreadQueue::Post(leaving, [&] { calls.emplace_back("dropped"); });
    MainThreadQueue::Post(staying, [&] {
        calls.emplace_back("first");
        MainThreadQueue::Post(staying, [&] { calls.emplace_back("second"); });
    });
    leaving.DestroyNow();
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("first"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("second"));
}

TEST(Runs, ASecondRunStartsAfreshAndRepeatsTheFirstWhateverTheSparksDraw) {
    Handle<Object> leftOver;
    const auto run = [&](int sparks) {
        const Runtime runtime({.seed = 7});
        // The handle outlives the runtime that its object lived in, and must be empty in the next
        // run although the object was kept across scenes.
        EXPECT_FALSE(leftOver);
        EXPECT_EQ(Time::Scale(), 1);
        Time::SetScale(0.5f);
        leftOver = Object::Create("kept");
        leftOver->KeepAcrossScenes();
        // The second run draws five cosmetic numbers first; the same seed must still give the same
        // draws from Random.
        for (int spark = 0; spark < sparks; ++spark) Cosmetic::Float();
        std::vector<int> draws(100);
        // The upper bound is excluded: -1, 0 and 1 can come up, 2 cannot.
        std::ranges::generate(draws, [] { return Random::Int(-1, 2); });
        return draws;
    };
    const std::vector<int> first = run(0);
    EXPECT_EQ(run(5), first);
    EXPECT_EQ(std::ranges::min(first), -1);
    EXPECT_EQ(std::ranges::max(first), 1);
}

enum class Gun { PRIMARY = -1, BULLET, TESLA_O = 4 };

TEST(EnumNames, AreTheDeclaredOnes) {
    EXPECT_THAT(kValuesOf<Gun>, ElementsAre(Gun::PRIMARY, Gun::BULLET, Gun::TESLA_O));
    EXPECT_EQ(NameOf(Gun::TESLA_O), "TESLA_O");
    EXPECT_EQ(NameOf(static_cast<Gun>(2)), "");
    EXPECT_EQ(ValueNamed<Gun>("PRIMARY"), Gun::PRIMARY);
    EXPECT_EQ(ValueNamed<Gun>("primary"), std::nullopt);
}

} // namespace
} // namespace Engine
