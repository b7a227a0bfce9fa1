/*
 * Feeds a small figure to a LayeredModel and checks how its parameters turn into drawn parts.
 * Tests change parameters directly or through expressions, motions and the automatic breath and
 * blink, then call Advance, and read the outcome from Parameter and DrawItems. Results are read
 * only after an Advance, with a step of 0 where no time should pass. Reading errors of broken
 * figures are checked by file name, line and count.
 */
#include "engine/animation/model/LayeredModel.h"

#include "core/Log.h"
#include "engine/animation/ClipSampler.h"
#include "engine/animation/model/LayeredModelTypes.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// Deforms run between keys placed along a parameter: headAngle from -30 to 30 turns the head from
// -90 to 90 degrees, three degrees for each unit. The eyes have keys only at 0 and 0.5, so they
// are fully open from 0.5 upwards. Eyes and mouth share order 3 and can be told apart only by
// sprite.
const char* const figure = R"(<Figure name="officer">
  <Parameter name="breath" min="0" max="1" value="0"/>
  <Parameter name="eyeOpen" min="0" max="1" value="1"/>
  <Parameter name="mouthOpen" min="0" max="1" value="0"/>
  <Parameter name="headAngle" min="-30" max="30" value="0"/>
  <Part name="hairBack" sprite="hair_back" order="0"/>
  <Part name="body" sprite="body" order="1">
    <Deform parameter="breath"><Key value="0"/><Key value="1" y="0.1"/></Deform>
  </Part>
  <Part name="head" parent="body" sprite="head" y="1" order="2">
    <Deform parameter="headAngle"><Key value="-30" rotation="-90"/><Key value="30" rotation="90"/></Deform>
  </Part>
  <Part name="eyes" parent="head" sprite="eyes_open" y="0.5" order="3">
    <Deform parameter="eyeOpen"><Key value="0" sprite="eyes_shut" scaleY="0.2"/><Key value="0.5" sprite="eyes_open"/></Deform>
  </Part>
  <Part name="mouth" parent="head" sprite="mouth" order="3">
    <Deform parameter="mouthOpen"><Key value="0" scaleY="0.5"/><Key value="1" scaleY="1"/></Deform>
  </Part>
  <Expression name="Happy"><Set parameter="mouthOpen" value="1"/></Expression>
  <Expression name="Sad"><Set parameter="mouthOpen" value="0"/><Set parameter="eyeOpen" value="0.6"/></Expression>
  <Motion name="nod" length="1"><Curve parameter="headAngle" keys="0,0; 0.5,30; 1,0"/></Motion>
  <Breath parameter="breath" period="2"/>
  <Blink parameter="eyeOpen" interval="1" duration="0.2"/>
</Figure>)";

struct LayeredModelTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    Object& object = world.CreateObject("Model");
    LayeredModel* model = nullptr;

    void SetUp() override {
        Log::ResetErrorCount();
        RegisterLayeredModelTypes(TypeRegistry::Instance());
        std::vector<Diagnostic> errors;
        auto data = LayeredModelData::Read(figure, "officer.figure", errors);
        for (const auto& error : errors) {
            ADD_FAILURE() << error.Text();
        }
        model = &object.AddComponent<LayeredModel>();
        model->model = data;
        // Both automatic movements are off by default here, so a parameter changes only through
        // what the test does. The last test turns them on again.
        model->autoBlink = false;
        model->autoBreath = false;
    }
    // Returns the first item that matches, or null; with no sprite given, the order alone decides.
    // The pointer leads into the caller's vector and is valid only as long as that vector lives.
    const LayeredPartDraw* Find(const std::vector<LayeredPartDraw>& items, int order, std::string_view sprite) {
        for (const auto& item : items) {
            if (item.order == order && (sprite.empty() || item.sprite == sprite)) {
                return &item;
            }
        }
        return nullptr;
    }
};

TEST_F(LayeredModelTest, BrokenFiguresNameFileAndLine) {
    std::vector<Diagnostic> errors;
    EXPECT_EQ(LayeredModelData::Read("<Figure name=\"f\"><Part name=\"a\" sprite=\"a\">\n<Deform parameter=\"wink\">"
                                     "<Key value=\"0\"/></Deform></Part></Figure>",
                                     "f.figure", errors),
              nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().Text(), "f.figure:2: unknown parameter 'wink'");

    // Numbers a float or a drawing order cannot hold are refused, not cast.
    for (const char* part : {"<Part name=\"a\" x=\"inf\"/>", "<Part name=\"a\" rotation=\"1e300\"/>",
                             "<Part name=\"a\" order=\"1e30\"/>"}) {
        // The list is shared by all three passes, so it is emptied to let the count below speak
        // for this part alone.
        errors.clear();
        EXPECT_EQ(LayeredModelData::Read(std::string("<Figure name=\"f\">") + part + "</Figure>", "f.figure", errors),
                  nullptr)
            << part;
        EXPECT_EQ(errors.size(), 1u) << part;
    }
}

