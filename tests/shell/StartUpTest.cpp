/*
 * Checks how the game starts, frame by frame: from the boot scene through the splash to the root's
 * phases, and again after a restart or when started directly in the battle scene. The exact frame
 * counts are part of what is tested, so a change to the start-up order shows here first. Two
 * smaller tests cover the version check for reviews and the publishing of pause.
 */
#include "ShellFixture.h"
#include "engine/canvas/Image.h"
#include "shell/SplashScene.h"

namespace zorvan::testing {
namespace {

struct StartUpTest : ShellFixture {
    // Walks each root's tree with an explicit stack and counts every object once. The restart test
    // compares totals to find objects that were left behind or doubled.
    int Objects() {
        int count = 0;
        world.ForEachRoot([&](Object& root) {
            std::vector<Object*> open{&root};
            while (!open.empty()) {
                Object* next = open.back();
                open.pop_back();
                ++count;
                open.insert(open.end(), next->Children().begin(), next->Children().end());
            }
        });
        return count;
    }
};

TEST_F(StartUpTest, TheRootTakesFiveFramesAndStopsAtPhase2) {
    // Asking for the phase must work before any root exists.
    EXPECT_EQ(KerzoRoot::Phase(), eInitPhase::Phase0) << "no root";
    world.LoadScene("_game");
    std::vector<eInitPhase> seen;
    for (int frame = 1; frame <= 6; ++frame) {
        Frames();
        seen.push_back(KerzoRoot::Phase());
        if (frame == 4) {
            EXPECT_EQ(SceneManager::instance(), nullptr) << "the scene manager comes in the fifth frame";
        }
    }
    using P = eInitPhase;
    // The phase is sampled after each frame, so one that is entered and left within the same frame
    // would not appear in this list.
    EXPECT_EQ(seen, (std::vector<P>{P::Phase0, P::Phase0, P::Phase0, P::Phase0, P::Phase2, P::Phase2}));
    EXPECT_EQ(InitPhase::Value(), eInitPhase::Phase2) << "the framework's cell follows the root";
    KerzoRoot* root = KerzoRoot::instance();
    // The template names an IAP controller as well, but the count of five below says it is not a
    // child of the root at this point.
    ASSERT_NE(root, nullptr);
    // Debug, audio, data, error and scene managers, in that order, all under the root.
    ASSERT_EQ(root->GetObject().ChildCount(), 5u);
    EXPECT_EQ(root->GetObject().Child(4)->name, "SceneManager");
    EXPECT_TRUE(root->GetObject().GetScene()->IsPersistent());

    std::vector<eInitPhase> late;
    root->currentInitPhase.Subscribe([&](eInitPhase phase) { late.push_back(phase); });
    EXPECT_EQ(late, std::vector<eInitPhase>{eInitPhase::Phase2}) << "a late subscriber hears the phase at once";
}

TEST_F(StartUpTest, SplashHoldsTwoSecondsThenFadesAndLoadsTheGame) {
    world.LoadScene("_boot");
    Frames(2);
    ASSERT_EQ(SceneName(), "_splash");
    auto* splash = world.FindObjectOfType<SplashScene>();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->image) << "the picture is bound";
    Image& picture = *splash->image;
    // 57 frames, still inside the two-second hold. The next 6 bring it to 2.1 seconds, partway
    // through the fade, and the last 9 to 2.4, past its end at 2.25.
    Seconds(1.9);
    EXPECT_FLOAT_EQ(picture.color.a, 1.0f);
    Seconds(0.2);
    EXPECT_LT(picture.color.a, 1.0f);
    EXPECT_GT(picture.color.a, 0.0f) << "the fade takes 0.25 s";
    EXPECT_EQ(SceneName(), "_splash");
    Seconds(0.3);
    EXPECT_EQ(SceneName(), "_game");
}

TEST_F(StartUpTest, RestartFromAButtonItDestroysIsRepeatableAndLeavesNothingBehind) {
    world.LoadScene("_boot");
    ASSERT_TRUE(FramesUntilScene("_game"));
    Frames(6);
    ASSERT_EQ(KerzoRoot::Phase(), eInitPhase::Phase2);
    EnterGame(Id::Port);
    // The baseline is taken with the port entered, the same state in which each run below ends.
    int settled = Objects();

    for (int run = 0; run < 3; ++run) {
        KerzoRoot* old = KerzoRoot::instance();
        // These references turn false once their object is destroyed, which is how the test sees
        // the old root and screen go.
        Ref<KerzoRoot> oldRoot(old);
        Ref<Object> screen(&Manager().currentScene->Value()->GetObject());
        bool disposed = false;
        old->disposeList->Add(Disposable([&] { disposed = true; }));
        // The restart button belongs to a screen that the restart takes away, the root's with it.
        Manager().isChangeScreenProcessing = true;
        Manager().Restart();
        // No frame has run since Restart, so the dispose list must be emptied within the call
        // itself.
        EXPECT_TRUE(disposed);
        Frames(2);
        EXPECT_FALSE(oldRoot) << "the boot scene destroys the old root";
        EXPECT_FALSE(screen);
        EXPECT_EQ(InitPhase::Value(), eInitPhase::Phase0);
        ASSERT_TRUE(FramesUntilScene("_game"));
        EXPECT_EQ(KerzoRoot::Phase(), eInitPhase::Phase0) << "a new run starts from the first phase";
        Frames(5);
        EXPECT_EQ(KerzoRoot::Phase(), eInitPhase::Phase2);
        EXPECT_NE(KerzoRoot::instance(), old);
        // The last steps of EnterGame by hand, because the boot and splash scenes have already
        // loaded "_game" in this run.
        PersistentDataManager::instance()->tutorialPersistentData->currentPhase = eTutorialPhase::End;
        Manager().Initialize(Id::Port);
        Frames(4);
        EXPECT_EQ(Manager().currentScreenId, Id::Port);
        // With three runs, an object leaked by each restart would push the total further from the
        // baseline every time.
        EXPECT_EQ(Objects(), settled) << "run " << run;
    }
}

TEST_F(StartUpTest, StartedInTheBattleSceneTheRootEntersItsScreenInTheFifthFrame) {
    world.LoadScene("Battle");
    // Nothing calls Initialize here: the root in the "Battle" template has its next screen set and
    // enters it by itself, which is why the phase reaches Final and not just Phase2.
    Frames(5);
    ASSERT_NE(SceneManager::instance(), nullptr);
    EXPECT_TRUE(Manager().isInitialized) << "in the same frame as the scene manager";
    Settle();
    EXPECT_EQ(KerzoRoot::Phase(), eInitPhase::Final);
    EXPECT_EQ(SceneName(), "Battle") << "the screen is in the scene already";
    EXPECT_EQ(Manager().currentScreenId, Id::Battle);
    EXPECT_EQ(Of(Id::Battle).finished, 1);
}

TEST_F(StartUpTest, OnlyTheRunningVersionAnsweredWith200IsUnderReview) {
    struct Case {
        long status;
        const char* body;
        bool review;
    };
    // Status and body must both fit. Whitespace around the version is ignored, so " 1.2.0\r\n"
    // counts, but a matching body with status 304 does not.
    for (const Case& c : {Case{200, "1.2.0", true}, Case{200, " 1.2.0\r\n", true}, Case{200, "1.2.1", false},
                          Case{200, "", false}, Case{304, "1.2.0", false}, Case{500, "1.2.0", false}}) {
        EXPECT_EQ(KerzoRoot::IsUnderReview(c.status, c.body, "1.2.0"), c.review) << c.status << " '" << c.body << "'";
    }
}

TEST_F(StartUpTest, PauseIsPublished) {
    world.LoadScene("_game");
    Frames(1);
    std::vector<bool> seen;
    // The list must hold just the two changes, so subscribing delivers no current value, unlike
    // currentInitPhase.
    KerzoRoot::instance()->applicationPauseSubject.Subscribe([&](bool paused) { seen.push_back(paused); });
    world.SetPaused(true);
    world.SetPaused(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace zorvan::testing
