/*
 * Drives an Animator and a ClipPlayer through hand-chosen time steps and checks what reaches the
 * object: transform, canvas alpha, event calls and state names. The fixture parses one graph text,
 * hangs the components on a single object and gives each test a freshly built animator. Clips
 * write to the object's properties and call methods on Receiver by reflected name, so the tests
 * read results from the object rather than from the animator's insides. Most steps go through
 * Advance; a world frame is run only where destruction or the frame loop matters.
 */
#include "engine/animation/Animator.h"

#include "core/Log.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

/// Hears clip events by method name.
class Receiver : public Component {
public:
    std::vector<std::string> heard;
    void OnInFinished() { heard.push_back("in"); }
    void Note(std::string text) { heard.push_back(text); }
    // The strings here must match the function attributes of the Event elements in the graph and
    // clip texts, since events find their method by that name.
    static void Reflect(TypeBuilder<Receiver>& type) {
        type.Method("OnInFinished", &Receiver::OnInFinished).Method("Note", &Receiver::Note);
    }
};

// The numbers are picked so that results can be told apart: idle holds alpha at 0 while glow holds
// it at 1, so the blended alpha equals the Glow layer's weight. Only play moves position.x, from 0
// to 3, and its event sits exactly on the clip's end at 1.5 s.
const char* const cutInGraph = R"(<AnimatorGraph name="cutin">
  <Clip name="idle" length="1" loop="true">
    <Curve property="CanvasGroup.alpha" keys="0,0; 1,0"/>
    <Event time="0.25" function="Note" argument="tick"/>
  </Clip>
  <Clip name="play" length="1.5">
    <Curve property="position.x" keys="0,0; 1.5,3"/>
    <Event time="1.5" function="OnInFinished"/>
  </Clip>
  <Clip name="glow" length="1" loop="true">
    <Curve property="CanvasGroup.alpha" keys="0,1; 1,1"/>
  </Clip>
  <Parameter name="Play" type="trigger"/>
  <Parameter name="Show" type="bool"/>
  <Layer name="Base">
    <State name="Idle" clip="idle"/>
    <State name="Play" clip="play"><StateExitObserver/></State>
    <State name="Shown"/>
    <Transition from="Idle" to="Play"><Condition parameter="Play" mode="true"/></Transition>
    <Transition from="Play" to="Idle" exitTime="1"/>
    <Transition from="Any" to="Shown"><Condition parameter="Show" mode="true"/></Transition>
  </Layer>
  <Layer name="Glow" weight="0.35">
    <State name="Glow" clip="glow"/>
  </Layer>
</AnimatorGraph>)";

// Members are built in declaration order: the world takes the clock, the object comes from the
// world, and the components from the object. Keep that order when adding members.
struct AnimatorTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    Object& object = world.CreateObject("CutIn");
    CanvasGroup& group = object.AddComponent<CanvasGroup>();
    Receiver& receiver = object.AddComponent<Receiver>();

    void SetUp() override {
        Log::ResetErrorCount();
        RegisterAnimationTypes(TypeRegistry::Instance());
        // The registry is one instance for the whole process while SetUp runs before each test, so
        // these two types are registered only if an earlier test has not done so.
        if (!TypeRegistry::Instance().Find<Receiver>()) {
            TypeRegistry::Instance().Register<Receiver>("Receiver");
        }
        if (!TypeRegistry::Instance().Find<CanvasGroup>()) {
            TypeRegistry::Instance().Register<CanvasGroup>("CanvasGroup");
        }
    }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    Animator& Make() {
        std::vector<Diagnostic> errors;
        auto graph = AnimatorGraph::Read(cutInGraph, "cutin.animator", errors);
        for (const auto& error : errors) {
            ADD_FAILURE() << error.Text();
        }
        auto& animator = object.AddComponent<Animator>();
        animator.graph = graph;
        // The graph is a plain field set after the component was added, so Rebuild has to follow
        // the assignment.
        animator.Rebuild();
        return animator;
    }
};

TEST_F(AnimatorTest, ClipsKeepTheirOrderAndLengths) {
    Animator& animator = Make();
    ASSERT_EQ(animator.Clips().size(), 3u);
    EXPECT_EQ(animator.Clips()[1]->name, "play");
    EXPECT_FLOAT_EQ(animator.Clips()[1]->length, 1.5f) << "the second clip is the cut-in";

    struct Case {
        std::string graph;
        std::string message;
    };
    std::vector<Case> cases{
        {"<Layer>\n<State name=\"A\" clip=\"none\"/></Layer>", "g:2: unknown clip 'none'"},
        {"<Layer><State name=\"A\"/>\n<Transition from=\"A\" to=\"A\"/></Layer>",
         "g:2: a transition needs a condition or an exit time"},
        {"<Layer><State name=\"A\"/><Transition from=\"A\" to=\"A\">\n<Condition parameter=\"Go\" mode=\"true\"/>"
         "</Transition></Layer>",
         "g:2: a condition names unknown parameter 'Go'"},
        {"<Clip name=\"c\">\n<Curve property=\"alpha\" keys=\"1,0; 0,1\"/></Clip><Layer><State name=\"A\"/></Layer>",
         "g:2: keys"},
    };
    for (const Case& c : cases) {
        std::vector<Diagnostic> errors;
        EXPECT_EQ(AnimatorGraph::Read("<AnimatorGraph name=\"g\">" + c.graph + "</AnimatorGraph>", "g", errors),
                  nullptr);
        // Fatal on purpose: front() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty()) << c.graph;
        EXPECT_NE(errors.front().Text().find(c.message), std::string::npos) << errors.front().Text();
    }
}