TEST_F(LayeredModelTest, HeadAngleTurnsTheHeadAndWhatHangsOnIt) {
    // 15 lies three quarters of the way from -30 to 30, and -90 + 0.75 * 180 gives 45 degrees.
    model->SetParameter("headAngle", 15);
    model->Advance(0);
    auto items = model->DrawItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items.front().sprite, "hair_back") << "drawn in order";
    // Head turned 45 degrees at (0, 1): the eyes half a unit up its own axis.
    const LayeredPartDraw* eyes = Find(items, 3, "eyes_open");
    ASSERT_NE(eyes, nullptr);
    // Column 3 of a glm matrix is the translation. Turning (0, 0.5) by 45 degrees gives about
    // (-0.354, 0.354), and the head's own offset lifts y to 1.354.
    EXPECT_NEAR(eyes->world[3].x, -0.5f * std::sin(glm::radians(45.0f)), 1e-5f);
    EXPECT_NEAR(eyes->world[3].y, 1 + 0.5f * std::cos(glm::radians(45.0f)), 1e-5f);
    // An unknown parameter is refused through the return value, with no exception.
    EXPECT_FALSE(model->SetParameter("tail", 1));
    model->SetParameter("headAngle", 100);
    model->Advance(0);
    EXPECT_EQ(model->Parameter("headAngle"), 30) << "held within its range";
}

TEST_F(LayeredModelTest, ExpressionsEaseInAndAnimatorsReachThem) {
    model->SetExpression("Happy");
    // The weight stands at one half after 0.1 s, and 0.2 s more is enough to bring it to 1. The
    // mouth goes from its base of 0 towards the expression's 1 by the same share.
    model->Advance(0.1f);
    EXPECT_NEAR(model->ExpressionWeight("Happy"), 0.5f, 1e-5f);
    EXPECT_NEAR(model->Parameter("mouthOpen"), 0.5f, 1e-5f);
    model->Advance(0.2f);
    EXPECT_NEAR(model->Parameter("mouthOpen"), 1, 1e-5f);

    // What an animator's clip does on the expression trigger "Sad".
    AnimClip clip;
    // A curve with a single key holds its value at any time, so the clip sets Happy to 0 and Sad
    // to 1. The channel is addressed by name, which shows that an expression can be driven like an
    // ordinary property.
    clip.channels.push_back({"", "LayeredModel.expression.Happy", Curve({{0, 0}})});
    clip.channels.push_back({"", "LayeredModel.expression.Sad", Curve({{0, 1}})});
    ClipSampler sampler;
    sampler.Apply(object, clip, 0);
    // One second is longer than the easing takes, so both weights land exactly on their ends and
    // can be compared without a tolerance.
    model->Advance(1);
    EXPECT_EQ(model->ExpressionWeight("Sad"), 1);
    EXPECT_EQ(model->ExpressionWeight("Happy"), 0);
    EXPECT_NEAR(model->Parameter("eyeOpen"), 0.6f, 1e-5f);
}

TEST_F(LayeredModelTest, MotionsBreathingAndBlinking) {
    model->PlayMotion("nod");
    model->Advance(0.5f);
    EXPECT_NEAR(model->Parameter("headAngle"), 30, 1e-4f);
    // 0.5 + 0.6 passes the motion's length of 1 s, which ends it.
    model->Advance(0.6f);
    EXPECT_FALSE(model->IsMotionPlaying());

    model->autoBreath = true;
    model->autoBlink = true;
    // Each extreme starts at the end opposite to the one expected, so that any movement shows.
    float lowest = 1;
    float highestBreath = 0;
    bool shut = false;
    // 90 frames are 3 s: more than one breath of 2 s, and time for the blink interval of 1 s to
    // run out. A blink of 0.2 s spans about six frames, so the samples cannot step over it.
    for (int frame = 0; frame < 90; ++frame) {
        model->Advance(1 / 30.0f);
        lowest = std::min(lowest, model->Parameter("eyeOpen"));
        highestBreath = std::max(highestBreath, model->Parameter("breath"));
        // The flag stays set once a frame has shown the shut eyes. The temporary item list lives
        // to the end of this statement, long enough for the null test.
        shut = shut || Find(model->DrawItems(), 3, "eyes_shut");
    }
    EXPECT_LT(lowest, 0.2f) << "she blinked within three seconds";
    EXPECT_TRUE(shut) << "the shut eyes were drawn";
    EXPECT_GT(highestBreath, 0.95f);
    // This fixture has no TearDown, so the check for logged errors stands in the test itself.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace zorvan
