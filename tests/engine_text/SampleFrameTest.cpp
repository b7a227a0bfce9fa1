/*
 * Draws one composed frame through the real renderer, checks that it merges into few draw calls,
 * probes one pixel of the button and saves the picture. The helpers make the panel and dot bitmaps
 * in code and place text boxes. Everything is collected in one DrawList in canvas units, 1920 by
 * 1080 with y upwards, and is rendered in one go at the end. The order numbers stack the frame: 0
 * backdrop, 1 grid and rings, 2 contacts and route, 3 sparks, 10 panel, 11 its text, 12 button, 13
 * the button's text.
 */
#include "core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Spline.h"
#include "engine/render/Window.h"
#include "engine/text/TextGeometry.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace zorvan {
namespace {

// A frame of everything the drawing runtime offers, on the 1920-wide canvas, written as a PNG for a person to look
// at: a sea backdrop, a chart grid and sonar rings, a glass panel in nine slices, rich Japanese text, a button,
// a spline, lines and particles.

const Color kPanel = Color::Hex(0x003C64D9);
const Color kEdge = Color::Hex(0x5FC8E8FF);

// A plate with one cut corner (top right) and a thin bright edge, for nine slices with borders of 16.
Bitmap PanelBitmap(Color fill, Color edge, Color sheen) {
    // 48 is three slices of 16, and a cut of 14 stays within the corner slice, so stretching the
    // middle slices does not distort it.
    const int size = 48, cut = 14;
    Bitmap image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance inside the plate's outline, in pixels; rows run from the top.
            float inside = float(std::min({x, y, size - 1 - x, size - 1 - y}));
            // Distance to the cut's slanted line, negative beyond it. The corner pixel (47, 0)
            // gives -14 / 1.41 = -9.9 and is skipped; (40, 7) gives 0 and lies on the line. Taking
            // the smaller of this and the distance to the sides makes the bright edge follow the
            // cut too.
            float diagonal = (float(size - 1 - x) + float(y) - float(cut)) / std::sqrt(2.0f);
            inside = std::min(inside, diagonal);
            if (inside < 0.0f)
                continue;
            Color c = inside < 2.0f ? edge : fill;
            // The sheen is strongest at the top and has faded into the fill by row 18; at row 9
            // the two are mixed half and half.
            if (inside >= 2.0f && y < 18)
                c = Color::Lerp(fill, sheen, 1.0f - float(y) / 18.0f);
            // Pixels right on the outline get half their alpha, which softens the slanted edge;
            // from half a pixel inwards the alpha is full.
            image.Set(x, y, c.WithAlpha(c.a * std::min(1.0f, inside + 0.5f)));
        }
    return image;
}

Bitmap SoftDot() {
    const int size = 32;
    Bitmap image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // 15.5 is the centre of pixels 0 to 31. In the corners d reaches about 1.37, and
            // without the clamp below the square would turn that negative rest into a visible
            // alpha of about 0.14.
            float d = std::hypot(float(x) - 15.5f, float(y) - 15.5f) / 16.0f;
            image.Set(x, y, Color{1, 1, 1, std::pow(std::max(0.0f, 1.0f - d), 2.0f)});
        }
    return image;
}

glm::mat4 Place(float x, float y) {
    return glm::translate(glm::mat4(1.0f), {x, y, 0.0f});
}

// Lays the text out in a box whose lower left corner is put at the given point. The box and the
// point are in canvas units; scale is the number of drawable pixels per canvas unit.
void Text(DrawList& list, GlyphAtlas& atlas, const FontSet& fonts, std::string_view text, TextSettings settings,
          glm::vec2 at, glm::vec2 box, float scale, int order) {
    ItemStyle style;
    style.order = order;
    AddText(list, atlas, TextLayout::Build(text, fonts, settings, box), Place(at.x, at.y), scale, style);
}

