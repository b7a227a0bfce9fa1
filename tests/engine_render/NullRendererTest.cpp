/*
 * Checks sorting, batching, masking and sprite geometry without a GPU, by reading back what
 * NullRenderer recorded for a pass. The fixture's Draw runs its shared DrawList through one camera
 * as a whole frame; tests then compare the names, batch numbers and stencil operations of the
 * recorded items, or the frame's stats. Some tests skip the drawing and look straight at the
 * list's vertices or at a texture's alpha. The particle and trail tests at the end need no
 * renderer and step their objects by hand with fixed time steps.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/Bitmap.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

glm::mat4 Place(float x, float y) {
    return glm::translate(glm::mat4(1.0f), {x, y, 0.0f});
}

class NullRendererTest : public ::testing::Test {
protected:
    Sprite With(std::shared_ptr<Texture> texture) {
        Sprite sprite;
        sprite.texture = std::move(texture);
        sprite.size = {10, 10};
        return sprite;
    }
    // Returns the last recorded pass by reference into the renderer, so tests read it before they
    // draw again. The list is not emptied here: a test that wants a new scene clears it itself.
    const NullRenderer::RecordedPass& Draw(const CameraView& camera) {
        renderer.BeginFrame({100, 100});
        renderer.Render(camera, list);
        stats = renderer.EndFrame();
        return renderer.Passes().back();
    }

    // Must stay declared before the textures below, whose initialisers already call it; members
    // are built in order of declaration.
    NullRenderer renderer;
    CameraView camera = CameraView::Orthographic(0, 100, 0, 100);
    DrawList list;
    FrameStats stats;
    std::shared_ptr<Texture> a = renderer.CreateTexture(Bitmap(4, 4), "a.png");
    std::shared_ptr<Texture> b = renderer.CreateTexture(Bitmap(4, 4), "b.png");
};

// Sort layer outranks order, so "late" comes last although its order is the default. Equal orders
// keep the sequence in which they were added, as "first" and "first too" show.
TEST_F(NullRendererTest, SortsByLayerAndOrderAndMergesRunsOfOneTexture) {
    list.AddSprite(With(a), Place(50, 10), {.name = "late", .sortLayer = 1});
    list.AddSprite(With(a), Place(20, 10), {.name = "second", .order = 2});
    list.AddSprite(With(a), Place(30, 10), {.name = "first", .order = 1});
    list.AddSprite(With(a), Place(40, 10), {.name = "first too", .order = 1});
    list.AddSprite(With(b), Place(50, 10), {.name = "other", .order = 3});
    list.AddSprite(With(nullptr), Place(50, 10), {.name = "untextured", .order = 3});
    list.AddSprite(With(nullptr), Place(50, 10), {.name = "additive", .order = 3, .blend = BlendMode::Additive});
    const auto& pass = Draw(camera);

    std::vector<std::string> names;
    std::vector<int> batches;
    for (const auto& item : pass.items) {
        names.push_back(item.name);
        batches.push_back(item.batch);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"first", "first too", "second", "other", "untextured", "additive", "late"}));
    // Runs of texture a merge, as do the two untextured items only while their blending agrees.
    EXPECT_EQ(batches, (std::vector<int>{0, 0, 0, 1, 2, 3, 4}));
    // The recorded name is the one given to CreateTexture; an item without a texture is recorded
    // as "white".
    EXPECT_EQ(pass.items[3].texture, "b.png");
    EXPECT_EQ(pass.items[4].texture, "white");
    // Batches 0 to 4 make five calls. "late" uses texture a but cannot join batch 0, because it
    // covers the same spot as "other", "untextured" and "additive", which are drawn before it.
    EXPECT_EQ(stats.drawCalls, 5);
    EXPECT_EQ(stats.items, 7);
}

// A bar under its label on each of three rows: no bar overlaps another row's label, so the bars draw in one call
// and the labels in another, each label still after its own bar. An item that overlaps one drawn since keeps its
// place.
TEST_F(NullRendererTest, AnItemJoinsAnEarlierBatchOfItsLookOnlyPastItemsItDoesNotOverlap) {
    // Items are 10x10, so a bar covers x 15 to 25 and its label x 20 to 30, and they overlap. The
    // rows are 30 apart, which keeps them clear of each other. Sorted order alternates bar and
    // label, which without the regrouping would cost six calls.
    for (int row = 0; row < 3; ++row) {
        const float y = 15.0f + 30.0f * float(row);
        list.AddSprite(With(a), Place(20, y), {.name = "bar " + std::to_string(row), .order = 2 * row});
        list.AddSprite(With(b), Place(25, y), {.name = "label " + std::to_string(row), .order = 2 * row + 1});
    }
    std::vector<std::string> names;
    for (const auto& item : Draw(camera).items)
        names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"bar 0", "bar 1", "bar 2", "label 0", "label 1", "label 2"}));
    EXPECT_EQ(stats.drawCalls, 2);

    list.Clear();
    list.AddSprite(With(a), Place(50, 50), {.name = "under", .order = 0});
    list.AddSprite(With(b), Place(55, 50), {.name = "between", .order = 1});
    // "over" spans x 55 to 65 and "between" x 50 to 60. Joining the batch of "under" would draw it
    // beneath "between", so it needs a third call.
    list.AddSprite(With(a), Place(60, 50), {.name = "over", .order = 2});
    names.clear();
    for (const auto& item : Draw(camera).items)
        names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"under", "between", "over"}));
    EXPECT_EQ(stats.drawCalls, 3);
}

TEST_F(NullRendererTest, CamerasShowOnlyTheirLayersAndRecordTheirTarget) {
    list.AddSprite(With(a), Place(10, 10), {.name = "world", .layer = 0});
    list.AddSprite(With(a), Place(10, 10), {.name = "ui", .layer = 5});
    auto target = renderer.CreateRenderTarget(32, 16, "ocean");

    CameraView ui = camera;
    ui.name = "UICamera";
    // Bit n of the mask admits layer n, so only bit 5 lets "ui" through. Both items stand on the
    // same spot, so position plays no part in the choice.
    ui.layerMask = 1u << 5;
    ui.target = target;
    const auto& pass = Draw(ui);
    ASSERT_EQ(pass.items.size(), 1u);
    EXPECT_EQ(pass.items[0].name, "ui");
    EXPECT_EQ(pass.target, "ocean");
    // The size comes from the target, not from the 100x100 frame passed to BeginFrame.
    EXPECT_EQ(pass.targetSize, glm::ivec2(32, 16));

    ui.layerMask = 0;
    EXPECT_TRUE(Draw(ui).items.empty()) << "a mask of 0 draws nothing";
    EXPECT_EQ(stats.drawCalls, 0);
}

TEST_F(NullRendererTest, PerspectiveCameraDrawsFarToNear) {
    CameraView perspective = CameraView::Perspective(30, 16.0f / 9.0f, 0.1f, 100);
    // Seen from (0, 10, -10), the item at z -5 is about 11 units away and the one at z 5 about 18.
    // The near one is added first, so the expected order can only come from sorting by depth.
    perspective.LookAt({0, 10, -10}, {0, 0, 0});
    Sprite sprite = With(a);
    list.AddSprite(sprite, glm::translate(glm::mat4(1.0f), {0, 0, -5}), {.name = "near"});
    list.AddSprite(sprite, glm::translate(glm::mat4(1.0f), {0, 0, 5}), {.name = "far"});
    const auto& pass = Draw(perspective);
    ASSERT_EQ(pass.items.size(), 2u);
    EXPECT_EQ(pass.items[0].name, "far");
    EXPECT_EQ(pass.items[1].name, "near");
}

TEST_F(NullRendererTest, MaskContentKeepsTheMaskOrderAndClippedAwayItemsAreDropped) {
    list.BeginStencilMask();
    list.AddSprite(With(a), Place(50, 50), {.name = "shape", .order = 5});
    list.EndMaskShape();
    // Order -100 would put this before the shape if it were sorted against the whole list. Content
    // sorts only inside its mask, and the mask as a whole takes its place before "after".
    list.AddSprite(With(b), Place(50, 50), {.name = "inside", .order = -100});
    list.PopStencilMask();
    list.AddSprite(With(b), Place(50, 50), {.name = "after", .order = 6});
    // The mask covers 200 to 300, beyond the camera's 0 to 100, so nothing of the item can show
    // and it is missing from the recording.
    list.PushRectMask(glm::mat4(1.0f), {200, 200}, {300, 300});
    list.AddSprite(With(b), Place(50, 50), {.name = "off screen", .order = 7});
    list.PopRectMask();
    const auto& pass = Draw(camera);

    std::vector<std::pair<std::string, StencilOp>> seen;
    for (const auto& item : pass.items)
        seen.emplace_back(item.name, item.stencil);
    // The shape is recorded twice: once to raise the stencil value before the content and once to
    // lower it again, so that later items draw unmasked.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, StencilOp>>{{"shape", StencilOp::Increment},
                                                                    {"inside", StencilOp::Test},
                                                                    {"shape", StencilOp::Decrement},
                                                                    {"after", StencilOp::None}}));
}

TEST_F(NullRendererTest, NineSliceKeepsItsBordersAndShrinksThemWhenTooSmall) {
    Sprite panel = With(renderer.CreateTexture(Bitmap(30, 30), "panel.png"));
    panel.border = {10, 10, 10, 10};
    panel.pivot = {0, 0};
    panel.size = {100, 40};
    list.AddSprite(panel, glm::mat4(1.0f));
    const DrawItem& item = list.Items().back();
    // Four columns by four rows of vertices make 16; nine quads of six indices make 54.
    ASSERT_EQ(item.count, 16u);
    EXPECT_EQ(item.indexCount, 54u);
    // Vertices are stored row by row, four to a row.
    auto vertex = [&](int column, int row) { return list.Vertices()[item.first + row * 4 + column]; };
    // With the pivot at the bottom left, the top edge is at y 40, so row 1 lies one border below
    // it at 30. Row 2 lies one border above the bottom, at 10. The v coordinate also runs from the
    // top, 20 of 30 for row 2.
    EXPECT_EQ(vertex(1, 1).position, glm::vec3(10, 30, 0)) << "rows run from the top";
    EXPECT_EQ(vertex(2, 2).position, glm::vec3(90, 10, 0));
    EXPECT_FLOAT_EQ(vertex(1, 1).uv.x, 10.0f / 30.0f);
    EXPECT_FLOAT_EQ(vertex(2, 2).uv.y, 20.0f / 30.0f);

    panel.size = {10, 40};
    panel.fillCenter = false;
    list.AddSprite(panel, glm::mat4(1.0f));
    const DrawItem& small = list.Items().back();
    // The borders shrink by 10 / 20, so each becomes 5 wide and the second vertex of the top row
    // sits at x 5.
    EXPECT_EQ(list.Vertices()[small.first + 1].position.x, 5.0f) << "borders of 10 + 10 fit into 10";
    // Eight quads remain, 8 * 6 = 48.
    EXPECT_EQ(small.indexCount, 48u) << "no centre";
}

TEST_F(NullRendererTest, ACopyOfThePixelsShowsTheirAlphaButLeavesHitTestsSolid) {
    Bitmap pixels(2, 1);
    pixels.Set(1, 0, {1, 1, 1, 1});
    // Both options let ShownAlphaAt see the transparent left pixel (u 0.25) and the opaque right
    // one (u 0.75). Only keepPixels makes AlphaAt follow the pixels too; with copyPixels it
    // answers 1. With neither option, ShownAlphaAt also answers 1.
    for (TextureOptions options : {TextureOptions{.keepPixels = true}, TextureOptions{.copyPixels = true}}) {
        std::shared_ptr<Texture> texture = renderer.CreateTexture(pixels, "half.png", options);
        EXPECT_FLOAT_EQ(texture->ShownAlphaAt(0.25f, 0.5f), 0);
        EXPECT_FLOAT_EQ(texture->ShownAlphaAt(0.75f, 0.5f), 1);
        EXPECT_FLOAT_EQ(texture->AlphaAt(0.25f, 0.5f), options.keepPixels ? 0 : 1);
    }
    EXPECT_FLOAT_EQ(renderer.CreateTexture(pixels, "plain.png")->ShownAlphaAt(0.25f, 0.5f), 1);
}

TEST(ParticleSystemTest, EmitsOneByOneAndObeysPauseAndStartDelay) {
    ParticleSystem::Settings settings;
    settings.rateOverTime = 10;
    settings.startDelay = 0.5f;
    settings.startLifetime = {1, 1};
    ParticleSystem system(settings);

    // Emit works on a system that was never played, and with applyShape off the particle starts
    // exactly at the given position.
    system.Emit({.position = glm::vec3(3, 4, 0), .applyShape = false});
    ASSERT_EQ(system.Particles().size(), 1u);
    EXPECT_EQ(system.Particles()[0].position, glm::vec3(3, 4, 0));
    system.Simulate(0.25f);
    EXPECT_EQ(system.Particles().size(), 1u) << "a stopped system moves its particles but spawns none";

    system.Play();
    system.Simulate(0.4f);
    EXPECT_EQ(system.Particles().size(), 1u) << "still in the start delay";
    EXPECT_FALSE(system.IsEmitting());
    // 0.4 + 0.2 s since Play is 0.1 s past the 0.5 s delay, which at 10 a second is one new
    // particle.
    system.Simulate(0.2f);
    EXPECT_EQ(system.Particles().size(), 2u) << "0.1 s past the delay at 10 a second";

    system.Pause();
    float age = system.Particles()[1].age;
    system.Simulate(1.0f);
    EXPECT_EQ(system.Particles()[1].age, age) << "paused: nothing ages";
    EXPECT_EQ(system.Particles().size(), 2u);
    system.Play();
    EXPECT_FALSE(system.IsPaused());
    // The first particle reaches 0.25 + 0.4 + 0.2 + 0.3 = 1.15 s and dies past its lifetime of 1;
    // 0.3 s adds three, so 2 - 1 + 3 = 4. This also shows that Play after Pause resumes without a
    // new start delay.
    system.Simulate(0.3f);
    EXPECT_EQ(system.Particles().size(), 4u) << "the first particle died, three more came";

    system.Stop(true);
    EXPECT_FALSE(system.IsAlive());
}

TEST(TrailTest, AgesOutAndClears) {
    Trail trail;
    trail.settings.time = 0.3f;
    trail.settings.minVertexDistance = 0.5f;
    // The steps are 1 unit long, above the minimum vertex distance of 0.5, so it is age and not
    // spacing that thins the points.
    for (int i = 0; i < 5; ++i)
        trail.Update({float(i), 0, 0}, 0.1f);
    EXPECT_EQ(trail.PointCount(), 3u) << "points older than 0.3 s are gone";
    DrawList list;
    trail.Draw(list);
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].kind, ItemKind::Trail);
    EXPECT_EQ(list.LinePoints()[0].width, 1.0f) << "drawn from the head";
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
}

} // namespace
} // namespace zorvan
