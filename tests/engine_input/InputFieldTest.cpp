/*
 * Drives a text field by way of the keyboard object and checks its text, what its label shows and
 * what it reports. The suite loads its fonts once and shares one text context, while a test gets a
 * fresh world; AddField wires a field to a text label and a placeholder. Type and Press each cover
 * one frame, in which the field takes the input, whereas SetText and ActivateInputField act at
 * once.
 */
#include "engine/input/InputField.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/input/Clipboard.h"
#include "engine/input/InputCaret.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/TextContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace zorvan {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto fonts = FontSet::LoadDefault();
        ASSERT_TRUE(fonts) << "M PLUS 1 (fonts-mplus) is needed";
        context = std::make_unique<TextContext>(*fonts);
    }
    static void TearDownTestSuite() { context.reset(); }

    void SetUp() override {
        // The keyboard is one shared instance, so it is reset before and after a test to keep held
        // keys and compositions from reaching the next.
        keyboard.Reset();
        Object& root = world.CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->SetScreenSize({1920, 1080});
        world.RunFrame();
    }
    void TearDown() override { keyboard.Reset(); }

    // A 600 by 80 field in the middle of the screen, with its text and its hint.
    InputField& AddField(InputField::ContentType type = InputField::ContentType::Standard) {
        Object& object = canvas->GetObject().CreateChild("Field");
        object.AddComponent<RectTransform>().SetSizeDelta({600, 80});
        object.AddComponent<Image>();
        auto addLabel = [&](const char* name) -> Label& {
            Object& child = object.CreateChild(name);
            child.AddComponent<RectTransform>().Stretch(8);
            return child.AddComponent<Label>();
        };
        Label& text = addLabel("Text");
        Label& hint = addLabel("Placeholder");
        hint.text = "Tap To Input";
        InputField& field = object.AddComponent<InputField>();
        field.contentType = type;
        field.textComponent = Ref<Label>(&text);
        field.placeholder = Ref<Graphic>(&hint);
        field.SetTextWithoutNotify("");
        return field;
    }

    // The world runs first, while the keyboard still holds the frame's input; EndFrame then closes
    // it.
    void Frame() {
        world.RunFrame();
        keyboard.EndFrame();
    }
    void Type(const std::string& typed) {
        keyboard.Type(typed);
        Frame();
    }
    void Press(Key key) {
        keyboard.Press(key);
        Frame();
        // The key is let go after the frame, so that it is down while the world runs.
        keyboard.Release(key);
    }
    // The Caret object does not come from AddField but from the field itself, so the test that
    // uses this activates the field and runs a frame first.
    static InputCaret& Overlay(InputField& field) {
        return *field.textComponent->GetObject().FindDescendant("Caret")->GetComponent<InputCaret>();
    }

    static std::unique_ptr<TextContext> context;
    Keyboard& keyboard = Keyboard::Instance();
    ManualClock clock;
    World world{clock};
    EventSystem input{world};
    Canvas* canvas = nullptr;
};

std::unique_ptr<TextContext> InputFieldTest::context;

TEST_F(InputFieldTest, PasswordsAreMaskedAndNeverReachTheClipboard) {
    InputField& field = AddField(InputField::ContentType::Password);
    field.ActivateInputField();
    Type("s3cret");
    EXPECT_EQ(field.Text(), "s3cret");
    EXPECT_EQ(field.textComponent->text, "******");
    EXPECT_FALSE(field.placeholder->Enabled());

    // A known value that must survive: copy and cut are tried with everything selected, so either
    // would replace it.
    Clipboard::SetText("before");
    Press(Key::SelectAll);
    Press(Key::Copy);
    Press(Key::Cut);
    EXPECT_EQ(Clipboard::Text(), "before");
    EXPECT_EQ(field.Text(), "s3cret") << "a cut that may not copy takes nothing away";

    keyboard.Compose("ab");
    Frame();
    EXPECT_EQ(field.textComponent->text, "********") << "what is being composed is masked too";
}

