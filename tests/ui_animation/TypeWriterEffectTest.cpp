/*
 * Steps a typewriter effect frame by frame and compares the whole label text after each one.
 * Effect sets the frame rate and puts the effect on the fixture's label, a start method chooses
 * interval or duration mode, and Steps runs frames until the state returns to None. The frame
 * length is part of each expectation, since the same text at another rate can give other steps.
 */
#include "ui/animation/TypeWriterEffect.h"

#include "engine/text/Label.h"
#include "ui/animation/TypeWriterEffectExtensions.h"
#include "ui_animation/UIAnimationFixture.h"

namespace zorvan {
namespace {

struct TypeWriterEffectTest : UIAnimationFixture {
    // Members are initialised in the order they are declared: the object needs the world from the
    // base class, and the label needs the object.
    Object& object = world.CreateObject("Message");
    Label& label = object.AddComponent<Label>();
    TypeWriterEffect* effect = nullptr;

    /// A typewriter on a label that shows `text`, at `framesPerSecond`.
    TypeWriterEffect& Effect(const std::string& text, int framesPerSecond) {
        SetFrameRate(framesPerSecond);
        label.text = text;
        // Each call adds another component to the same object, so a test that calls it in a loop
        // has to destroy the previous one first.
        effect = &object.AddComponent<TypeWriterEffect>();
        return *effect;
    }
    /// What the label holds after each frame, until the effect goes idle (that frame included).
    std::vector<std::string> Steps(int limit = 100) {
        std::vector<std::string> seen;
        // The limit ends the loop for an effect that does not go idle, so a failure shows as a
        // long list and not as a hang.
        while (effect->state != TypeWriterEffect::eState::None && limit-- > 0) {
            world.RunFrame();
            seen.push_back(label.text);
        }
        return seen;
    }
};

// Interval mode: one character a step, a tag with the character after it, never past the end.
TEST_F(TypeWriterEffectTest, IntervalModeSwallowsTagsWhole) {
    struct Case {
        std::string text;
        std::vector<std::string> steps;
    };
    // The full text appears twice at the end, because the effect needs one more frame to notice
    // there is nothing left and go idle. A closing tag with nothing after it takes a step of its
    // own, and a "<" that is not closed is typed like a plain character.
    for (const Case& c :
         {Case{"ab<b>c</b>", {"a", "ab", "ab<b>c", "ab<b>c</b>", "ab<b>c</b>"}}, Case{"ab<", {"a", "ab", "ab<", "ab<"}},
          Case{"<color=#FFE696>提督</color>、出撃です",
               {"<color=#FFE696>提", "<color=#FFE696>提督", "<color=#FFE696>提督</color>、",
                "<color=#FFE696>提督</color>、出", "<color=#FFE696>提督</color>、出撃",
                "<color=#FFE696>提督</color>、出撃で", "<color=#FFE696>提督</color>、出撃です",
                "<color=#FFE696>提督</color>、出撃です"}}}) {
        TypeWriterEffect& typing = Effect(c.text, 10);
        typing.StartEffect(0);
        EXPECT_EQ(label.text, "") << "the label is cleared at the start";
        EXPECT_TRUE(typing.isPlaying());
        EXPECT_EQ(Steps(), c.steps) << c.text;
        world.Destroy(typing);
        world.RunFrame();
    }
    EXPECT_EQ(label.DisplayedText(), "提督、出撃です");
}

TEST_F(TypeWriterEffectTest, IntervalModeKeepsNoRemainder) {
    TypeWriterEffect& typing = Effect("abcd", 4); // frames of 0.25 s
    typing.StartEffect(0);
    // A frame of 0.25 s still gives one character, just like the 0.1 s frames above: spare time
    // does not turn into extra characters.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"a", "ab", "abc", "abcd", "abcd"}));
}

TEST_F(TypeWriterEffectTest, DurationModeTypesAndErasesOverItsTime) {
    TypeWriterEffect& typing = Effect("0123456789", 20); // frames of 0.05 s
    typing.StartEffect(1.0f, 0);
    world.RunFrame();
    EXPECT_EQ(label.text, "0");
    std::vector<std::string> steps = Steps();
    // Ten characters in 1 s take 20 frames of 0.05 s, and one has already run.
    EXPECT_EQ(steps.size(), 19u) << "all ten at 1 s, when it goes idle";
    EXPECT_EQ(steps.back(), "0123456789");

    typing.StartReverseEffect(1.0f, 0);
    world.RunFrame();
    EXPECT_EQ(label.text, "012345678");
    EXPECT_EQ(Steps().back(), "");
    EXPECT_FALSE(typing.isPlaying());
}

// Appending types on from the last character there; on an empty text it starts from the beginning.
TEST_F(TypeWriterEffectTest, PlayAppendTypesOnAfterALineBreak) {
    TypeWriterEffect& typing = Effect("", 10);
    typing.text("abc");
    EXPECT_EQ(label.text, "abc");
    typing.PlayAppend("de");
    EXPECT_EQ(typing.text(), "abc\nde");
    // Typing resumes on the last old character, so the first frame still shows "abc" and the line
    // break comes second.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"abc", "abc\n", "abc\nd", "abc\nde", "abc\nde"}));

    typing.text("");
    typing.PlayAppend("de");
    EXPECT_EQ(typing.index, 0);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"\n", "\nd", "\nde", "\nde"}));
}

TEST_F(TypeWriterEffectTest, SettingTheTextShowsItOnlyWhileIdle) {
    TypeWriterEffect& typing = Effect("", 10);
    Kerzo::ExtensionMethods::SetText(typing, -120);
    EXPECT_EQ(label.text, "-120") << "a number goes in as its decimal text";
    Kerzo::ExtensionMethods::SetText(typing, std::string("提督"));
    EXPECT_EQ(label.text, "提督");
    typing.StartEffect(0.5f);
    EXPECT_EQ(typing.state, TypeWriterEffect::eState::WaitingToPlay);
    typing.text("出撃");
    EXPECT_EQ(label.text, "");
    RunSeconds(0.5);
    // The text set during the wait is the one typed; the old one does not come back.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"出", "出撃", "出撃"}));
    EXPECT_EQ(typing.state, TypeWriterEffect::eState::None);
}

TEST_F(TypeWriterEffectTest, AsAPieceItTypesOverThePartsDuration) {
    TypeWriterEffect& typing = Effect("abcd", 10);
    object.SetActive(false);
    typing.PlayAnimation(0, 0.4f);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(typing.isInterval);
    // Four characters in four frames of 0.1 s. The effect goes idle on the frame that completes
    // the text, so the last entry is not repeated as in interval mode.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"a", "ab", "abc", "abcd"}));
}

} // namespace
} // namespace zorvan
