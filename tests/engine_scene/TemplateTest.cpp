/*
 * Checks how XML templates become object trees and how XML data assets become typed structs. Small
 * reflected structs and components supply the field kinds to be read, and one library text, loaded
 * afresh for each template test, holds both good and deliberately broken templates. The tests
 * instantiate or check a template by name, then look at the resulting fields, references and
 * delegates, or at the diagnostics with their file and line. Types go into the process-wide
 * registry before the XML that names them is built.
 */
#include "engine/scene/Template.h"

#include "core/Log.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

struct Step : CloneableData<Step> {
    float duration = 0;
    static void Reflect(TypeBuilder<Step>& type) { type.Field("duration", &Step::duration); }
};

// Deriving through the second template argument makes this a Step, so it fits in a list of Step
// pointers. `Base<Step>()` brings in the inherited fields, which is how `<FadeStep duration="0.25"
// alpha="0"/>` can set duration as well.
struct FadeStep : CloneableData<FadeStep, Step> {
    float alpha = 1;
    static void Reflect(TypeBuilder<FadeStep>& type) { type.Base<Step>().Field("alpha", &FadeStep::alpha); }
};

struct Entry {
    int id = 0;
    std::string label;
    static void Reflect(TypeBuilder<Entry>& type) { type.Field("id", &Entry::id).Field("label", &Entry::label); }
};

class Screen : public Component {
public:
    std::vector<int> clicked;
    void OnClickItem(int id) { clicked.push_back(id); }
    // Stores -1 so that one vector keeps both kinds of click in the order they came; item ids in
    // these tests are positive.
    void OnClickBack() { clicked.push_back(-1); }
    static void Reflect(TypeBuilder<Screen>& type) {
        type.Method("OnClickItem", &Screen::OnClickItem).Method("OnClickBack", &Screen::OnClickBack);
    }
};

class Widget : public Component {
public:
    int seId = 0;
    std::string text;
    glm::vec4 colour{1};
    Ref<Object> icon;
    Ref<Screen> screen;
    Delegate<> onClick;
    std::vector<Entry> entries;
    std::vector<std::shared_ptr<Step>> steps;
    bool sawIconAtAwake = false;

    static void Reflect(TypeBuilder<Widget>& type) {
        type.Field("seId", &Widget::seId)
            .Field("text", &Widget::text)
            .Field("colour", &Widget::colour)
            .Field("icon", &Widget::icon)
            .Field("screen", &Widget::screen)
            .Field("onClick", &Widget::onClick)
            .Field("entries", &Widget::entries)
            .Field("steps", &Widget::steps);
    }

protected:
    // Records whether the reference was already bound at this moment. Reading icon later could not
    // tell binding before Awake from binding after it.
    void Awake() override { sawIconAtAwake = static_cast<bool>(icon); }
};

/// A variant of `Screen`, as an event screen is of its screen.
class LoudScreen : public Screen {
public:
    int volume = 0;
    static void Reflect(TypeBuilder<LoudScreen>& type) { type.Base<Screen>().Field("volume", &LoudScreen::volume); }
};

class NeedsName : public Component {
public:
    std::string name;
    // The template named Broken uses this component without a name, which must be reported as a
    // missing required field.
    static void Reflect(TypeBuilder<NeedsName>& type) { type.Field("name", &NeedsName::name).Required(); }
};