TEST_F(InputFieldTest, CompositionShowsUnderlinedAtTheCaretUntilCommitted) {
    InputField& field = AddField();
    std::vector<std::string> changes;
    field.onValueChanged.AddListener([&](std::string text) { changes.push_back(text); });
    field.SetText("艦隊");
    field.ActivateInputField();
    // Positions count characters, not bytes, so 1 is between 艦 and 隊.
    field.SetCaretPosition(1);

    keyboard.Compose("しゅつ");
    Frame();
    EXPECT_EQ(field.Text(), "艦隊");
    EXPECT_EQ(field.textComponent->text, "艦しゅつ隊");
    bool underlined = false;
    for (const InputCaret::Box& box : Overlay(field).boxes) {
        underlined = underlined || (box.rect.size.y == 3 && box.rect.size.x > 40);
    }
    EXPECT_TRUE(underlined) << "a line runs under the three composed characters";
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "艦隊") << "the input method takes the editing keys while it composes";

    // The composition is emptied before the finished text is typed, and both reach the field in
    // one frame.
    keyboard.Compose("");
    Type("出");
    EXPECT_EQ(field.Text(), "艦出隊");
    EXPECT_EQ(field.CaretPosition(), 2);
    // Two entries: neither composing nor the Backspace the input method took is reported.
    EXPECT_EQ(changes, (std::vector<std::string>{"艦隊", "艦出隊"}));

    Press(Key::Backspace); // 艦隊, the caret after 艦
    Press(Key::Left);
    Press(Key::Delete);
    EXPECT_EQ(field.Text(), "隊");
}

TEST_F(InputFieldTest, ChangeReportsNestWhenAListenerRewritesTheText) {
    // A listener that allows only ASCII letters and digits takes the last character off until the text is clean.
    InputField& field = AddField();
    std::vector<std::string> heard;
    field.onValueChanged.AddListener([&](std::string text) {
        heard.push_back(text);
        if (!std::regex_match(text, std::regex("^[0-9a-zA-Z]*$"))) {
            // SetText calls this listener again from inside itself until the text matches. Cutting
            // one byte takes off one character here because the texts in this test are ASCII.
            field.SetText(text.substr(0, text.size() - 1));
        }
    });
    field.ActivateInputField();
    Type("ab#");
    EXPECT_EQ(field.Text(), "ab");
    field.SetText("x!y");
    EXPECT_EQ(field.Text(), "x");
    // A text is noted before it is rewritten, so the entries follow the nesting: x!y, then x!,
    // then x, which matches and ends it.
    EXPECT_EQ(heard, (std::vector<std::string>{"ab#", "ab", "x!y", "x!", "x"}));
}

TEST_F(InputFieldTest, SelectLimitsReadOnlyAndEndOfEdit) {
    InputField& name = AddField();
    name.SetText("Tap To Input");
    name.onSelect.AddListener([&](std::string text) {
        if (text == "Tap To Input") {
            name.SetText("");
        }
    });
    std::vector<std::string> ended;
    name.onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });
    name.characterLimit = 4;
    name.ActivateInputField();
    EXPECT_EQ(name.Text(), "") << "selecting the hint empties the field";
    Type("提督出撃です");
    EXPECT_EQ(name.Text(), "提督出撃") << "the limit counts characters";
    Press(Key::Enter);
    EXPECT_FALSE(name.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"提督出撃"}));

    name.readOnly = true;
    // onSelect fires again, but the text is no longer the hint, so it stays.
    name.ActivateInputField();
    Type("x");
    Press(Key::Backspace);
    EXPECT_EQ(name.Text(), "提督出撃");
    Press(Key::SelectAll);
    Press(Key::Copy);
    EXPECT_EQ(Clipboard::Text(), "提督出撃") << "read-only text can still be copied";

    // A press outside the field takes the keyboard away.
    input.PointerDown(0, {100, 100});
    input.PointerUp(0, {100, 100});
    EXPECT_FALSE(name.IsFocused());
    // Losing focus to a press elsewhere reports an end of edit just as Enter did, even when
    // read-only.
    EXPECT_EQ(ended.size(), 2u);

    name.readOnly = false;
    name.lineType = InputField::LineType::SingleLine;
    // 0 lifts the limit of 4, or the six characters below would be cut.
    name.characterLimit = 0;
    name.SetText("一行目\n二行目");
    EXPECT_EQ(name.Text(), "一行目二行目") << "one line holds no line break";
    name.contentType = InputField::ContentType::IntegerNumber;
    name.SetText("-12a3-");
    // The letter goes, and a minus is kept just at the front.
    EXPECT_EQ(name.Text(), "-123");
}

} // namespace
} // namespace zorvan
