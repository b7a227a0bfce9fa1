/*
 * Runs tweens and sequences in a world at 30 frames a second and checks when they end, which
 * values they write and in what order their callbacks come. Callbacks append words to a shared
 * journal, and whole frames are counted, so both order and timing can be compared exactly. Other
 * tests cover what ends a tween early: a kill, a pause, or the loss of its owner or target. The
 * smoothing functions and ease curves at the end are plain functions and need no world.
 */
#include "core/Log.h"
#include "engine/animation/Smoothing.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

struct TweenTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    std::vector<std::string> journal;

    void SetUp() override {
        world.time.targetFrameRate = 30;
        Log::ResetErrorCount();
        // Uses up the frame without length, so that each frame a test counts adds a full 1/30 s.
        world.RunFrame(); // frame 1, at time 0
    }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    /// Runs frames until `done` or `limit`; returns the frames run.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        // The condition is tested before each frame, so something already finished gives 0. A
        // condition that is never true runs exactly the limit, which the tests use to let a fixed
        // time pass.
        while (!done() && frames < limit) {
            world.RunFrame();
            ++frames;
        }
        return frames;
    }
    std::function<void()> Note(std::string text) {
        // The text is captured by copy because the callback runs long after this call has
        // returned.
        return [this, text] { journal.push_back(text); };
    }
};

// A tween made between frames counts from the last frame's time; at 30 frames a second, 0.4 s is 12 frames.
TEST_F(TweenTest, SequenceStepsCompleteWhenTheLastStepEnds) {
    for (double stepDelay : {0.0, 1.0}) {
        journal.clear();
        Sequence first = Tweens::NewSequence(world);
        first.Join(Tweens::Wait(0.3f).OnComplete(Note("a"))).Join(Tweens::Wait(0.2f).OnComplete(Note("b")));
        first.SetDelay(static_cast<float>(stepDelay));
        Sequence second = Tweens::NewSequence(world);
        second.Join(Tweens::Wait(0.2f).OnComplete(Note("c")));
        // The second sequence starts 0.2 s after the first and lasts 0.2 s, so it ends at 0.4 s
        // plus the delay: 12 frames without it, 42 with a delay of 1 s. It overlaps the first,
        // whose longer part still ends before it, at 0.3 s.
        second.SetDelay(static_cast<float>(0.2 + stepDelay));
        second.OnComplete(Note("done"));

        int frames = FramesUntil([&] { return !second.IsActive(); });
        // Rounded and not cut off, since a product such as 0.4 * 30 need not be a whole number in
        // floating point.
        EXPECT_EQ(frames, static_cast<int>(std::lround((0.4 + stepDelay) * 30))) << "delay " << stepDelay;
        EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "c", "done"}));
    }
}

TEST_F(TweenTest, SequencePartsCallBackBeforeTheSequence) {
    Sequence sequence = Tweens::NewSequence(world);
    // Appended parts follow one another: the wait ends at 0.1 s, the call comes there, and the
    // pause puts the zero-length part at 0.2. The inserted part runs from 0.02 to 0.04 s beside
    // them, so it is heard first and does not lengthen the sequence.
    sequence.Append(Tweens::Wait(0.1f).OnComplete(Note("first")))
        .AppendCall(Note("callback"))
        .AppendWait(0.1)
        .Append(Tweens::Wait(0).OnComplete(Note("zero")))
        .Insert(0.02, Tweens::Wait(0.02f).OnComplete(Note("inserted")));
    sequence.OnComplete(Note("sequence")).OnKill(Note("kill"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.2f);
    EXPECT_EQ(FramesUntil([&] { return !sequence.IsActive(); }), 6);
    EXPECT_EQ(journal, (std::vector<std::string>{"inserted", "first", "callback", "zero", "sequence", "kill"}));
}

TEST_F(TweenTest, ZeroLengthTweensAndEmptySequencesStillCallBack) {
    float value = -1;
    // The handle is dropped at once, yet the tween runs: it does not depend on the caller keeping
    // it.
    Tweens::Float(0, 5, 0, [&](float v) { value = v; }).OnComplete(Note("zero"));
    Tweens::NewSequence(world).OnComplete(Note("empty"));
    Sequence withDelay = Tweens::NewSequence(world);
    withDelay.SetDelay(0.1f).OnComplete(Note("empty after delay"));
    world.RunFrame();
    EXPECT_EQ(value, 5);
    // One frame is enough for the two without length; the third still waits out its delay of 0.1
    // s, three frames.
    EXPECT_EQ(journal, (std::vector<std::string>{"zero", "empty"}));
    FramesUntil([&] { return !withDelay.IsActive(); });
    EXPECT_EQ(journal.back(), "empty after delay");
}

TEST_F(TweenTest, KillWithCompleteRunsTheCompletionAndKillDoesNot) {
    Object& object = world.CreateObject("Panel");
    Tween completed = Tweens::MoveLocal(object, {10, 0, 0}, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    world.RunFrame();
    // Killing with completion first moves the object to the end value, then calls the completion,
    // then the kill callback.
    completed.Kill(true);
    EXPECT_EQ(object.transform.LocalPosition().x, 10);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete", "kill"}));

    journal.clear();
    Tween killed = Tweens::MoveLocal(object, {0, 0, 0}, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    world.RunFrame();
    world.RunFrame();
    killed.Kill();
    // Kept to show that one more frame does not move the object after the kill. The tween ran from
    // 10 towards 0 for two frames of thirty, so it stops in between.
    float stopped = object.transform.LocalPosition().x;
    world.RunFrame();
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 10);
    EXPECT_EQ(object.transform.LocalPosition().x, stopped);
    EXPECT_EQ(journal, (std::vector<std::string>{"kill"}));

    // Killing a sequence that was never stepped still completes it: a blocking play must always end.
    journal.clear();
    Sequence sequence = Tweens::NewSequence(world);
    sequence.Append(Tweens::Wait(2).OnComplete(Note("part"))).OnComplete(Note("sequence"));
    sequence.Kill(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"part", "sequence"}));
}