TEST_F(AnimatorTest, TriggerPlaysTheStateAndTheObserverHearsItsExit) {
    Animator& animator = Make();
    auto* observer = animator.FindBehaviour<StateExitObserver>();
    ASSERT_NE(observer, nullptr);
    int exits = 0;
    int streamed = 0;
    bool ended = false;
    observer->onExit.AddListener([&] { ++exits; });
    auto stream = observer->ObserveExit();
    stream.Subscribe([&] { ++streamed; }, {}, [&] { ended = true; });

    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetTrigger("Play");
    // Set by hand so that the check after the exit proves the observer cleared it.
    observer->isPlaying = true;
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Play");
    // 44 steps of 1/30 s make 1.467 s, and the next one reaches 1.5 s, the exit time of 1 whole
    // clip length. The 0.1 s step that took the trigger does not count towards the clip, or the
    // state would have been left earlier.
    for (int frame = 0; frame < 44; ++frame) {
        animator.Advance(1 / 30.0f);
    }
    EXPECT_EQ(animator.CurrentStateName(), "Play") << "1.47 s into a 1.5 s clip";
    EXPECT_TRUE(observer->isPlaying);
    animator.Advance(1 / 30.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FALSE(observer->isPlaying);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(streamed, 1);
    EXPECT_EQ(receiver.heard.back(), "in") << "the end event of the cut-in clip";
    // Idle has no curve for position.x, so the last value written by the play clip stays.
    EXPECT_FLOAT_EQ(object.transform.LocalPosition().x, 3);
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "the trigger was used up";

    // Unlike the trigger, the bool stays true, so the transition from Any still matches on the
    // next step.
    animator.SetBool("Show", true);
    animator.Advance(0.01f);
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    animator.Advance(0.01f);
    EXPECT_EQ(animator.CurrentStateName(), "Shown") << "no transition from a state into itself";
    // Play switches at once; no Advance is needed before the name changes.
    animator.Play("Play");
    EXPECT_EQ(animator.CurrentStateName(), "Play");
    world.Destroy(animator);
    world.RunFrame();
    EXPECT_TRUE(ended) << "the exit stream ends with its animator";
}

TEST_F(AnimatorTest, ATriggerSetByItsNamesIdPlaysAsByItsName) {
    Animator& animator = Make();
    // The second string is put together at run time, so equal ids must come from the characters
    // and not from a shared literal.
    EXPECT_EQ(Animator::StringToHash("Play"), Animator::StringToHash(std::string("Pl") + "ay"));
    EXPECT_NE(Animator::StringToHash("Play"), Animator::StringToHash("Show"));
    animator.Advance(0.1f);
    // A bool of that id is no trigger: nothing moves.
    animator.SetTrigger(Animator::StringToHash("Show"));
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetTrigger(Animator::StringToHash("Play"));
    animator.Advance(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Play");
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndLayersBlendByWeight) {
    Animator& animator = Make();
    // Enters the idle state at time 0, so that the long step after it covers 0 to 3.1 s in full.
    animator.Advance(0);
    animator.Advance(3.1f); // passes of the idle clip: 0.25, 1.25, 2.25 in one step
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"tick", "tick", "tick"}));
    // One more second goes from 3.1 to 4.1 s and passes only the event at 3.25, making four in
    // all.
    for (int frame = 0; frame < 30; ++frame) {
        animator.Advance(1 / 30.0f);
    }
    EXPECT_EQ(receiver.heard.size(), 4u);
    EXPECT_NEAR(group.Alpha(), 0.35f, 1e-5f) << "the glow layer at 0.35 over the base layer's 0";
    animator.SetLayerWeight(1, 1);
    animator.Advance(0.01f);
    EXPECT_NEAR(group.Alpha(), 1, 1e-5f);
}

TEST_F(AnimatorTest, AnEventMayDestroyItsOwnObject) {
    Animator& animator = Make();
    Ref<Object> ref(&object);
    // The destroy request comes while the animator is still handing out its own event. Once the
    // object is gone, the fixture's object, group and receiver references must not be used.
    animator.onClipEvent.AddListener([&](const AnimClip::ClipEvent&) { world.Destroy(*ref); });
    world.time.targetFrameRate = 30;
    // The idle event at 0.25 s falls well within 20 frames of 1/30 s; the limit keeps a failure
    // from looping for ever.
    for (int frame = 0; frame < 20 && ref; ++frame) {
        world.RunFrame();
    }
    EXPECT_FALSE(ref);
}

TEST_F(AnimatorTest, ClipPlayerPlaysOnceAndStops) {
    std::vector<Diagnostic> errors;
    auto clip = AnimClip::Read(R"(<Clip name="pulse"><Curve property="scale.x" keys="0,1; 0.5,2"/>
        <Event time="0" function="Note" argument="start"/></Clip>)",
                               "pulse.clip", errors);
    ASSERT_NE(clip, nullptr);
    // The clip text states no length, so it is taken from the last key.
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    auto& player = object.AddComponent<ClipPlayer>();
    player.clip = clip;
    int finished = 0;
    player.onFinished.AddListener([&] { ++finished; });
    player.Play();
    player.Advance(0.25f);
    EXPECT_TRUE(player.IsPlaying());
    // 0.25 + 0.5 overshoots the 0.5 s clip: the player stops, and the scale is held at the last
    // key's 2.
    player.Advance(0.5f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(object.transform.LocalScale().x, 2);
    // An event at time 0 is neither skipped at the start nor repeated by the later steps.
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"start"}));
}

} // namespace
} // namespace zorvan
