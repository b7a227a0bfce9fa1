/*
 * Draws a small rig and a layered face through the world, canvas and render target components,
 * then reads pixels back to check that each picture is where its bone, rectangle or parameter puts
 * it. Rig and figure are written inline and name their sprites; Swatches answers those names with
 * plain colours, so one pixel tells which part is drawn there. SetUp registers the animation types
 * before a template can name them. Frame() goes through a screenshot file, while the last test
 * reads its render target directly.
 */
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/draw/LayeredModelGraphic.h"
#include "engine/animation/draw/LayeredModelRenderer.h"
#include "engine/animation/draw/SkeletonGraphic.h"
#include "engine/animation/draw/SkeletonRenderer.h"
#include "engine/animation/model/LayeredModel.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/canvas/Canvas.h"
#include "engine/host/Host.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace zorvan {
namespace {

// Plain coloured pictures by name, made on the host's renderer.
class Swatches final : public SpriteSource {
public:
    // The keys must match the sprite names in the rig and figure texts.
    Swatches(Renderer& renderer, std::map<std::string, Color> colours) {
        for (const auto& [name, colour] : colours) {
            auto sprite = std::make_shared<SpriteAsset>();
            sprite->name = name;
            sprite->sprite.texture = renderer.CreateTexture(Bitmap(4, 4, colour), name);
            sprite->pixelSize = {4, 4};
            sprites[name] = sprite;
        }
    }
    std::shared_ptr<const SpriteAsset> FindSprite(const std::string& name) override {
        auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, std::shared_ptr<const SpriteAsset>> sprites;
};

// The three differ by far more than the 0.03 per channel that Near allows, so one cannot pass for
// another.
const Color red = Color::Hex(0xF01E23FF);
const Color green = Color::Hex(0xD7FFD2FF);
const Color skin = Color::Hex(0xFFAF3CFF);

// An arm that swings up: its hand hangs two units out along the arm bone.
const char* const armRig = R"(<Skeleton name="arm">
  <Bone name="root"/>
  <Bone name="Arm" parent="root" x="-1"/>
  <Slot name="hand" bone="Arm" attachment="hand"/>
  <Skin name="default"><Attachment slot="hand" name="hand" sprite="red" x="2" size="1,1"/></Skin>
  <Animation name="raise"><Rotate bone="Arm"><Key time="0" angle="0"/><Key time="1" angle="90"/></Rotate></Animation>
</Skeleton>)";

// Eyes that a closed lid replaces as `eyeOpen` falls.
const char* const faceFigure = R"(<Figure name="face">
  <Parameter name="eyeOpen" min="0" max="1" value="1"/>
  <Part name="eyes" sprite="green" size="40,20" order="1">
    <Deform parameter="eyeOpen"><Key value="0.4" opacity="0"/><Key value="0.5" opacity="1"/></Deform>
  </Part>
  <Part name="lid" sprite="skin" size="40,20" order="2">
    <Deform parameter="eyeOpen"><Key value="0.4" opacity="1"/><Key value="0.5" opacity="0"/></Deform>
  </Part>
  <Blink parameter="eyeOpen" interval="1" duration="0.2"/>
</Figure>)";

struct AnimationDrawTest : ::testing::Test {
    // Headless but with drawing left on, since the tests read real pixels.
    std::unique_ptr<Host> host = Host::Create({.width = 200, .height = 200, .headless = true, .manualClock = true});
    std::unique_ptr<Swatches> swatches;
    // One file, rewritten by each Frame() and removed in TearDown.
    std::string shot = (std::filesystem::temp_directory_path() / "zorvan-animation-draw.png").string();

    void SetUp() override {
        ASSERT_TRUE(host);
        RegisterAnimationTypes(TypeRegistry::Instance());
        swatches = std::make_unique<Swatches>(
            host->GetRenderer(), std::map<std::string, Color>{{"red", red}, {"green", green}, {"skin", skin}});
    }
    void TearDown() override { std::remove(shot.c_str()); }

    Bitmap Frame() {
        // The request comes before the step, because the step is what draws the frame and writes
        // the picture.
        host->RequestScreenshot(shot);
        EXPECT_TRUE(host->Step());
        auto frame = Bitmap::Load(shot);
        EXPECT_TRUE(frame);
        return frame ? *frame : Bitmap();
    }
    // Alpha is left out; each colour channel may be off by 0.03, about 7 of 255.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
    }
};