TEST_F(TweenTest, CompletionAsAStream) {
    Tween finishing = Tweens::Wait(0.1f);
    Tween killed = Tweens::Wait(0.1f);
    finishing.Completion().Subscribe([&] { journal.push_back("done"); }, {}, [&] { journal.push_back("end"); });
    killed.Completion().Subscribe([&] { journal.push_back("killed done"); }, {},
                                  [&] { journal.push_back("killed end"); });
    // A kill ends the stream without sending a value, and at once, so its entry comes before those
    // of the tween that runs on.
    killed.Kill();
    FramesUntil([&] { return !finishing.IsActive(); });
    // Subscribing after the end still delivers the completion, and within the call, as no frame
    // runs before the journal is compared.
    finishing.Completion().Subscribe([&] { journal.push_back("late"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"killed end", "done", "end", "late"}));
}

TEST_F(TweenTest, KillByTargetAndPause) {
    Object& object = world.CreateObject("Camera");
    Tween shake = Tweens::ShakePosition(object, 1, {1, 1, 0}, 10, 90, false).OnComplete(Note("end"));
    Tween other = Tweens::Wait(1);
    world.RunFrame();
    world.RunFrame();
    // Returns how many tweens were killed. The plain wait has no target and is left alone.
    EXPECT_EQ(TweenRunner::Of(world).Kill(&object, true), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"end"}));
    EXPECT_EQ(object.transform.LocalPosition(), glm::vec3(0)) << "a shake ends where it began";
    EXPECT_TRUE(other.IsActive());

    other.Pause();
    // 60 frames are twice the length of the wait, so it would have ended if pausing did not stop
    // its time.
    FramesUntil([] { return false; }, 60);
    EXPECT_TRUE(other.IsActive());
    other.Play();
    EXPECT_EQ(FramesUntil([&] { return !other.IsActive(); }), 28) << "two frames ran before the pause";
}

TEST_F(TweenTest, OwnerOrTargetDestroyedMidTweenEndsItQuietly) {
    Object& owner = world.CreateObject("Owner");
    Object& target = world.CreateObject("Target");
    CanvasGroup& group = target.AddComponent<CanvasGroup>();
    // Three ways of losing an object: the wait loses its owner, the fade the object of its target
    // component, and the sequence both its owner and the target of its part. None of them may call
    // its completion or kill callback.
    Tween owned = Tweens::Wait(1).SetOwner(owner).OnComplete(Note("owned")).OnKill(Note("owned kill"));
    Tween fade = Tweens::Fade(group, 0, 1).OnComplete(Note("fade")).OnKill(Note("fade kill"));
    Sequence sequence = Tweens::NewSequence(world);
    sequence.Append(Tweens::MoveLocal(target, {1, 1, 1}, 1)).SetOwner(owner).OnComplete(Note("sequence"));
    world.RunFrame();
    world.Destroy(owner);
    world.Destroy(target);
    // 40 frames run past the 1 s length of each tween, so a callback that came late would be seen.
    FramesUntil([] { return false; }, 40);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(TweenRunner::Of(world).ActiveCount(), 0u);
}

