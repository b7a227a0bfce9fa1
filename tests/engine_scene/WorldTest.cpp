/*
 * Checks the life cycle of objects and components in a world that is stepped one frame at a time.
 * Probe components write each hook they receive into a shared journal, and the tests compare it
 * with the expected order after changing activity, destroying objects, loading scenes or batching
 * wake-ups. Others cover fixed steps, lookups, transforms, and timers and routines tied to an
 * owner. The fixture fixes the frame rate at 30, and the expected counts and times rest on that.
 */
#include "engine/scene/World.h"

#include "core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

// One list for all probes, so that the order between different objects can be compared as well.
// SetUp clears it, because it outlives each test.
std::vector<std::string> journal;

class Probe : public Component {
public:
    explicit Probe(std::string label) : label(std::move(label)) {}
    std::string label;
    std::function<void(Probe&)> onUpdate;

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override {
        journal.push_back(label + ".Update");
        // Called after the journal entry, so Update is on record whatever the callback does, even
        // destroying its own object.
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class Counter : public Component {
public:
    int fixedSteps = 0;

protected:
    void FixedUpdate() override { ++fixedSteps; }
};

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("broken"); }
};

struct WorldTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    void SetUp() override {
        journal.clear();
        world.time.targetFrameRate = 30;
        Log::ResetErrorCount();
    }
};

TEST_F(WorldTest, HooksRunInOrderAcrossFrames) {
    Object& object = world.CreateObject("Thing");
    object.AddComponent<Probe>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"})) << "Awake runs inside AddComponent";
    world.RunFrame();
    world.RunFrame();
    // Start waits for the first frame and comes just before the first Update; the second frame
    // adds an Update alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));

    journal.clear();
    object.SetActive(false);
    // This frame leaves no entry, since a disabled component is not updated. Switching back on
    // calls OnEnable at once, without a second Awake or Start.
    world.RunFrame();
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(WorldTest, InactiveObjectsWakeWhenFirstActivated) {
    Object& parent = world.CreateObject("Parent");
    parent.SetActive(false);
    Object& child = parent.CreateChild("Child");
    child.AddComponent<Probe>("c");
    // Child itself was not switched off; its inactive parent is enough to hold back Awake.
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(WorldTest, DestroyingFromOwnCallbackIsDeferredAndRefsEmptyAfterwards) {
    Object& object = world.CreateObject("Button");
    object.CreateChild("Label").AddComponent<Probe>("label");
    Probe& probe = object.AddComponent<Probe>("button");
    Ref<Probe> ref(&probe);
    Ref<Object> objectRef(&object);
    probe.onUpdate = [&](Probe& self) {
        // Destroy marks the object here and the real removal comes at the end of the frame. That
        // is why the callback can go on using self.
        self.GetWorld().Destroy(self.GetObject());
        EXPECT_TRUE(ref) << "still readable until the end of the frame";
        self.onUpdate = nullptr; // a callback may reset itself: the object is still whole
    };
    world.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    // Access through an empty reference throws instead of following a pointer to a destroyed
    // component.
    EXPECT_THROW(ref->label.size(), EmptyRefError);
    // Children are destroyed before their parent.
    auto at = [](const std::string& entry) { return std::find(journal.begin(), journal.end(), entry); };
    EXPECT_LT(at("label.OnDestroy"), at("button.OnDestroy"));
    EXPECT_LT(at("button.OnDisable"), at("button.OnDestroy"));
}

TEST_F(WorldTest, SceneLoadReplacesSceneButKeepsPersistentObjects) {
    std::vector<std::string> changes;
    world.RegisterScene("first", [](World& w, Scene&) { w.CreateObject("Local").AddComponent<Probe>("local"); });
    world.RegisterScene("second", [](World& w, Scene&) { w.CreateObject("Other"); });
    world.OnActiveSceneChanged(
        [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
    auto load = world.LoadSceneAsync("first");
    // The load is requested here and carried out by the next frame, so the new objects do not
    // exist yet.
    EXPECT_FALSE(load->isDone);
    world.RunFrame();
    ASSERT_TRUE(load->isDone);
    Object& keeper = world.CreateObject("Keeper");
    // Without this call Keeper would belong to the scene being replaced and go away with Local.
    world.DontDestroyOnLoad(keeper);
    world.LoadScene("second");
    world.RunFrame();
    EXPECT_EQ(world.FindByPath("/Local"), nullptr);
    EXPECT_NE(world.FindByPath("/Other"), nullptr);
    EXPECT_EQ(world.FindByPath("/Keeper"), &keeper);
    EXPECT_EQ(changes, (std::vector<std::string>{">first", "first>second"}));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "local.OnDestroy"), journal.end());
}

TEST_F(WorldTest, FixedStepsFollowScaledTime) {
    Counter& counter = world.CreateObject("Counter").AddComponent<Counter>();
    world.RunFrame(); // starts
    // The starting frame may have run fixed steps of its own, so counting begins after it.
    counter.fixedSteps = 0;
    for (int i = 0; i < 30; ++i) {
        world.RunFrame(); // 1/30 s each
    }
    // Thirty frames of 1/30 s make 1 s and about 50 steps, or 0.02 s each. At a time scale of 0.3
    // the same frames give 0.3 s and about 15 steps. One step of slack allows for time carried
    // over between frames.
    EXPECT_NEAR(counter.fixedSteps, 50, 1);
    counter.fixedSteps = 0;
    world.time.timeScale = 0.3;
    for (int i = 0; i < 30; ++i) {
        world.RunFrame();
    }
    EXPECT_NEAR(counter.fixedSteps, 15, 1);
}

TEST_F(WorldTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    world.CreateObject("Bad").AddComponent<Thrower>();
    world.CreateObject("Good").AddComponent<Probe>("good");
    world.RunFrame();
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "good.Update"), journal.end());
    Log::ResetErrorCount();
}

