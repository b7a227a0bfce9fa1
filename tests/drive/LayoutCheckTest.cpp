/*
 * Builds small scenes, each with layout faults or an overlap that is meant, and checks that
 * CheckLayout names the expected faults and nothing else. The static helpers stack rects, images,
 * labels and buttons; later siblings are drawn over earlier ones, so the order of the calls in a
 * scene is part of the case. The cases share one host: each gets its own canvas, which is checked,
 * destroyed and followed by a step before the next is built.
 */
#include "LayoutCheck.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/host/Host.h"
#include "engine/render/Bitmap.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <functional>

namespace zorvan {
namespace {

// Small scenes on a 1920 by 1080 canvas, each with a fault of layout or an overlap that is meant.
struct LayoutCheckTest : ::testing::Test {
    // Positions count from the centre, so the screen ends at 960 to each side and at 540 above and
    // below.
    std::unique_ptr<Host> host =
        Host::Create({.width = 1920, .height = 1080, .nullRenderer = true, .manualClock = true});

    static Object& Place(Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        Object& object = parent.CreateChild(name);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return object;
    }
    // The default colour is opaque enough to count as covering what lies beneath; scenes that need
    // a see-through panel pass their own.
    static Image& Panel(Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                        Color color = {0, 0.24f, 0.39f, 0.85f}) {
        Image& image = Place(parent, name, at, size).AddComponent<Image>();
        image.color = color;
        return image;
    }
    static Label& Text(Object& parent, const std::string& name, const std::string& text, glm::vec2 at, glm::vec2 size) {
        Label& label = Place(parent, name, at, size).AddComponent<Label>();
        label.text = text;
        label.alignment = *TextAlignment::Parse("Center");
        // The label leaves taps to the button beneath it.
        label.raycastTarget = false;
        return label;
    }
    /// A round mark that keeps its pixels: clear but between `inner` and `outer` of its half width from its centre.
    std::shared_ptr<SpriteAsset> Mark(float inner, float outer) {
        Bitmap pixels(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Distance of the pixel's centre from the middle, in pixels. With a half width of
                // 32, Mark(0.8, 1) is opaque from 25.6 up to 32.
                float r = glm::length(glm::vec2(x, y) + 0.5f - 32.0f);
                pixels.Set(x, y, {1, 0.69f, 0.24f, r >= inner * 32 && r < outer * 32 ? 1.0f : 0.0f});
            }
        }
        auto ring = std::make_shared<SpriteAsset>();
        ring->sprite.texture = host->GetRenderer().CreateTexture(pixels, "ring", {.copyPixels = true});
        ring->pixelSize = {64, 64};
        return ring;
    }
    // With an empty caption there are no words to quote, so a fault names the button by its path.
    static Object& Tappable(Object& parent, const std::string& name, glm::vec2 at, const std::string& caption) {
        Image& plate = Panel(parent, name, at, {320, 96});
        plate.GetObject().AddComponent<Button>();
        Text(plate.GetObject(), "Label", caption, {0, 0}, {300, 80});
        return plate.GetObject();
    }
};

TEST_F(LayoutCheckTest, NamesEveryFaultAndLetsMeantOverlapsPass) {
    struct Case {
        std::string name;
        std::function<void(Object& canvas)> build;
        // Compared as a whole, so the number and the order of the faults count; empty means the
        // scene must pass.
        std::vector<std::string> faults;
    } cases[] = {
        {"a label under a panel drawn after it",
         [](Object& canvas) {
             // The label spans -150 to 150 and the balloon 0 to 300, so its right half is hidden.
             Text(canvas, "Label", "艦隊編成", {0, 0}, {300, 60});
             Panel(canvas, "Balloon", {150, 40}, {300, 200});
         },
         {"\"艦隊編成\" (/Canvas/Label) is covered by /Canvas/Balloon"}},
        {"a label on its plate, and a label on the plate before it",
         [](Object& canvas) {
             Image& plate = Panel(canvas, "Plate", {0, 0}, {400, 100});
             Text(plate.GetObject(), "Label", "艦隊編成", {0, 0}, {300, 60});
             // Band and Title are siblings, unlike the plate and its label above: drawing the
             // title later is what puts it on top.
             Panel(canvas, "Band", {0, 300}, {1920, 100});
             Text(canvas, "Title", "母港", {0, 300}, {300, 60});
         },
         {}},
        {"a bubble over a button's corner names its label, and a button it hides wholly",
         [](Object& canvas) {
             Tappable(canvas, "Fleet", {0, 0}, "艦隊編成");
             Tappable(canvas, "Shop", {0, -300}, "");
             // The balloon starts at x 50 and the label ends at 150, so a third of the label is
             // hidden. The fault names the label and not its button as well.
             Panel(canvas, "Balloon", {200, 20}, {300, 200});
             Panel(canvas, "Cloud", {0, -300}, {400, 200});
         },
         {"\"艦隊編成\" (/Canvas/Fleet/Label) is covered by /Canvas/Balloon",
          "/Canvas/Shop is covered by /Canvas/Cloud"}},
        {"a ring around a label, and a dot on a button in a picture whose clear part overhangs it",
         [this](Object& canvas) {
             Text(canvas, "Stamp", "受取", {0, 0}, {200, 60});
             // Opaque only from 80 to 100 units from the centre, so the middle, where the words
             // are centred, stays clear.
             Panel(canvas, "Ring", {0, 0}, {200, 200}, {1, 1, 1, 1}).sprite = Mark(0.8f, 1);
             Tappable(canvas, "Point", {0, -300}, "");
             // The picture is 200 high on a button of 96, but its dot has a radius of 30 and stays
             // inside the button; the part that overhangs is clear.
             Panel(canvas, "Orbit", {0, -300}, {200, 200}, {1, 1, 1, 1}).sprite = Mark(0, 0.3f);
         },
         {}},
        {"a surface to tap anywhere on, partly off the screen and under a panel",
         [](Object& canvas) {
             // Spans -840 to 1240, which is 280 past the right edge. A surface this large can
             // still be tapped elsewhere, so neither that nor the Info panel on it is a fault.
             Image& map = Panel(canvas, "Map", {200, 0}, {2080, 1080});
             map.GetObject().AddComponent<Button>();
             Tappable(map.GetObject(), "Point", {-200, 0}, "H.Q");
             Panel(canvas, "Info", {700, 300}, {400, 200});
         },
         {}},
        {"a caption, an icon and a small button on a card are the card's own",
         [](Object& canvas) {
             Object& card = Tappable(canvas, "Card", {0, 0}, "");
             // Caption and Icon are siblings of the card, not children, but lie wholly inside its
             // 320 by 96. Lying within the card is what makes them its own.
             Text(canvas, "Caption", "出撃", {-40, 0}, {200, 60});
             Panel(canvas, "Icon", {120, 0}, {60, 60});
             Place(card, "Info", {-140, 30}, {30, 30}).AddComponent<Image>().GetObject().AddComponent<Button>();
         },
         {}},
        {"a popup's dimmer over the screen's buttons, and the popup's own faults",
         [](Object& canvas) {
             Tappable(canvas, "Fleet", {0, 0}, "艦隊編成");
             // A panel over the whole screen sets the popup apart from what is behind it: Fleet is
             // not reported, while the seal on the popup's own button is.
             Panel(canvas, "Dimmer", {0, 0}, {1920, 1080}, {0, 0, 0, 0.5f});
             Object& popup = Panel(canvas, "Popup", {0, 0}, {800, 500}).GetObject();
             Tappable(popup, "Yes", {0, -150}, "はい");
             Panel(popup, "Seal", {0, -150}, {100, 100});
         },
         {"\"はい\" (/Canvas/Popup/Yes/Label) is covered by /Canvas/Popup/Seal"}},
        {"an invisible hit area and a faint glow over a button, and a button over the edge of an invisible one",
         [](Object& canvas) {
             Tappable(canvas, "Fleet", {0, 0}, "艦隊編成");
             Panel(canvas, "Catcher", {0, 0}, {600, 300}, {0, 0, 0, 0});
             Panel(canvas, "Glow", {100, 0}, {300, 300}, {0.37f, 0.78f, 0.91f, 0.3f});
             // The zone ends at 244 and Plus begins at 232, an overlap of 12 units. Having no
             // visible picture, the zone loses nothing by it.
             Panel(canvas, "Zone", {0, -300}, {488, 80}, {0, 0, 0, 0}).GetObject().AddComponent<Button>();
             Panel(canvas, "Plus", {260, -300}, {56, 56}).GetObject().AddComponent<Button>();
         },
         {}},
        {"a see-through shade over the whole of a card, and an opaque seal",
         [](Object& canvas) {
             // The two cards differ in the alpha of the panel laid over them: at 0.65 the day can
             // still be read, at 1 it is hidden.
             auto card = [&](const std::string& day, float x, const std::string& over, float alpha) {
                 Object& plate = Panel(canvas, "Day" + day, {x, 0}, {176, 216}).GetObject();
                 Text(plate, "DayLabel", day + "日目", {0, 80}, {160, 40});
                 Panel(plate, over, {0, 0}, {176, 216}, {0.02f, 0.09f, 0.17f, alpha});
             };
             card("7", -200, "Received", 0.65f);
             card("8", 200, "Sealed", 1);
         },
         {"\"8日目\" (/Canvas/Day8/DayLabel) is covered by /Canvas/Day8/Sealed"}},
        {"text past its rect, text cut short, and a character the font lacks",
         [](Object& canvas) {
             Label& wide = Text(canvas, "Wide", "とても長い見出しの文字", {0, 300}, {120, 60});
             // Kept on one line, the centred text is wider than its 120 units and spills to both
             // sides, hence left and right in the fault.
             wide.wrap = false;
             wide.overflow = TextOverflow::Wrap;
             Text(canvas, "Cut", "遠い海の向こうへ艦隊が出撃します。すべての艦は準備を終えました。", {0, 0}, {200, 50});
             Text(canvas, "Mark", "𓀀注意", {0, -300}, {300, 60});
         },
         {"\"とても長い見出しの文字\" (/Canvas/Wide) runs past its rect at the left and the right",
          "\"遠い海の向こうへ艦隊が出撃します。すべての艦は準備を終えました。\" (/Canvas/Cut) is cut short: its text "
          "does not fit its rect",
          "\"𓀀注意\" (/Canvas/Mark) shows a box for \"𓀀\" (U+13000): the font has no glyph for it"}},
        {"a button half off the screen, a label off its edge and one clipped by its frame",
         [](Object& canvas) {
             // Centred on the left edge, the plate runs from -1120 to -800, so half of it is off
             // the screen.
             Tappable(canvas, "Edge", {-960, 0}, "");
             Text(canvas, "Corner", "母港", {0, 540}, {200, 60});
             Object& frame = Place(canvas, "Frame", {0, -300}, {200, 100});
             frame.AddComponent<ClipRect>();
             // The label is centred at 90 and the frame clips at 100, which cuts the words.
             // Nothing here scrolls, so the clipping is a fault, unlike in the list below.
             Text(frame, "Label", "編成", {90, 0}, {200, 60});
         },
         {"/Canvas/Edge lies partly off the screen, at the left",
          "\"母港\" (/Canvas/Corner) runs off the screen at the top",
          "\"編成\" (/Canvas/Frame/Label) is clipped by /Canvas/Frame"}},
        {"items of a list clipped by its viewport, one of them past the screen's edge",
         [](Object& canvas) {
             Object& list = Place(canvas, "List", {0, -350}, {400, 300});
             Object& viewport = Place(list, "Viewport", {0, 0}, {400, 300});
             viewport.AddComponent<ClipRect>();
             Object& content = Place(viewport, "Content", {0, 0}, {400, 600});
             // The scroll rect makes the clipping meant: a cut item can be scrolled into view.
             ScrollRect& scroll = list.AddComponent<ScrollRect>();
             scroll.viewport = Ref<RectTransform>(viewport.GetComponent<RectTransform>());
             scroll.content = Ref<RectTransform>(content.GetComponent<RectTransform>());
             for (int i = 0; i < 4; ++i) {
                 // On the screen the items are centred at -200, -300, -400 and -500. The viewport
                 // spans -500 to -200 and cuts the first and the last; the last also reaches -548,
                 // past the edge at -540.
                 Tappable(content, "Item" + std::to_string(i), {0, 150 - 100 * i}, "艦" + std::to_string(i));
             }
         },
         {}},
        {"a guidance's words over the opening it points at, its arrow touching the opening's edge, a frame and a mark "
         "on it",
         [this](Object& canvas) {
             Tappable(canvas, "Build", {0, -200}, "隊員建造");
             Image& cover = Panel(canvas, "Mask", {0, 0}, {1920, 1080}, {0.01f, 0.05f, 0.11f, 0.72f});
             cover.GetObject().AddComponent<Button>();
             cover.material = host->GetRenderer().CreateHollowMaskMaterial();
             // The opening in canvas units is -160 to 160 across and -248 to -152 in height,
             // exactly the Build button.
             cover.material->SetFloat("_Left", 800 / 1920.0f);
             cover.material->SetFloat("_Right", 1120 / 1920.0f);
             cover.material->SetFloat("_Bottom", 292 / 1080.0f);
             cover.material->SetFloat("_Top", 388 / 1080.0f);
             // Its lower end is at -84 - 68 = -152: it touches the opening's top edge without
             // entering.
             Panel(canvas, "Arrow", {0, -152 + 68}, {112, 136}, {1, 0.69f, 0.24f, 1});
             Panel(canvas, "Hint", {100, -200}, {60, 60}, {1, 0.69f, 0.24f, 1});
             // An outer bound of 1.5 takes in the picture's corners, so all but the round middle
             // is opaque.
             Panel(canvas, "Frame", {0, -200}, {360, 136}, {1, 1, 1, 1}).sprite = Mark(0.8f, 1.5f);
             // Reaches up to -190, over 58 of the opening's 96 units and its full width, which is
             // the one fault here.
             Panel(canvas, "Words", {0, -250}, {1296, 120});
         },
         {"/Canvas/Mask leaves its opening covered by /Canvas/Words"}},
        {"points of a dragged chart cut off by its window, one of them past the screen's edge",
         [](Object& canvas) {
             Object& window = Place(canvas, "Window", {-160, 0}, {1600, 1080});
             // No scroll rect here: the flag marks the clip as a window over something larger.
             window.AddComponent<ClipRect>().viewport = true;
             Object& chart = Place(window, "Chart", {200, 0}, {2400, 1080});
             // The chart's centre is at 40 on the screen, so West is centred at -960, on the
             // screen's edge, and East at 640, where the window ends.
             Tappable(chart, "West", {-1000, 0}, "前哨");
             Tappable(chart, "East", {600, 0}, "泊地");
         },
         {}},
    };
    ASSERT_TRUE(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& canvas = host->GetWorld().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        c.build(canvas);
        EXPECT_EQ(CheckLayout(host->GetWorld(), host->ScreenSize()), c.faults) << c.name;
        // A canvas left over would add its faults to the next case, so it is destroyed and a frame
        // is run first.
        host->GetWorld().Destroy(canvas);
        host->Step();
    }
}

} // namespace
} // namespace zorvan
