/*
 * Plays steps of tweeners through a sequence and checks its length, its completion, its block on
 * the stack and the active state of the parts. A step is a delay with pairs of tweener and
 * duration; Play runs playList, PlayReverse runs reversePlayList, and both return the time at
 * which the longest step ends. The tests set the lists by hand, build them from a template or let
 * Reset collect them. Play applies the starting values at once, and the world's frames do the
 * rest. The later tests use the sequence to drive single tweeners, and the last one runs a height
 * tween that needs no sequence.
 */
#include "ui/animation/UITweenSequence.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "ui/animation/UIBlinkTweener.h"
#include "ui/animation/UIDelayTurnOnTweener.h"
#include "ui/animation/UIDeltaSizeTweener.h"
#include "ui/animation/UIFadeTweener.h"
#include "ui/animation/UIGroupFadeTweener.h"
#include "ui/animation/UIRotateTweener.h"
#include "ui/animation/UIScaleTweener.h"
#include "ui/animation/UITweenHeight.h"
#include "ui_animation/UIAnimationFixture.h"

namespace zorvan {
namespace {

// The sequence sits on the root and the parts hang below it, which lets the tests tell the hiding
// of a part from that of the sequence's own object.
struct UITweenSequenceTest : UIAnimationFixture {
    Object& root = world.CreateObject("Panel");
    UITweenSequence& sequence = root.AddComponent<UITweenSequence>();