const char* library = R"(<Templates>
  <Style name="Base"><Widget seId="3" colour="#FFAF3C"/></Style>
  <Style name="Loud" base="Base"><Widget seId="7"/></Style>
  <Template name="Button">
    <Object name="Button">
      <Widget style="Loud" text="plain" icon="Icon" onClick="Screen.OnClickItem(4301); OnClickBack"/>
      <Object name="Icon" active="false"/>
    </Object>
  </Template>
  <Template name="Screen">
    <Object name="Root" tag="MainScreen">
      <Screen/>
      <Include template="Button" name="First">
        <Transform position="0,-200,0"/>
        <Override path="."><Widget text="はじめる" screen=".."/></Override><Override path="Icon" active="true"/>
      </Include>
      <Object name="List">
        <Widget>
          <entries><Item id="1" label="one"/><Item id="2" label="two"/></entries>
          <steps><Step duration="0.5"/><FadeStep duration="0.25" alpha="0"/></steps>
        </Widget>
      </Object>
    </Object>
  </Template>
  <Template name="Broken">
    <Object name="Broken">
      <Widget colour="#12" volume="3"/>
      <Unknown/>
      <Widget onClick="Screen.Missing"/>
      <NeedsName/>
    </Object>
  </Template>
  <Template name="Twice">
    <Object name="Twice"><Widget text="one"/><Widget text="two"/></Object>
  </Template>
  <Template name="LoudScreen">
    <Include template="Screen" name="Loud">
      <Override path="."><LoudScreen volume="11"/></Override>
      <Override path="First"><Widget text="もっと"/></Override>
    </Include>
  </Template>
</Templates>)";

struct TemplateTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    TemplateLibrary templates{TypeRegistry::Instance()};

    static void SetUpTestSuite() {
        auto& registry = TypeRegistry::Instance();
        if (!registry.Find("Widget")) {
            registry.Register<Step>("Step");
            registry.Register<FadeStep>("FadeStep");
            registry.Register<Entry>("Entry");
            registry.Register<Screen>("Screen");
            registry.Register<LoudScreen>("LoudScreen");
            registry.Register<Widget>("Widget");
            registry.Register<NeedsName>("NeedsName");
        }
    }
    // Each test gets a new library object, so the text is parsed again every time, while the type
    // registrations are made once for the suite.
    void SetUp() override { ASSERT_TRUE(templates.AddText(library, "ui/screen.xml")); }
};

TEST_F(TemplateTest, BuildsFieldsStylesIncludesAndBindings) {
    Object* root = templates.Instantiate(world, "Screen");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag, "MainScreen");
    Object* first = root->Find("First");
    ASSERT_NE(first, nullptr);
    // The position comes from the Transform written inside the Include, so an include can place
    // the object it brings in.
    EXPECT_FLOAT_EQ(first->transform.LocalPosition().y, -200);
    auto& widget = *first->GetComponent<Widget>();
    // Base sets 3, Loud sets 7 over it, and the Widget element gives no seId of its own, so 7
    // stays.
    EXPECT_EQ(widget.seId, 7) << "the style and its base apply before the element";
    // Loud does not mention colour, so Base's `#FFAF3C` comes through: red is 0xFF / 255 = 1 and
    // green is 0xAF / 255, about 0.686.
    EXPECT_FLOAT_EQ(widget.colour.r, 1.0f);
    EXPECT_NEAR(widget.colour.g, 0xAF / 255.0f, 1e-6);
    EXPECT_EQ(widget.text, "はじめる") << "the override wins";
    EXPECT_TRUE(first->Find("Icon")->ActiveSelf()) << "an override switches its object on";
    EXPECT_TRUE(widget.sawIconAtAwake) << "references are bound before anything wakes";
    // The override wrote `..`, which is resolved from First to its parent Root; the field's type
    // then picks the Screen component on that object.
    EXPECT_EQ(widget.screen.Get(), root->GetComponent<Screen>());

    // Button has no Screen of its own; the binding finds the one on Root, above the place where it
    // was included. The two calls run in written order, 4301 first and then -1, and the second
    // needs no component name in front of it.
    widget.onClick.Invoke();
    EXPECT_EQ(root->GetComponent<Screen>()->clicked, (std::vector<int>{4301, -1}));

    auto& list = *root->Find("List")->GetComponent<Widget>();
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[1].label, "two");
    ASSERT_EQ(list.steps.size(), 2u);
    // The list is declared with Step pointers, so the cast shows that the element name chose the
    // derived type.
    auto fade = std::dynamic_pointer_cast<FadeStep>(list.steps[1]);
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->duration, 0.25f);
    // The default is 1, so a zero here proves that the attribute was read.
    EXPECT_FLOAT_EQ(fade->alpha, 0.0f);
    // The clone keeps the derived type, and duration shows that the part inherited from Step is
    // copied too.
    auto copy = std::dynamic_pointer_cast<FadeStep>(fade->CloneData());
    EXPECT_NE(copy.get(), fade.get());
    EXPECT_FLOAT_EQ(copy->duration, 0.25f);
}