TEST_F(WorldTest, WakeBatchWakesAfterTheWholeTreeIsBuilt) {
    Object* child = nullptr;
    {
        // Holds back Awake and OnEnable until it goes out of scope, so the inner braces decide
        // when the hooks run. Parents then wake before children, each object getting both hooks
        // before the next one.
        World::WakeBatch batch(world);
        Object& root = world.CreateObject("Root");
        root.AddComponent<Probe>("root");
        child = &root.CreateChild("Child");
        child->AddComponent<Probe>("child");
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(WorldTest, HierarchyLookupAndDelayedDestroy) {
    Object& units = world.CreateObject("Units");
    Object& player = units.CreateChild("PlayerUnit");
    player.CreateChild("Hidden").SetActive(false);
    player.Find("Hidden")->AddComponent<Counter>();
    EXPECT_EQ(world.FindByPath("/Units/PlayerUnit"), &player);
    EXPECT_EQ(player.Path(), "/Units/PlayerUnit");
    // The flag says whether inactive objects count. Find by name returned Hidden without it, while
    // FindObjectOfType skips inactive objects unless told otherwise.
    EXPECT_EQ(units.FindDescendant("Hidden", false), nullptr);
    EXPECT_NE(units.FindDescendant("Hidden", true), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Counter>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Counter>(true), nullptr);

    Ref<Object> ref(&player);
    world.Destroy(player, 1.0);
    // The first frame counts as 0 s, so 29 frames reach 28/30, about 0.93 s, and the three below
    // reach 31/30, about 1.03 s.
    for (int i = 0; i < 29; ++i) {
        world.RunFrame();
    }
    EXPECT_TRUE(ref) << "0.93 s have passed";
    world.RunFrame();
    world.RunFrame();
    world.RunFrame();
    EXPECT_FALSE(ref) << "1.03 s have passed";
}

TEST_F(WorldTest, ReparentKeepsWorldPosition) {
    Object& a = world.CreateObject("A");
    Object& b = world.CreateObject("B");
    a.transform.SetLocalPosition({10, 0, 0});
    b.transform.SetLocalPosition({1, 2, 3});
    b.SetParent(&a, true);
    // B stays at world x = 1 under a parent at x = 10, so its local x becomes 1 - 10 = -9.
    EXPECT_NEAR(b.transform.LocalPosition().x, -9, 1e-5);
    EXPECT_NEAR(b.transform.Position().x, 1, 1e-5);
    b.SetSiblingIndex(0);
    EXPECT_EQ(a.Child(0), &b);
    b.transform.SetLocalEulerAngles({30, 200, 0});
    glm::vec3 back = b.transform.LocalEulerAngles();
    EXPECT_NEAR(back.x, 30, 1e-3);
    // An equal rotation could also be read as -160 degrees; the angle must come back as it was
    // set.
    EXPECT_NEAR(back.y, 200, 1e-3);
}

} // namespace
} // namespace zorvan

#include "core/Routine.h"
#include "core/Rx.h"

namespace zorvan {
namespace {

// Has no end of its own, so it runs until the lifetime it was added to stops it. The int behind
// the pointer must live at least that long.
Routine CountFrames(int* counter) {
    while (true) {
        ++*counter;
        co_await Rx::NextFrame();
    }
}

TEST_F(WorldTest, TimersAndRoutinesFollowTheFrameAndEndWithTheirOwner) {
    Probe& owner = world.CreateObject("Owner").AddComponent<Probe>("owner");
    int steps = 0;
    CountFrames(&steps).Start().AddTo(owner.Lifetime());
    EXPECT_EQ(steps, 1) << "the first step runs at once";
    int fired = 0;
    Rx::Timer(std::chrono::milliseconds(100)).Subscribe([&] { ++fired; }).AddTo(owner.Lifetime());
    world.RunFrame(); // 0 s
    world.RunFrame(); // 1/30 s
    EXPECT_EQ(steps, 3);
    for (int i = 0; i < 3; ++i) {
        world.RunFrame();
    }
    // Five frames have run by now, the last at 4/30 s, about 0.133 s, and the count of 1 also
    // shows that the timer does not repeat.
    EXPECT_EQ(fired, 1) << "due at 0.1 s, the fourth frame after the first";
    world.Destroy(owner.GetObject());
    world.RunFrame();
    // Read after the frame that destroys the owner, as the routine may still take a step during
    // that frame.
    int before = steps;
    world.RunFrame();
    world.RunFrame();
    EXPECT_EQ(steps, before) << "the routine ended with its owner";
}

} // namespace
} // namespace zorvan