TEST_F(TweenTest, APartWhoseTargetGoesLeavesTheSequenceRunning) {
    Object& ship = world.CreateObject("Ship");
    Object& shadow = world.CreateObject("Shadow");
    Sequence rise = Tweens::NewSequence(world);
    rise.Append(Tweens::Scale(shadow, 1, 0.1f)).Append(Tweens::MoveLocal(ship, {0, 1, 0}, 0.1f));
    rise.OnComplete(Note("risen"));
    world.RunFrame();
    // Destroyed after one of the part's three frames. Losing a part's target drops that part only,
    // whereas losing the owner ends a whole sequence.
    world.Destroy(shadow);
    FramesUntil([&] { return !rise.IsActive(); });
    EXPECT_EQ(journal, (std::vector<std::string>{"risen"}));
    EXPECT_EQ(ship.transform.LocalPosition().y, 1);
}

TEST_F(TweenTest, OwnerDestroyedByItsOwnCallback) {
    Object& owner = world.CreateObject("Owner");
    Ref<Object> ref(&owner);
    // The lambda holds its own copy of the weak reference and destroys the owner while the tween
    // is still being stepped. The second tween, with the same owner, would end at 0.5 s and must
    // stay silent.
    Tweens::MoveLocal(owner, {1, 0, 0}, 0.1f).SetOwner(owner).OnComplete([&, ref] { world.Destroy(*ref); });
    Tweens::MoveLocal(owner, {0, 2, 0}, 0.5f).SetOwner(owner).OnComplete(Note("late"));
    FramesUntil([&] { return !ref; }, 30);
    FramesUntil([] { return false; }, 30);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
    std::vector<float> ends;
    float value = 0;
    Tween restart = Tweens::Float(0, 1, 0.1f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(3);
    // Called at the end of each pass, before the restart, so it reads the end value 1 and not the
    // 0 of the next pass.
    restart.OnPassComplete([&] { ends.push_back(value); });
    EXPECT_EQ(FramesUntil([&] { return !restart.IsActive(); }), 9);
    EXPECT_EQ(ends, (std::vector<float>{1, 1, 1}));

    Tween yoyo = Tweens::Float(0, 1, 0.1f, [&](float v) { value = v; }).SetLoops(2, LoopType::Yoyo);
    world.RunFrame();
    world.RunFrame();
    world.RunFrame();
    // The way out takes three frames, so the fourth is the first on the way back to 0.
    world.RunFrame();
    EXPECT_GT(value, 0.3f) << "on the way back";
    FramesUntil([&] { return !yoyo.IsActive(); });
    EXPECT_EQ(value, 0);

    int passes = 0;
    Tween endless =
        Tweens::Float(0, 1, 0.1f, [&](float v) { value = v; }).SetLoops(-1).OnPassComplete([&] { ++passes; });
    // A pass takes three frames, so ten are complete after 30; the last frame leaves the tween
    // inside the eleventh, and killing it with completion has to carry the value on to 1.
    FramesUntil([] { return false; }, 31);
    EXPECT_EQ(passes, 10);
    endless.Kill(true);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, RotationsShortestWayAndAdditive) {
    Object& object = world.CreateObject("Dial");
    object.transform.SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees upwards. Three of the six frames cover 10 of
    // them, which ends at 360, the same as 0.
    Tween shortest = Tweens::Rotate(object, glm::vec3(0, 0, 10), 0.2f).SetEase(Ease::Linear);
    FramesUntil([] { return false; }, 3);
    float middle = object.transform.LocalEulerAngles().z;
    EXPECT_NEAR(middle, 0, 0.01f) << "through 0, not through 180";
    FramesUntil([&] { return !shortest.IsActive(); });

    object.transform.SetLocalEulerAngles({0, 0, 0});
    // RotateBy keeps the full amount instead of taking the short way, which for a whole turn would
    // be no movement at all.
    Tween spin = Tweens::RotateBy(object, {0, 0, -360}, 0.2f).SetEase(Ease::Linear);
    FramesUntil([] { return false; }, 3);
    EXPECT_NEAR(object.transform.LocalEulerAngles().z, 180, 0.01f) << "a whole turn passes the far side";
    FramesUntil([&] { return !spin.IsActive(); });
    // A quaternion and its negative are the same rotation, and a whole turn may end on either, so
    // the size of the dot product is compared.
    EXPECT_NEAR(glm::abs(glm::dot(object.transform.LocalRotation(), glm::quat(1, 0, 0, 0))), 1, 1e-5f);
}

TEST_F(TweenTest, SpeedBasedCountingAndTyping) {
    Object& object = world.CreateObject("Ship");
    // SetSpeedBased makes the last argument a speed in units a second where it would otherwise be
    // a duration.
    Tween drift = Tweens::MoveLocalAxis(object, 0, -2, 1).SetSpeedBased().SetEase(Ease::Linear);
    EXPECT_EQ(FramesUntil([&] { return !drift.IsActive(); }), 60) << "2 units at 1 unit a second";
    EXPECT_EQ(object.transform.LocalPosition().x, -2);

    std::vector<int> counted;
    Tween count = Tweens::Integer(0, 3, 0.1f, [&](int v) { counted.push_back(v); }).SetEase(Ease::Linear);
    FramesUntil([&] { return !count.IsActive(); });
    EXPECT_EQ(counted, (std::vector<int>{1, 2, 3})) << "made between frames, so its first step is a frame long";

    std::vector<std::string> shown;
    // Only the three visible characters are counted, one for each frame. A tag appears whole,
    // together with the character after it, so the closing tag is held back until the second one.
    Tween typing = Tweens::Typing("<b>艦</b>隊<color=#fff>!", 0.1f, [&](const std::string& s) {
                       shown.push_back(s);
                   }).SetEase(Ease::Linear);
    FramesUntil([&] { return !typing.IsActive(); });
    EXPECT_EQ(shown, (std::vector<std::string>{"<b>艦", "<b>艦</b>隊", "<b>艦</b>隊<color=#fff>!"}));
}

TEST(Smoothing, DampingNeverOvershootsAndMoveTowardsLands) {
    for (float smoothTime : {0.05f, 0.1f, 0.5f}) {
        float position = 0;
        // SmoothDamp keeps its speed in this variable between calls, so each smoothed value needs
        // its own, starting from 0.
        float velocity = 0;
        for (int i = 0; i < 120; ++i) {
            position = SmoothDamp(position, 3, velocity, smoothTime, 1 / 30.0f);
            ASSERT_LE(position, 3);
        }
        EXPECT_NEAR(position, 3, 1e-3f);
    }
    glm::vec3 velocity(0);
    // A step ten times the smoothing time must not carry the point past its target either.
    glm::vec3 point = SmoothDamp(glm::vec3(0), glm::vec3(1, 0, 0), velocity, 0.1f, 1.0f);
    EXPECT_LE(point.x, 1);
    float angleVelocity = 0;
    // The result is not wrapped into 0 to 360: it runs on past 350 towards 370.
    float angle = SmoothDampAngle(350, 10, angleVelocity, 0.1f, 1 / 30.0f);
    EXPECT_GT(angle, 350) << "towards 370, the short way";

    glm::vec3 at(0);
    int steps = 0;
    // The way is 3 units long, so steps of 0.7 need five, the last one shortened. The exact
    // comparison ends the loop only because MoveTowards lands on the target itself.
    while (at != glm::vec3(1, 2, 2) && steps < 100) {
        at = MoveTowards(at, {1, 2, 2}, 0.7f);
        ++steps;
    }
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(MoveTowards(0.9f, 1.0f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (Ease ease :
         {Ease::Unset, Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
          Ease::InCubic, Ease::OutCubic, Ease::InOutQuint, Ease::InCirc, Ease::OutCirc, Ease::OutBack}) {
        // Exact at both ends, because tweens are expected to finish on precisely their end value.
        EXPECT_EQ(EaseValue(ease, 0), 0) << EaseName(ease);
        EXPECT_EQ(EaseValue(ease, 1), 1) << EaseName(ease);
        EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
    }
    // Values between the ends may leave the range 0 to 1, so code that uses an ease must not rely
    // on it.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1) << "overshoots";
    EXPECT_LT(EaseValue(Ease::InCirc, 0.5f), 0.5f);
    Curve curve;
    ASSERT_EQ(Curve::Parse("0,0; 0.5,1; 1,0", curve), "");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    // Past its last key a curve holds that key's value.
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0);
    EXPECT_NE(Curve::Parse("1,0; 0,1", curve), "");
}

} // namespace
} // namespace zorvan