TEST(SampleFrameTest, DrawsTheSampleFrame) {
    auto window = Window::Open({"sample", 960, 540, false, true, false});
    ASSERT_TRUE(window);
    auto fonts = FontSet::LoadDefault();
    ASSERT_TRUE(fonts);
    {
        // Locals are destroyed in reverse order, so the atlas goes before the renderer it was
        // built on, and both go while the window is still open.
        GlRenderer renderer;
        GlyphAtlas atlas(renderer);
        // A drawable 960 pixels wide gives 0.5. It is read from the window, as the drawable may be
        // larger than the size asked for on dense displays.
        const float scale = float(window->DrawableSize().x) / 1920.0f;
        DrawList list;

        // Backdrop: deep sea gradient with a lighter haze towards the horizon.
        const Vertex backdrop[] = {
            {{0, 0, 0}, {0, 0}, Color::Hex(0x06182BFF).Bytes()},
            {{1920, 0, 0}, {0, 0}, Color::Hex(0x06182BFF).Bytes()},
            {{0, 1080, 0}, {0, 0}, Color::Hex(0x0B3558FF).Bytes()},
            {{1920, 1080, 0}, {0, 0}, Color::Hex(0x0E4670FF).Bytes()},
        };
        // Vertices run lower left, lower right, upper left, upper right. The two triangles share
        // the diagonal 1 to 2 and wind the same way.
        const uint32_t quad[] = {0, 2, 1, 1, 2, 3};
        list.AddMesh(backdrop, quad, glm::mat4(1.0f), nullptr, {.order = 0});

        // Chart grid and sonar rings, quiet.
        LineStyle flat;
        flat.alignment = LineAlignment::Plane;
        const Color grid = kEdge.WithAlpha(0.08f);
        // Both loops include the far edge: 17 vertical and 10 horizontal lines.
        for (int x = 0; x <= 1920; x += 120)
            list.AddLine({float(x), 0, 0}, {float(x), 1080, 0}, 2, 2, grid, grid, flat, {.order = 1});
        for (int y = 0; y <= 1080; y += 120)
            list.AddLine({0, float(y), 0}, {1920, float(y), 0}, 2, 2, grid, grid, flat, {.order = 1});
        LineStyle ring = flat;
        ring.loop = true;
        for (int r = 1; r <= 4; ++r) {
            std::vector<LinePoint> points;
            // The last point is one step short of a full turn, and the loop style closes the gap.
            // A point at 96 would repeat the first.
            for (int i = 0; i < 96; ++i) {
                float a = float(i) / 96.0f * 6.2831853f;
                // Radii go from 110 to 440 and alpha falls from 0.18 to 0.06. The outermost ring
                // runs past the right and bottom edges of the canvas.
                points.push_back({{1500 + std::cos(a) * 110.0f * r, 380 + std::sin(a) * 110.0f * r, 0},
                                  3,
                                  kEdge.WithAlpha(0.22f - 0.04f * r)});
            }
            list.AddLine(points, ring, glm::mat4(1.0f), {.order = 1});
        }
        auto dot = renderer.CreateTexture(SoftDot(), "dot");
        // Contacts on the sonar, facing the camera.
        const Billboard contacts[] = {
            {{1330, 520, 0}, {44, 44}, 0, Color::Hex(0xF01E23FF)},
            {{1720, 250, 0}, {44, 44}, 0, Color::Hex(0xF01E23FF)},
            {{1500, 380, 0}, {56, 56}, 0, Color::Hex(0x00FFFFFF)},
        };
        list.AddBillboards(contacts, dot, {.order = 2, .blend = BlendMode::Additive});

        // The route on the chart: a spline band drawn two thirds of the way.
        Spline route({{1180, 200, 0}, {1320, 330, 0}, {1480, 300, 0}, {1640, 520, 0}, {1780, 640, 0}});
        SplineBand band;
        band.width = 10;
        band.color = Color::Hex(0xFFAF3CFF);
        band.clipTo = 0.66f;
        AddSplineBand(list, route, band, glm::mat4(1.0f), {.order = 2});
        band.color = Color::Hex(0xFFFFFF55);
        band.width = 4;
        // The second band starts where the first one ended, so the faint rest of the route
        // continues the bright part without overlap.
        band.clipFrom = 0.66f;
        band.clipTo = 1.0f;
        AddSplineBand(list, route, band, glm::mat4(1.0f), {.order = 2});

        // Sparks around the end of the route, emitted one by one.
        ParticleSystem::Settings sparks;
        sparks.texture = dot;
        sparks.shape = EmitterShape::Circle;
        sparks.radius = 30;
        sparks.startSpeed = {20, 60};
        sparks.startSize = {10, 26};
        sparks.startLifetime = {0.8f, 1.4f};
        sparks.startColor = Color::Hex(0x00FFFFCC);
        sparks.endColor = Color{1, 1, 1, 0};
        // A fixed seed keeps the sparks the same from run to run.
        sparks.seed = 7;
        ParticleSystem particles(sparks);
        particles.transform = Place(1640, 520);
        // Emitting and stepping in turn spreads the ages: at the end the first spark is 1.2 s old
        // and the last 0.03 s. With lifetimes from 0.8 to 1.4 s, some of the early ones may be
        // gone already.
        for (int i = 0; i < 40; ++i) {
            particles.Emit(1);
            particles.Simulate(0.03f);
        }
        particles.Draw(list, {.order = 3, .blend = BlendMode::Additive});

        // The glass panel with its title, body and a main action.
        auto panelTexture = renderer.CreateTexture(PanelBitmap(kPanel, kEdge, Color::Hex(0x0B4A78D9)), "panel");
        auto plateTexture = renderer.CreateTexture(
            PanelBitmap(Color::Hex(0xFFAF3CFF), Color::Hex(0xFFE696FF), Color::Hex(0xFFC868FF)), "button");
        Sprite panel;
        panel.texture = panelTexture;
        panel.border = {16, 16, 16, 16};
        panel.borderScale = 2.0f;
        // With the pivot at zero, the position is the lower left corner, as for the text boxes:
        // the panel covers 96 to 996 across and 190 to 890 upwards.
        panel.pivot = {0, 0};
        panel.size = {900, 700};
        list.AddSprite(panel, Place(96, 190), {.order = 10});

        TextSettings title;
        title.size = 56;
        title.color = Color::Hex(0xFFFFFFFF);
        // Title, subtitle, rule and body share the column from 160 to 920, and the button ends on
        // the same right edge, 560 + 360.
        Text(list, atlas, *fonts, "<b>出撃準備</b>", title, {160, 760}, {760, 80}, scale, 11);
        TextSettings subtitle;
        subtitle.size = 24;
        subtitle.color = Color::Hex(0x9FC3D9FF);
        Text(list, atlas, *fonts, "SORTIE BRIEFING", subtitle, {160, 724}, {760, 32}, scale, 11);
        list.AddLine({160, 712, 0}, {920, 712, 0}, 2, 2, kEdge, kEdge.WithAlpha(0.0f), flat, {.order = 11});

        TextSettings body;
        body.size = 32;
        // Parse gives an empty result for an unknown name, so this dereference depends on the
        // exact spelling.
        body.alignment = *TextAlignment::Parse("TopLeft");
        body.overflow = TextOverflow::Ellipsis;
        Text(list, atlas, *fonts,
             "第一艦隊は<color=#FFE696>南方海域</color>へ向けて出撃します。<br>"
             "燃料 <color=#FFE696>1,200</color>　弾薬 <color=#FFE696>860</color><br>"
             "<color=#D7FFD2>旗艦の士気は最高です。</color>「準備完了」の合図で全艦が抜錨し、"
             "長い航海に備えて隊列を整えます。",
             body, {160, 380}, {760, 300}, scale, 11);

        Sprite button;
        button.pivot = {0, 0};
        button.size = {360, 104};
        button.texture = plateTexture;
        button.border = {16, 16, 16, 16};
        button.borderScale = 1.5f;
        list.AddSprite(button, Place(560, 230), {.order = 12});
        TextSettings action;
        action.size = 40;
        action.color = Color::Hex(0x06182BFF);
        action.alignment = *TextAlignment::Parse("Center");
        // The box repeats the button's position and size, so centring in it centres on the button.
        Text(list, atlas, *fonts, "<b>出撃する</b>", action, {560, 230}, {360, 104}, scale, 13);

        TextSettings note;
        note.size = 24;
        note.color = Color::Hex(0x9FC3D9FF);
        // Two pieces that merely look like tags, "<3" and "<b", sit inside a real colour tag.
        Text(list, atlas, *fonts, "提督 <color=#00FFFF><3 Kaede<b</color> の艦隊", note, {160, 250}, {380, 40}, scale,
             11);

        CameraView camera = CameraView::Orthographic(0, 1920, 0, 1080);
        camera.clearColor = Color::Hex(0x06182BFF);
        // The statistics come from EndFrame, and the capture below needs the finished frame.
        renderer.BeginFrame(window->DrawableSize());
        renderer.Render(camera, list);
        FrameStats stats = renderer.EndFrame();
        Log::Info("[Sample] {} items in {} draw calls", stats.items, stats.drawCalls);
        // The grid alone is 27 lines, so the limit can't be met unless items are merged.
        EXPECT_LT(stats.drawCalls, 20) << "sprites, lines and text merge";

        Bitmap frame = window->Capture();
        // The button is orange where nothing covers it.
        Color buttonColor = frame.At(int(600 * scale), frame.height - 1 - int(250 * scale));
        // At scale 0.5 the probe is pixel 300 across and 125 up; the row is flipped because bitmap
        // rows run from the top. Canvas point (600, 250) lies left of the centred label and below
        // the sheen, so it shows the fill, whose green is 0xAF / 255 = 0.69.
        EXPECT_GT(buttonColor.r, 0.9f);
        EXPECT_NEAR(buttonColor.g, 0.69f, 0.05f);

        // getenv returns null when the variable is not set; the picture then goes to the temporary
        // directory.
        const char* dir = std::getenv("ZORVAN_BINARY_DIR");
        auto out = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / "samples";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(window->SaveScreenshot((out / "render-sample.png").string()));
    }
}

} // namespace
} // namespace zorvan