TEST_F(TemplateTest, AVariantOfATemplateBuildsItsRootAsTheDerivedComponent) {
    Object* root = templates.Instantiate(world, "LoudScreen");
    ASSERT_NE(root, nullptr);
    // The name given on the Include replaces Root, while the tag, which the Include does not
    // mention, is kept.
    EXPECT_EQ(root->name, "Loud");
    EXPECT_EQ(root->tag, "MainScreen");
    auto* loud = root->GetComponent<LoudScreen>();
    ASSERT_NE(loud, nullptr);
    EXPECT_EQ(loud->volume, 11);
    // A lookup by the base type finds the derived component. Overriding with LoudScreen therefore
    // has to take the place of the Screen element; adding it beside that element would leave two
    // screens, and references could reach the wrong one.
    EXPECT_EQ(root->GetComponent<Screen>(), loud) << "one screen, not the base beside the variant";
    auto& widget = *root->Find("First")->GetComponent<Widget>();
    // Screen already overrides this text with another one, so the outermost override wins.
    EXPECT_EQ(widget.text, "もっと");
    EXPECT_EQ(widget.screen.Get(), loud) << "the tree's references reach the variant";
    // The binding is written as `Screen.OnClickItem`, yet it reaches the variant, since LoudScreen
    // reflects Screen as its base.
    widget.onClick.Invoke();
    EXPECT_EQ(loud->clicked, (std::vector<int>{4301, -1}));
}

