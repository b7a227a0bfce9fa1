/*
 * Compares two singleton bases that treat a second copy differently: the Kerzo one destroys the
 * whole object that carries it, the J one removes only the component. Small managers count their
 * callbacks in static fields, which the fixture sets to zero before each test. The registered
 * instance is static as well, so each test destroys its manager and runs a frame before it ends;
 * otherwise the next test would start with a copy already registered.
 */
#include "WorldFixture.h"
#include "framework/JSingletonComponent.h"
#include "framework/KerzoSingletonComponent.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

class KerzoManager : public Kerzo::SingletonComponent<KerzoManager> {
public:
    // Static because the tests also need the count when no instance exists, and because it must
    // add up over several copies.
    static inline int inits = 0;

protected:
    void Init() override { ++inits; }
};

class JManager : public J::SingletonComponent<JManager> {
public:
    static inline int awakes = 0;
    static inline int destroys = 0;

protected:
    // Runs for the copy that gets registered, not for a rejected one, so awakes counts successful
    // registrations.
    void SingletonAwake() override { ++awakes; }
    void SingletonOnDestroy() override { ++destroys; }
};

struct SingletonComponentTest : testing::WorldFixture {
    void SetUp() override {
        WorldFixture::SetUp();
        KerzoManager::inits = 0;
        JManager::awakes = 0;
        JManager::destroys = 0;
    }
};

TEST_F(SingletonComponentTest, KerzoInitRunsOnceWhicheverComesFirst) {
    EXPECT_EQ(KerzoManager::instance(), nullptr) << "no copy, nothing called";
    EXPECT_EQ(KerzoManager::inits, 0);

    Object& first = world.CreateObject("Root");
    // Outside a WakeBatch the component wakes during this call, so it is registered and
    // initialised by the next line.
    auto& manager = first.AddComponent<KerzoManager>();
    EXPECT_EQ(KerzoManager::instance(), &manager);
    EXPECT_EQ(KerzoManager::inits, 1);

    Object& second = world.CreateObject("Second");
    second.CreateChild("Child");
    second.AddComponent<KerzoManager>();
    // The rejected copy is looked for only after a frame has run, as destruction need not be
    // finished when AddComponent returns.
    Frames();
    EXPECT_EQ(world.FindByPath("Second"), nullptr) << "the second copy goes with its whole object";
    EXPECT_EQ(KerzoManager::instance(), &manager);
    EXPECT_EQ(KerzoManager::inits, 1);

    world.Destroy(first);
    Frames();
    EXPECT_EQ(KerzoManager::instance(), nullptr);
}

TEST_F(SingletonComponentTest, KerzoAccessorBeforeWakeDoesNotInitTwice) {
    Object& holder = world.CreateObject("Holder");
    KerzoManager* manager = nullptr;
    {
        // Components built by a template wake only once the whole tree is there.
        World::WakeBatch batch(world);
        // The component exists but has not woken yet. The accessor on the next line finds it,
        // registers it and runs Init early; the wake at the end of the block must then leave it
        // alone.
        manager = &holder.AddComponent<KerzoManager>();
        EXPECT_EQ(KerzoManager::instance(), manager);
        EXPECT_EQ(KerzoManager::inits, 1);
    }
    EXPECT_EQ(KerzoManager::inits, 1) << "the later wake finds itself registered";
    EXPECT_EQ(KerzoManager::instance(), manager);
    world.Destroy(holder);
    Frames();
}

TEST_F(SingletonComponentTest, JSecondCopyLosesOnlyItsComponent) {
    Object& a = world.CreateObject("A");
    auto& first = a.AddComponent<JManager>();
    std::vector<std::string> warnings;
    // The sink refers to the local list above, so it has to be taken out again before that list
    // goes out of scope.
    Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });
    Object& b = world.CreateObject("B");
    b.AddComponent<JManager>();
    Log::SetSink({});
    Frames();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Destroy JManager on B since there is one on A."), std::string::npos) << warnings[0];
    ASSERT_NE(world.FindByPath("B"), nullptr) << "the object stays";
    EXPECT_EQ(world.FindByPath("B")->GetComponent<JManager>(), nullptr);
    EXPECT_EQ(JManager::Instance(), &first);
    // Still 1 after two AddComponent calls: the copy on B was turned away before its
    // SingletonAwake.
    EXPECT_EQ(JManager::awakes, 1);
    EXPECT_EQ(JManager::destroys, 0) << "only the registered copy cleans up";

    world.Destroy(a);
    Frames();
    EXPECT_EQ(JManager::destroys, 1);
    EXPECT_EQ(JManager::Instance(), nullptr);
    // Once the registered copy is gone the place is free, and a new component is accepted and
    // woken as the first was.
    auto& next = world.CreateObject("C").AddComponent<JManager>();
    EXPECT_EQ(JManager::Instance(), &next);
    EXPECT_EQ(JManager::awakes, 2);
    world.Destroy(next.GetObject());
    Frames();
}

} // namespace
} // namespace zorvan