    /// A fading image under the panel, in its own object.
    UIFadeTweener& Fader(const std::string& name, bool reverse = false) {
        Object& part = root.CreateChild(name);
        part.AddComponent<Image>();
        auto& fade = part.AddComponent<UIFadeTweener>();
        // Set before Reset and OnValueChanged, because the default values depend on it: without
        // further settings a forward fade ends at alpha 1 and a reverse one at 0.
        fade.isReverse = reverse;
        fade.Reset();
        fade.OnValueChanged();
        return fade;
    }
    // Pairs each tweener with its duration. The sequence takes the length from here, so the same
    // tweener can run for different times in different steps or tests.
    static UITweenSequence::ParamList Step(float delay, std::vector<std::pair<UITweenerBase*, float>> parts) {
        UITweenSequence::ParamList step;
        step.delay = delay;
        for (auto [tweener, duration] : parts) {
            step.list.emplace_back(Ref<UITweenerBase>(tweener), duration);
        }
        return step;
    }
};

// The play lasts until its longest step ends; an extra delay shifts the completion but not the length.
TEST_F(UITweenSequenceTest, CompletesWhenTheLastStepEnds) {
    auto& a = Fader("A");
    auto& b = Fader("B");
    auto& c = Fader("C");
    // The first step ends at 0.3 s and the second at 0.2 + 0.2 = 0.4 s, so the length is 0.4.
    sequence.playList = {Step(0, {{&a, 0.3f}, {&b, 0.2f}}), Step(0.2f, {{&c, 0.2f}})};
    for (float delay : {0.0f, 1.0f}) {
        bool done = false;
        EXPECT_FLOAT_EQ(sequence.Play([&] { done = true; }, true, delay), 0.4f);
        EXPECT_TRUE(sequence.isPlaying());
        // 12 frames without the extra delay and 42 with the extra second. The completion comes in
        // the very frame in which the last tween ends, with no frame added.
        EXPECT_EQ(FramesUntil([&] { return done; }), Frames(0.4 + delay)) << "delay " << delay;
        EXPECT_FALSE(sequence.isPlaying());
        EXPECT_FLOAT_EQ(c.target->color.a, 1);
    }
}

// A blocking play holds one entry on the stack until its completion, which pops it before calling back.
TEST_F(UITweenSequenceTest, BlockingPlayHoldsTheStackUntilItCompletes) {
    auto& a = Fader("A");
    sequence.playList = {Step(0, {{&a, 0.2f}})};
    // 99 cannot be mistaken for the expected 0, so a callback that was never called fails the
    // check below.
    size_t seenInCallback = 99;
    // The second argument says whether the user may interact meanwhile; false makes the play a
    // blocking one.
    sequence.Play([&] { seenInCallback = stack.size(); }, false, 0);
    EXPECT_EQ(stack.size(), 1u);
    RunSeconds(0.1);
    EXPECT_EQ(stack.size(), 1u);
    // Together with the first half this makes 6 frames, the whole 0.2 s. The callback has seen an
    // empty stack, so it can start another blocking play without finding this one's entry.
    RunSeconds(0.1);
    EXPECT_EQ(seenInCallback, 0u);
    EXPECT_TRUE(stack.empty());

    sequence.Play({}, true, 0); // an interactable play never touches the stack
    EXPECT_TRUE(stack.empty());
}

// With no steps, empty steps or only steps of no length, a blocking play still completes and gives its block back.
TEST_F(UITweenSequenceTest, PlaysWithNothingToRunStillComplete) {
    auto& a = Fader("A");
    std::vector<std::vector<UITweenSequence::ParamList>> cases = {
        {}, {Step(0, {})}, {Step(0, {{&a, 0}}), Step(0, {{&a, 0}})}};
    // Each case runs forward and in reverse on the same sequence. A play that failed to finish
    // would leave its entry on the stack and spoil the next round, so the stack is checked inside
    // the loop.
    for (size_t i = 0; i < cases.size(); ++i) {
        sequence.playList = cases[i];
        for (bool reverse : {false, true}) {
            sequence.reversePlayList = cases[i];
            bool done = false;
            float length = reverse ? sequence.PlayReverse([&] { done = true; }, false, 0)
                                   : sequence.Play([&] { done = true; }, false, 0);
            EXPECT_EQ(length, 0);
            // The completion may come inside the call, giving 0 frames, or in the next frame,
            // giving 1. The limit of 3 ends the wait if it does not come, and the count of 3 then
            // fails the check.
            EXPECT_LE(FramesUntil([&] { return done; }, 3), 1) << "case " << i << (reverse ? " reverse" : "");
            EXPECT_TRUE(stack.empty());
            EXPECT_FALSE(sequence.isPlaying());
        }
    }
}

// Each part of a closing play is hidden when its own tween ends, keepAlive or not; the play's own object stays.
TEST_F(UITweenSequenceTest, ReversePlayHidesEachPartWhenItsTweenEnds) {
    auto& shortFade = Fader("Short", true);
    auto& longFade = Fader("Long", true);
    // keepAlive is set on the longer fade to show that it does not save a part from being hidden
    // by a closing play.
    longFade.keepAlive = true;
    sequence.reversePlayList = {Step(0, {{&shortFade, 0.1f}, {&longFade, 0.3f}})};
    std::vector<std::string> order;
    // The callback notes whether the sequence still counts as playing. In a closing play it does:
    // isPlaying turns false only after the callback has returned.
    sequence.PlayReverse([&] { order.push_back(sequence.isPlaying() ? "complete while playing" : "complete"); });
    RunSeconds(0.1);
    EXPECT_FALSE(shortFade.GetObject().ActiveSelf());
    EXPECT_TRUE(longFade.GetObject().ActiveSelf());
    // This reaches 0.3 s, 9 frames in all, at which the long fade ends, its object is hidden and
    // the play completes.
    RunSeconds(0.2);
    EXPECT_FALSE(longFade.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(longFade.target->color.a, 0);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(order, (std::vector<std::string>{"complete while playing"}));
    EXPECT_FALSE(sequence.isPlaying());
}

// A forward play shows the hidden parts and its own object when it is called, also those of later steps; keepAlive
// parts stay as they are.
TEST_F(UITweenSequenceTest, ForwardPlayShowsPartsWhenCalled) {
    Object& late = root.CreateChild("Late");
    auto& turnOn = late.AddComponent<UIDelayTurnOnTweener>();
    turnOn.Reset();
    auto& kept = Fader("Kept");
    kept.keepAlive = true;
    kept.GetObject().SetActive(false);
    // The step starts after 0.5 s, but no frame runs before the checks, so whatever has changed
    // was changed by the call to Play.
    sequence.playList = {Step(0.5f, {{&turnOn, 0}, {&kept, 0.1f}})};
    // ActiveSelf reads an object's own flag, so hiding the root does not change what the checks on
    // the children see. It only gives Play a root to show again.
    root.SetActive(false);

    sequence.Play();
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_TRUE(late.ActiveSelf());
    EXPECT_FALSE(kept.GetObject().ActiveSelf());
}

TEST_F(UITweenSequenceTest, KillAndDestructionCompleteTheLastPlayAtOnce) {
    for (bool destroy : {false, true}) {
        // A panel for each round, since one of them is destroyed. The fixture's own root and
        // sequence are left out of it.
        Object& panel = world.CreateObject("Panel");
        auto& own = panel.AddComponent<UITweenSequence>();
        Object& part = panel.CreateChild("Part");
        part.AddComponent<Image>();
        auto& fade = part.AddComponent<UIFadeTweener>();
        fade.Reset();
        own.playList = {Step(0, {{&fade, 1.0f}})};
        bool done = false;
        own.Play([&] { done = true; }, false, 0);
        // Only 0.1 of the 1.0 s has passed, so a completion seen below can come only from the kill
        // or the destruction.
        RunSeconds(0.1);
        if (destroy) {
            world.Destroy(panel);
            // The destruction is given one frame to take effect. The fade is not read in this
            // branch, because it goes with the panel.
            world.RunFrame();
        } else {
            // Kill needs no frame. It jumps to the end values, alpha 1, and calls the completion,
            // which also frees the stack.
            own.Kill();
            EXPECT_FALSE(own.isPlaying());
            EXPECT_FLOAT_EQ(fade.target->color.a, 1);
        }
        EXPECT_TRUE(done) << (destroy ? "destroyed" : "killed");
        EXPECT_TRUE(stack.empty());
    }
}

TEST_F(UITweenSequenceTest, RotateTurnsFromPlusOriginToMinusTarget) {
    Object& part = root.CreateChild("Dial");
    auto& rect = part.AddComponent<RectTransform>();
    auto& rotate = part.AddComponent<UIRotateTweener>();
    rotate.Reset();
    // The two angles count in opposite directions, so equal values do not mean standing still: the
    // dial goes from +30 to -30, a turn of 60 degrees.
    rotate.originAngle = 30;
    rotate.targetAngle = 30;
    rotate.easeType = Ease::Linear;
    sequence.playList = {Step(0, {{&rotate, 0.3f}})};
    auto angle = [&] { return glm::degrees(glm::eulerAngles(rect.GetObject().transform.LocalRotation()).z); };
    sequence.Play();
    // Read before a frame has run: Play itself puts the dial at its starting angle.
    EXPECT_NEAR(angle(), 30, 1e-3);
    RunSeconds(0.3);
    EXPECT_NEAR(angle(), -30, 1e-3);
}

// A blink of n changes shows at once, then toggles every duration / (n - 1) seconds.
TEST_F(UITweenSequenceTest, BlinkShowsAtOnceThenTogglesEvenly) {
    Object& part = root.CreateChild("Lamp");
    part.AddComponent<Image>();
    auto& blink = part.AddComponent<UIBlinkTweener>();
    blink.Reset();
    struct Case {
        int count;
        float duration;
        std::vector<float> alpha; // at 0.03 s, then every 0.1 s
    };
    // Three changes in 0.2 s toggle every 0.2 / 2 = 0.1 s: on, off, on. Five in 0.4 s give the
    // same step of 0.1 s. A count of one has no gap to divide by and simply shows the image. The
    // counts here are odd, so each blink ends visible, and the extra samples at the end show that
    // it stays so.
    for (const Case& c : {Case{1, 0.2f, {1, 1, 1}}, Case{3, 0.2f, {1, 0, 1, 1}}, Case{5, 0.4f, {1, 0, 1, 0, 1, 1}}}) {
        blink.blinkCount = c.count;
        sequence.playList = {Step(0, {{&blink, c.duration}})};
        sequence.Play();
        EXPECT_EQ(blink.target->color.a, 0) << "Init hides the image";
        std::vector<float> seen;
        // One frame moves the samples about 0.03 s past the toggles, so none of them falls on the
        // moment of a change. Each later sample is 3 frames on.
        world.RunFrame();
        for (size_t i = 0; i < c.alpha.size(); ++i) {
            seen.push_back(blink.target->color.a);
            RunSeconds(0.1);
        }
        EXPECT_EQ(seen, c.alpha) << "count " << c.count;
    }
}

// Templates name the tweeners of each step by path; the default values follow the closing flag and direction.
TEST_F(UITweenSequenceTest, BuiltFromATemplate) {
    // The library resolves element names through the type registry, which the fixture's SetUp has
    // filled. In the template each tweener attribute is a path from the sequence's object.
    TemplateLibrary library(TypeRegistry::Instance());
    ASSERT_TRUE(library.AddText(R"(
<Template name="Panel">
  <Object name="Panel">
    <UITweenSequence>
      <playList>
        <ParamList delay="0"><list><Param tweener="Frame" duration="0.2"/></list></ParamList>
        <ParamList delay="0.1"><list><Param tweener="Body" duration="0.3"/></list></ParamList>
      </playList>
      <reversePlayList>
        <ParamList><list><Param tweener="Body" duration="0.1"/></list></ParamList>
      </reversePlayList>
    </UITweenSequence>
    <Object name="Frame"><RectTransform sizeDelta="400,200"/><UIScaleTweener target="." direction="Vertical" from="1,0,1" to="1,1,1"/></Object>
    <Object name="Body"><CanvasGroup/><UIGroupFadeTweener target="." easeType="Linear"/></Object>
  </Object>
</Template>)",
                                "test"));
    Object* panel = library.Instantiate(world, "Panel");
    // Stops the test here if the template could not be built, since the following lines go through
    // this pointer.
    ASSERT_NE(panel, nullptr);
    auto* own = panel->GetComponent<UITweenSequence>();
    ASSERT_EQ(own->playList.size(), 2u);
    bool done = false;
    // The frame ends at 0.2 s and the body at 0.1 + 0.3 = 0.4 s, so the body decides the length.
    EXPECT_FLOAT_EQ(own->Play([&] { done = true; }, false, 0), 0.4f);
    Object& frame = *panel->Find("Frame");
    // The plate starts at the from value of the template, with no height, as soon as Play returns.
    EXPECT_FLOAT_EQ(frame.transform.LocalScale().y, 0);
    EXPECT_EQ(FramesUntil([&] { return done; }), Frames(0.4));
    EXPECT_FLOAT_EQ(frame.transform.LocalScale().y, 1);
    EXPECT_FLOAT_EQ(panel->Find("Body")->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_TRUE(stack.empty());
}

TEST_F(UITweenSequenceTest, DefaultValuesFollowDirectionAndReverse) {
    Object& part = root.CreateChild("Part");
    part.AddComponent<RectTransform>().SetSizeDelta({40, 20});
    auto& size = part.AddComponent<UIDeltaSizeTweener>();
    auto& scale = part.AddComponent<UIScaleTweener>();
    struct Case {
        int direction;
        bool reverse;
        glm::vec2 origin, target;
        glm::vec3 from, to;
    };
    // Direction 0 collapses the width, 1 the height and 2 both, for the scale also the depth. A
    // collapsed axis opens from 0 to the full value, and the reverse flag swaps the ends. With a
    // rect of 40 by 20, direction 1 in reverse gives a size from (40, 20) to (40, 0) and a scale
    // from (1, 1, 1) to (1, 0, 1).
    for (const Case& c : {Case{0, false, {0, 20}, {40, 20}, {0, 1, 1}, {1, 1, 1}},
                          Case{1, true, {40, 20}, {40, 0}, {1, 1, 1}, {1, 0, 1}},
                          Case{2, false, {0, 0}, {40, 20}, {0, 0, 0}, {1, 1, 1}},
                          Case{2, true, {40, 20}, {0, 0}, {1, 1, 1}, {0, 0, 0}}}) {
        // Both tweeners have an enum of their own with the same numbering, so one number serves
        // for the two casts. Direction and flag have to be set before Reset, which derives the
        // ends from them.
        size.direction = static_cast<UIDeltaSizeTweener::eDirection>(c.direction);
        scale.direction = static_cast<UIScaleTweener::eDirection>(c.direction);
        size.isReverse = scale.isReverse = c.reverse;
        size.Reset();
        scale.Reset();
        EXPECT_EQ(size.originSize, c.origin) << c.direction << c.reverse;
        EXPECT_EQ(size.targetSize, c.target) << c.direction << c.reverse;
        EXPECT_EQ(scale.from, c.from) << c.direction << c.reverse;
        EXPECT_EQ(scale.to, c.to) << c.direction << c.reverse;
    }
}

// Added to an element, a sequence takes every tweener below it that no nested sequence uses, 0.2 s each.
TEST_F(UITweenSequenceTest, ResetCollectsTheFreeTweeners) {
    auto& open = Fader("Open");
    auto& close = Fader("Close", true);
    // Hidden before collecting: a closing part that is inactive at that time still has to be
    // found.
    close.GetObject().SetActive(false);
    Object& nested = root.CreateChild("Nested");
    auto& inner = nested.AddComponent<UITweenSequence>();
    Object& innerPart = nested.CreateChild("Part");
    innerPart.AddComponent<Image>();
    auto& taken = innerPart.AddComponent<UIFadeTweener>();
    // What keeps this tweener out of the outer lists is its use in the inner sequence, so the
    // inner list must be filled before the outer Reset.
    inner.playList = {Step(0, {{&taken, 0.1f}})};
    sequence.Reset();
    ASSERT_EQ(sequence.playList.size(), 1u);
    ASSERT_EQ(sequence.playList[0].list.size(), 1u);
    // Reset sorts by the reverse flag, so each list holds one step with the one tweener that fits
    // it.
    EXPECT_EQ(sequence.playList[0].list[0].tweener.Get(), &open);
    EXPECT_FLOAT_EQ(sequence.playList[0].list[0].duration, 0.2f);
    ASSERT_EQ(sequence.reversePlayList[0].list.size(), 1u);
    EXPECT_EQ(sequence.reversePlayList[0].list[0].tweener.Get(), &close);
}

// Opening by height shows the children only at the end; resetting hides them again.
TEST_F(UITweenSequenceTest, TweenHeightOpensThenShowsChildren) {
    Object& panel = root.CreateChild("Drawer");
    auto& rect = panel.AddComponent<RectTransform>();
    rect.SetSizeDelta({300, 0});
    Object& child = panel.CreateChild("Row");
    auto& height = panel.AddComponent<UITweenHeight>();
    height.originHeight = 0;
    height.targetHeight = 120;
    // Puts the drawer into its closed state before the first opening. Without it the child would
    // still be active from its creation.
    height.ResetAll();
    EXPECT_FALSE(child.ActiveSelf());
    // The tween runs at its default length, which the checks place above 0.2 s and at no more than
    // 0.4 s: halfway the height has grown but the child is still hidden.
    height.TweenHeight(true);
    RunSeconds(0.2);
    EXPECT_GT(rect.sizeDelta.y, 0);
    EXPECT_FALSE(child.ActiveSelf());
    RunSeconds(0.2);
    // Only the height is animated; the width of 300 comes through unchanged.
    EXPECT_EQ(rect.sizeDelta, glm::vec2(300, 120));
    EXPECT_TRUE(child.ActiveSelf());
    // Closing runs back to originHeight and is done within the same 0.4 s.
    height.TweenHeight(false);
    RunSeconds(0.4);
    EXPECT_EQ(rect.sizeDelta.y, 0);
}

} // namespace
} // namespace zorvan