// Two views of one kind on an object (a flare and a muzzle flash, say) are two components, not one.
TEST_F(TemplateTest, TwoElementsOfOneKindMakeTwoComponents) {
    Object* twice = templates.Instantiate(world, "Twice");
    ASSERT_NE(twice, nullptr);
    std::vector<std::string> texts;
    // The list holds every component of the object, so the cast skips other types, and the
    // collected texts also show that the written order is kept. Unlike here, a Widget inside an
    // Override changes the existing Widget.
    for (const auto& component : twice->Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) {
            texts.push_back(widget->text);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two"}));
}

TEST_F(TemplateTest, BrokenTemplateNamesFileAndLineAndBuildsNothing) {
    // Check gathers all the problems instead of stopping at the first. Four elements are wrong,
    // and the first of them has two faults, a bad colour and an unknown field, so at least five
    // messages are expected.
    auto diagnostics = templates.Check(world, "Broken");
    std::vector<std::string> texts;
    for (auto& d : diagnostics) {
        texts.push_back(d.Text());
    }
    // Searches for a piece of text in any message, so the tests depend neither on the order of the
    // messages nor on their full wording.
    auto has = [&](const std::string& piece) {
        return std::any_of(texts.begin(), texts.end(), [&](auto& t) { return t.find(piece) != std::string::npos; });
    };
    EXPECT_TRUE(has("ui/screen.xml:27: Widget.colour")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(has("ui/screen.xml:27: Widget has no field 'volume'"));
    EXPECT_TRUE(has("ui/screen.xml:28: unknown component 'Unknown'"));
    // The binding names Screen, but no object from this one up to the root carries such a
    // component.
    EXPECT_TRUE(has("ui/screen.xml:29: no component above"));
    EXPECT_TRUE(has("ui/screen.xml:30: required field NeedsName.name"));

    // The error count is shared by the whole process: it is cleared before the call so that the
    // next check sees this call's errors, and again afterwards so that later checks start from
    // zero.
    Log::ResetErrorCount();
    EXPECT_EQ(templates.Instantiate(world, "Broken"), nullptr);
    EXPECT_GE(Log::ErrorCount(), 5);
    Log::ResetErrorCount();
    // A frame is run before the lookup because destruction waits for the end of a frame; a
    // half-built tree that was merely marked would otherwise still be found.
    world.RunFrame();
    EXPECT_EQ(world.FindByPath("/Broken"), nullptr);
}

TEST_F(TemplateTest, MalformedTextAndRepeatedNamesAreRefused) {
    TemplateLibrary other(TypeRegistry::Instance());
    EXPECT_FALSE(other.AddText("<Template name=\"A\"><Object>", "bad.xml"));
    ASSERT_FALSE(other.Diagnostics().empty());
    EXPECT_EQ(other.Diagnostics()[0].file, "bad.xml");
    // Button already came from `ui/screen.xml`, so a second one is refused even though it is in
    // another file.
    EXPECT_FALSE(templates.AddText(R"(<Template name="Button"><Object name="X"/></Template>)", "again.xml"));
    Log::ResetErrorCount();
    EXPECT_EQ(templates.Instantiate(world, "Nothing"), nullptr);
    EXPECT_EQ(Log::ErrorCount(), 1);
    Log::ResetErrorCount();

    // A template that includes itself twice, directly or through another, is refused at the first repeat (the
    // depth bound alone would build two to the power of that bound objects).
    ASSERT_TRUE(other.AddText(R"(<Templates>
      <Template name="Twice"><Object><Include template="Twice"/><Include template="Via"/></Object></Template>
      <Template name="Via"><Object><Include template="Twice"/><Include template="Twice"/></Object></Template>
    </Templates>)",
                              "loop.xml"));
    // The text itself loads, since the loop shows up when a template is expanded. Twice meets
    // itself directly, and Via meets a loop through Twice.
    for (const char* name : {"Twice", "Via"}) {
        auto diagnostics = other.Check(world, name);
        ASSERT_FALSE(diagnostics.empty()) << name;
        EXPECT_NE(diagnostics[0].message.find("includes itself"), std::string::npos) << diagnostics[0].Text();
    }
}

} // namespace
} // namespace zorvan

namespace zorvan {
namespace {

struct Sequence : CloneableData<Sequence> {
    std::string title;
    std::vector<std::shared_ptr<Step>> steps;
    static void Reflect(TypeBuilder<Sequence>& type) {
        type.Field("title", &Sequence::title).Field("steps", &Sequence::steps);
    }
};

TEST(DataAsset, ReadsPolymorphicListsAndReportsLines) {
    auto& registry = TypeRegistry::Instance();
    // This test does not use the fixture above, so it registers what it needs when run alone and
    // finds the types present when the template tests ran first.
    if (!registry.Find("Step")) {
        registry.Register<Step>("Step");
        registry.Register<FadeStep>("FadeStep");
    }
    if (!registry.Find("Sequence")) {
        registry.Register<Sequence>("Sequence");
    }
    std::vector<Diagnostic> diagnostics;
    auto sequence = ReadDataAssetAs<Sequence>(
        "<Sequence title=\"in\">\n<steps><FadeStep alpha=\"0.5\"/><Step duration=\"1\"/></steps></Sequence>",
        "anim/in.xml", diagnostics);
    ASSERT_TRUE(sequence) << (diagnostics.empty() ? "" : diagnostics[0].Text());
    ASSERT_EQ(sequence->steps.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<FadeStep>(sequence->steps[0]));

    // The same vector is used again, so it is emptied to let the size check below count the errors
    // of this read alone.
    diagnostics.clear();
    EXPECT_FALSE(ReadDataAsset("<Sequence>\n<steps>\n<Jump/></steps></Sequence>", "anim/bad.xml", diagnostics));
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].Text(), "anim/bad.xml:3: unknown data type 'Jump'");
}

} // namespace
} // namespace zorvan