TEST_F(AnimationDrawTest, TheWorldSkeletonDrawsEachPictureWhereItsBoneHoldsIt) {
    World& world = host->GetWorld();
    Object& eye = world.CreateObject("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5;
    eye.transform.SetPosition({0, 0, -10});
    // Built from a template, as battle bodies are.
    std::vector<Diagnostic> errors;
    // Stored as "Ship/7/Arm" while the template asks for "ship/7/arm": the lookup must not depend
    // on case.
    ASSERT_TRUE(AddAnimationAsset("Ship/7/Arm.rig", armRig, "Ship/7/Arm", errors));
    TemplateLibrary templates(TypeRegistry::Instance());
    ASSERT_TRUE(templates.AddText(R"(<Templates><Template name="Figure"><Object name="Figure">
        <SkeletonPlayer skeleton="ship/7/arm"/><SkeletonRenderer sortingOrder="3" color="#FFFFFF"/>
      </Object></Template></Templates>)",
                                  "figure.xml"));
    Object* figure = templates.Instantiate(world, "Figure");
    ASSERT_NE(figure, nullptr);
    figure->transform.SetPosition({1, 0, 0});
    auto& player = *figure->GetComponent<SkeletonPlayer>();
    auto& renderer = *figure->GetComponent<SkeletonRenderer>();
    EXPECT_EQ(renderer.sortingOrder, 3);
    renderer.sprites = swatches.get();

    // Points go through the camera, so the checks hold no pixel positions of their own.
    auto pixelAt = [&](glm::vec3 point) { return camera.WorldToScreen(point, host->ScreenSize()); };
    Bitmap still = Frame();
    glm::vec2 hand = pixelAt({2, 0, 0});
    EXPECT_TRUE(Near(still.At(int(hand.x), int(hand.y)), red)) << "object 1 + bone -1 + attachment 2";
    // The bone itself is at 0, but its picture is 1 wide and centred at 2, so nothing red is drawn
    // here.
    glm::vec2 shoulder = pixelAt({0, 0, 0});
    EXPECT_FALSE(Near(still.At(int(shoulder.x), int(shoulder.y)), red));

    player.SetAnimation(0, "raise", false);
    // One second reaches the last key, 90 degrees. The hand, two units along the arm from the bone
    // at 0, moves from (2, 0) to (0, 2).
    player.Advance(1);
    Bitmap raised = Frame();
    glm::vec2 up = pixelAt({0, 2, 0});
    EXPECT_TRUE(Near(raised.At(int(up.x), int(up.y)), red)) << "the arm turned a quarter about its bone";
    // The old place must be empty, or the hand would have been drawn twice rather than moved.
    EXPECT_FALSE(Near(raised.At(int(hand.x), int(hand.y)), red));
    EXPECT_EQ(host->GetRenderer().LastFrame().batches, 1);
}

TEST_F(AnimationDrawTest, CanvasTwinsDrawAtTheirRectanglesPivot) {
    World& world = host->GetWorld();
    Object& root = world.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    std::vector<Diagnostic> errors;

    Object& ship = root.CreateChild("Ship");
    ship.AddComponent<RectTransform>().SetAnchoredPosition({-400, 0});
    auto& player = ship.AddComponent<SkeletonPlayer>();
    player.skeleton = SkeletonData::Read(armRig, "arm.rig", errors);
    // The skeleton is assigned by hand here, so the player is initialised after it is set.
    player.Initialize();
    // One rig unit becomes 100 canvas units. The hand is at -1 + 2 = 1 unit from the ship, hence
    // -400 + 100 below.
    ship.transform.SetLocalScale({100, 100, 1});
    ship.AddComponent<SkeletonGraphic>().sprites = swatches.get();

    Object& secretary = root.CreateChild("Secretary");
    secretary.AddComponent<RectTransform>().SetAnchoredPosition({400, 0});
    auto& model = secretary.AddComponent<LayeredModel>();
    model.model = LayeredModelData::Read(faceFigure, "face.figure", errors);
    // With blinking on, the frame could catch the lid in place of the eyes.
    model.autoBlink = false;
    model.Reset();
    secretary.AddComponent<LayeredModelGraphic>().sprites = swatches.get();
    // Both readers add to the same list, so a mistake in either text shows up here with its
    // message.
    for (const auto& error : errors) {
        ADD_FAILURE() << error.Text();
    }

    auto* canvas = root.GetComponent<Canvas>();
    Bitmap frame = Frame();
    glm::vec2 hand = canvas->CanvasToScreen({-400 + 100, 0});
    glm::vec2 eyes = canvas->CanvasToScreen({400, 0});
    EXPECT_TRUE(Near(frame.At(int(hand.x), int(hand.y)), red)) << "one unit is 100 canvas units at this scale";
    EXPECT_TRUE(Near(frame.At(int(eyes.x), int(eyes.y)), green));
}

TEST_F(AnimationDrawTest, TheModelDrawsIntoARenderTargetAndBlinkingClosesTheEyes) {
    World& world = host->GetWorld();
    Object& secretary = world.CreateObject("Secretary");
    secretary.transform.SetPosition({50, -20, 0}); // a picture of the model does not depend on where it stands
    std::vector<Diagnostic> errors;
    auto& model = secretary.AddComponent<LayeredModel>();
    model.model = LayeredModelData::Read(faceFigure, "face.figure", errors);
    ASSERT_TRUE(model.model);
    model.Reset();
    auto& renderer = secretary.AddComponent<LayeredModelRenderer>();
    renderer.sprites = swatches.get();
    auto target = host->GetRenderer().CreateRenderTarget(64, 32, "secretary");

    auto centre = [&] {
        // The area is 80 by 40 units on 64 by 32 pixels, or 0.8 pixels a unit. The 40 by 20 eyes
        // fill pixels 16 to 48 across and 8 to 24 down, so (32, 16) is their middle and (1, 1) is
        // outside.
        renderer.RenderTo(host->GetRenderer(), target, {-40, -20, 80, 40});
        Bitmap pixels = host->GetRenderer().ReadPixels(target);
        EXPECT_NEAR(pixels.At(1, 1).a, 0, 0.01) << "outside the parts the picture stays clear";
        return pixels.At(32, 16);
    };
    EXPECT_TRUE(Near(centre(), green));
    // Within two blink intervals the eyes close for a moment, then open again.
    bool closed = false;
    // 120 steps of 1/60 make two seconds, two of the figure's blink intervals; the loop stops at
    // the first closed frame.
    for (int frame = 0; frame < 120 && !closed; ++frame) {
        model.Advance(1.0f / 60);
        // Skin colour shows once eyeOpen is down to 0.4, where the lid is fully opaque and the
        // eyes are fully clear.
        closed = Near(centre(), skin);
    }
    EXPECT_TRUE(closed);
    // 0.3 seconds is longer than the whole blink of 0.2, so the eyes are open again wherever in
    // the blink the loop stopped.
    model.Advance(0.3f);
    EXPECT_TRUE(Near(centre(), green));
}

} // namespace
} // namespace zorvan
