/*
 * Draws small scenes with the real GL renderer into the hidden 64x64 window and checks single
 * pixels of the result. A test usually fills a DrawList, passes it to DrawFrame with PixelCamera,
 * and probes the captured bitmap through At, which counts y from the bottom like the camera. One
 * unit is one pixel, so the expected edges follow directly from sprite sizes and positions. The
 * window and renderer are shared by the whole suite, while each test builds its own lists and
 * materials.
 */
#include "engine/render/Spline.h"
#include "engine_render/GlFixture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace zorvan::test {
namespace {

glm::mat4 Place(float x, float y) {
    return glm::translate(glm::mat4(1.0f), {x, y, 0.0f});
}

// With the default pivot a sprite is centred on its placement: size 64x64 at Place(32, 32) covers
// the whole window. Without a texture it shows its plain colour.
Sprite Solid(glm::vec2 size, Color color, std::shared_ptr<Texture> texture = nullptr) {
    Sprite sprite;
    sprite.texture = std::move(texture);
    sprite.size = size;
    sprite.color = color;
    return sprite;
}

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

using GlRendererTest = GlFixture;

TEST_F(GlRendererTest, SpriteDrawsItsTintedTextureWhereItStands) {
    // A 2x1 texture, white on the left and transparent on the right, tinted red: the left half is red, the right
    // half lets the clear colour through.
    Bitmap image(2, 1);
    // Only the left pixel is set; the right one keeps the transparent value a new Bitmap starts
    // with.
    image.Set(0, 0, {1, 1, 1, 1});
    auto texture = renderer->CreateTexture(image, "half", {false, false});
    DrawList list;
    list.AddSprite(Solid({32, 16}, kRed, texture), Place(32, 32));
    Bitmap frame = DrawFrame(list, PixelCamera());
    // The sprite spans x 16 to 48 and y 24 to 40, and its texture changes at x 32. So x 20 falls
    // in the white half, x 44 in the transparent half, and y 45 lies above the top edge.
    EXPECT_TRUE(Near(At(frame, 20, 32), kRed));
    EXPECT_TRUE(Near(At(frame, 44, 32), kBlack));
    EXPECT_TRUE(Near(At(frame, 32, 45), kBlack)) << "above the sprite";
    EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(GlRendererTest, RectMaskClipsToItsRectangle) {
    DrawList list;
    list.PushRectMask(Place(0, 0), {16, 16}, {48, 48});
    list.AddSprite(Solid({64, 64}, kRed), Place(32, 32));
    list.PopRectMask();
    // This sprite covers 0 to 8 on both axes, wholly outside the mask rectangle of 16 to 48, so it
    // would vanish if the mask were still in force after the pop.
    list.AddSprite(Solid({8, 8}, kBlue), Place(4, 4));
    Bitmap frame = DrawFrame(list, PixelCamera());
    EXPECT_TRUE(Near(At(frame, 32, 32), kRed));
    EXPECT_TRUE(Near(At(frame, 8, 32), kBlack)) << "outside the mask";
    EXPECT_TRUE(Near(At(frame, 50, 50), kBlack));
    EXPECT_TRUE(Near(At(frame, 4, 4), kBlue)) << "after the mask nothing is clipped";
}

TEST_F(GlRendererTest, StencilMasksNestAndEnd) {
    // The outer shape is the left half, the inner one the bottom half: content inside both draws only in the bottom
    // left quarter; content after both masks draws everywhere again.
    DrawList list;
    // What is added between BeginStencilMask and EndMaskShape forms the mask; what follows, up to
    // the matching PopStencilMask, is clipped by it. A second mask begun before the pop narrows
    // the first, so two pops are needed to end both.
    list.BeginStencilMask();
    list.AddSprite(Solid({32, 64}, {1, 1, 1, 1}), Place(16, 32));
    list.EndMaskShape();
    list.BeginStencilMask();
    list.AddSprite(Solid({64, 32}, {1, 1, 1, 1}), Place(32, 16));
    list.EndMaskShape();
    list.AddSprite(Solid({64, 64}, kRed), Place(32, 32));
    list.PopStencilMask();
    list.PopStencilMask();
    // Covers 56 to 64 on both axes, outside the left half and outside the bottom half, so it shows
    // only when both masks have ended.
    list.AddSprite(Solid({8, 8}, kBlue), Place(60, 60));
    Bitmap frame = DrawFrame(list, PixelCamera());
    EXPECT_TRUE(Near(At(frame, 8, 8), kRed));
    EXPECT_TRUE(Near(At(frame, 8, 56), kBlack)) << "outside the inner mask";
    EXPECT_TRUE(Near(At(frame, 56, 8), kBlack)) << "outside the outer mask";
    EXPECT_TRUE(Near(At(frame, 60, 60), kBlue));
}

TEST_F(GlRendererTest, HollowMaskCoversAllButItsOpenRectangle) {
    auto material = renderer->CreateHollowMaskMaterial();
    // The edges are fractions of the sprite, with the bottom at 0. On 64 pixels the hole spans x
    // 16 to 48 and y 32 to 64, so (32, 48) is open while (32, 16) and (8, 48) are covered.
    material->SetFloat("_Left", 0.25f);
    material->SetFloat("_Right", 0.75f);
    material->SetFloat("_Bottom", 0.5f);
    material->SetFloat("_Top", 1.0f);
    DrawList list;
    ItemStyle style;
    style.material = material;
    list.AddSprite(Solid({64, 64}, kBlue), Place(32, 32), style);
    Bitmap frame = DrawFrame(list, PixelCamera());
    EXPECT_TRUE(Near(At(frame, 32, 48), kBlack)) << "inside the hole";
    EXPECT_TRUE(Near(At(frame, 32, 16), kBlue)) << "below the hole";
    EXPECT_TRUE(Near(At(frame, 8, 48), kBlue)) << "left of the hole";
}

TEST_F(GlRendererTest, RenderTargetDrawsBackTheRightWayUp) {
    // Red at the top of the target, blue at the bottom, shown on a sprite: red stays on top.
    auto target = renderer->CreateRenderTarget(16, 16, "rt");
    ASSERT_TRUE(target);
    DrawList offscreen;
    offscreen.AddSprite(Solid({16, 8}, kRed), Place(8, 12));
    offscreen.AddSprite(Solid({16, 8}, kBlue), Place(8, 4));
    CameraView into = CameraView::Orthographic(0, 16, 0, 16);
    into.target = target;
    into.name = "offscreen";

    DrawList screen;
    // The 16x16 target is stretched four times, so its red upper half, y 8 to 16, lands on y 32 to
    // 64 of the window.
    screen.AddSprite(Solid({64, 64}, {1, 1, 1, 1}, target->texture), Place(32, 32));
    renderer->BeginFrame(window->DrawableSize());
    // The offscreen pass has to run first because the second pass samples the texture it fills.
    // DrawFrame handles a single camera, so the frame is spelled out here, and both passes count
    // in its stats.
    renderer->Render(into, offscreen);
    renderer->Render(PixelCamera(), screen);
    stats = renderer->EndFrame();
    Bitmap frame = window->Capture();
    EXPECT_TRUE(Near(At(frame, 32, 56), kRed));
    EXPECT_TRUE(Near(At(frame, 32, 8), kBlue));
    EXPECT_EQ(stats.passes, 2);

    Bitmap read = renderer->ReadPixels(target);
    // Read without the At helper, so y counts from the top: row 2 of 16 lies in the red half. A
    // flipped read-back would give blue.
    EXPECT_TRUE(Near(read.At(8, 2), kRed)) << "rows from the top";
}

TEST_F(GlRendererTest, LineHasItsWidthAndBlendsItsEndColours) {
    DrawList list;
    LineStyle style;
    style.alignment = LineAlignment::Plane;
    // A width of 10 around y 32 covers y 27 to 37, so 36 is inside and 40 outside. The colour runs
    // along x 4 to 60: near x 6 only about 4% of the way is done, which leaves red at about 0.96,
    // and x 58 mirrors that for blue.
    list.AddLine({4, 32, 0}, {60, 32, 0}, 10, 10, kRed, kBlue, style);
    Bitmap frame = DrawFrame(list, PixelCamera());
    EXPECT_GT(At(frame, 32, 36).a, 0.9f);
    EXPECT_TRUE(Near(At(frame, 32, 40), kBlack)) << "beyond half the width";
    EXPECT_GT(At(frame, 6, 32).r, 0.9f);
    EXPECT_GT(At(frame, 58, 32).b, 0.9f);
}

TEST_F(GlRendererTest, SplineBandDrawsOnlyBetweenItsClipFractions) {
    Spline spline({{0, 32, 0}, {64, 32, 0}});
    SplineBand band;
    band.width = 8;
    band.color = kRed;
    // The spline runs straight from x 0 to 64, so fractions 0.5 to 1 leave only x 32 to 64
    // visible.
    band.clipFrom = 0.5f;
    band.clipTo = 1.0f;
    DrawList list;
    AddSplineBand(list, spline, band, glm::mat4(1.0f));
    Bitmap frame = DrawFrame(list, PixelCamera());
    EXPECT_TRUE(Near(At(frame, 16, 32), kBlack));
    EXPECT_TRUE(Near(At(frame, 48, 32), kRed));
}

TEST_F(GlRendererTest, PostEffectsChangeThePicture) {
    DrawList list;
    // Both squares cover 24 to 40 on each axis and differ in layer and colour. The three cameras
    // below share this list and pick from it by layer mask.
    list.AddSprite(Solid({16, 16}, kRed), Place(32, 32), {.layer = 0});
    list.AddSprite(Solid({16, 16}, {1, 1, 1, 1}), Place(32, 32), {.layer = 3});

    CameraView grey = PixelCamera();
    grey.layerMask = 1u;
    grey.post.colorGrading = ColorGrading{.saturation = -1.0f};
    Bitmap graded = DrawFrame(list, grey);
    Color c = At(graded, 32, 32);
    EXPECT_NEAR(c.r, c.g, 0.02f) << "no colour left";
    // One call for the single sprite on layer 0, plus what the effects themselves cost. DrawFrame
    // overwrites stats, so this must be checked before the next frame.
    EXPECT_EQ(stats.drawCalls, 1 + Renderer::PostEffectDrawCalls(grey.post));

    CameraView outlined = PixelCamera();
    outlined.layerMask = 1u;
    // The outline follows the shape on layer 3, which the camera's own mask of layer 0 does not
    // draw. The centre therefore shows the red square, not the white one, and the blue starts just
    // past its edge at y 40.
    outlined.post.outline = Outline{.layerMask = 1u << 3, .color = kBlue, .width = 3, .iterations = 2};
    Bitmap outline = DrawFrame(list, outlined);
    EXPECT_TRUE(Near(At(outline, 32, 32), kRed)) << "the inside keeps its colour";
    EXPECT_GT(At(outline, 32, 41).b, 0.9f) << "just outside the shape";
    EXPECT_TRUE(Near(At(outline, 32, 50), kBlack)) << "farther than the width";

    CameraView glow = PixelCamera();
    glow.layerMask = 1u << 3;
    // The white square exceeds the threshold of 0.5, so its light spreads beyond the edge at y 40
    // and reaches the probe at y 43.
    glow.post.bloom = Bloom{.threshold = 0.5f, .intensity = 1.0f, .iterations = 2};
    Bitmap bloom = DrawFrame(list, glow);
    EXPECT_GT(At(bloom, 32, 43).r, 0.05f) << "light bleeds past the edge";
}

TEST_F(GlRendererTest, ScreenshotWritesTheFrameAsPng) {
    DrawList list;
    list.AddSprite(Solid({64, 64}, kBlue), Place(32, 32));
    DrawFrame(list, PixelCamera());
    auto path = std::filesystem::temp_directory_path() / "zorvan-render-shot.png";
    ASSERT_TRUE(window->SaveScreenshot(path.string()));
    auto image = Bitmap::Load(path.string());
    // Removed before the checks on the loaded picture, so a failure there leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_TRUE(Near(image->At(10, 10), kBlue));
}

TEST_F(GlRendererTest, BrokenPictureAndShaderAreErrorsNamingTheFile) {
    auto dir = std::filesystem::temp_directory_path();
    auto picture = dir / "zorvan-broken.png";
    auto shader = dir / "zorvan-broken.shader";
    // Each temporary stream closes at the end of its statement, so the content is on disk before
    // the loaders open the file.
    std::ofstream(picture) << "\x89PNG\r\n\x1a\n not really a picture";
    std::ofstream(shader) << "@fragment\nvoid main() { o_color = undefined_thing; }\n";
    {
        // Scoped so that the log sink and error count are restored before the drawing below;
        // errors logged there are no longer collected.
        ExpectedErrors errors;
        EXPECT_EQ(renderer->LoadTexture(picture.string()), nullptr);
        EXPECT_TRUE(errors.Any(picture.string()));
        EXPECT_EQ(renderer->LoadTexture((dir / "zorvan-missing.png").string()), nullptr);
        EXPECT_TRUE(errors.Any("zorvan-missing.png"));
        EXPECT_EQ(renderer->LoadShader(shader.string()), nullptr);
        EXPECT_TRUE(errors.Any(shader.string()));
        std::ofstream(shader) << "void main() {}\n";
        EXPECT_EQ(renderer->LoadShader(shader.string()), nullptr) << "no @fragment section";
        // One line per failure: broken picture, missing picture, shader that does not compile, and
        // shader without its section. The second load of the same shader path has to report an
        // error of its own to reach 4.
        EXPECT_EQ(errors.lines.size(), 4u);
    }
    std::filesystem::remove(picture);
    std::filesystem::remove(shader);

    // A material whose shader failed draws with the standard one.
    DrawList list;
    ItemStyle style;
    style.material = std::make_shared<Material>(nullptr, "lost");
    list.AddSprite(Solid({64, 64}, kRed), Place(32, 32), style);
    EXPECT_TRUE(Near(At(DrawFrame(list, PixelCamera()), 32, 32), kRed));
}

TEST_F(GlRendererTest, CustomShaderReadsMaterialParameters) {
    // The placement uniform carries the scale in x and the offset in z, filled from the material's
    // "_Reveal" scale and offset. With scale 1, offset 0.25 and phase 0.75, step gives 1 while u +
    // 0.25 <= 0.75, so up to u 0.5: x 16 (u 0.25) stays red and x 48 (u 0.75) turns black.
    auto shader = renderer->CreateShader("phase", ShaderSource{{}, R"(uniform float _Phase;
uniform vec4 _Reveal_Placement;
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    o_color = vec4(c.rgb * step(v_uv.x * _Reveal_Placement.x + _Reveal_Placement.z, _Phase), c.a);
}
)"});
    ASSERT_TRUE(shader);
    auto material = std::make_shared<Material>(shader, "phase");
    material->SetFloat("_Phase", 0.75f);
    material->SetTextureOffset("_Reveal", {0.25f, 0.0f});
    // Setting only the offset must leave the scale at its default of 1, which the shader's sum
    // relies on.
    EXPECT_EQ(material->GetTextureScale("_Reveal"), glm::vec2(1.0f));
    DrawList list;
    ItemStyle style;
    style.material = material;
    list.AddSprite(Solid({64, 64}, kRed), Place(32, 32), style);
    Bitmap frame = DrawFrame(list, PixelCamera());
    EXPECT_TRUE(Near(At(frame, 16, 32), kRed));
    EXPECT_TRUE(Near(At(frame, 48, 32), kBlack));
}

} // namespace
} // namespace zorvan::test
