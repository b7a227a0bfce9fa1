// zorvan-gallery: every canvas widget and media runtime on one screen, in the game's look. In a window, or with
// --shot, one frame drawn headless into a PNG.

#include "AnimationGallery.h"
#include "Gallery.h"
#include "GalleryArt.h"
#include "GalleryPages.h"
#include "WidgetsPage.h"
#include "core/Log.h"
#include "engine/audio/AudioEngine.h"
#include "engine/canvas/Canvas.h"
#include "engine/host/Host.h"
#include "engine/input/InputTypes.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Template.h"
#include "ui/animation/SceneFlags.h"
#include "ui/animation/UIAnimationTypes.h"
#include "ui/widgets/UIWidgetTypes.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace zorvan;

namespace {

/// Flags of a scene manager that never animates or changes screen; only the widgets' own animations block input.
struct GalleryFlags final : SceneFlags {
    // Holds whatever SetAnimating stored last. The stack below is handed out by reference, so
    // callers change this object's own copy.
    bool animating = false;
    std::vector<bool> stack;

    bool IsAnimating() const override { return animating; }
    void SetAnimating(bool value) override { animating = value; }
    bool IsChangeScreenProcessing() const override { return false; }
    std::vector<bool>& animationStack() override { return stack; }
};

} // namespace

// Sets up the host, the types, the templates, the sounds and the input gate in that order, then
// opens the page and either runs the window or draws one shot. The exit code is 0 only when no
// error was logged and, with --shot, the picture was written.
int main(int argc, char** argv) {
    CLI::App app{"Every widget and runtime of the canvas on one screen"};
    std::string shot;
    double seconds = 2.5;
    int width = 1280;
    int height = 720;
    std::string source = ZORVAN_GALLERY_SOURCE;
    std::string built = ZORVAN_GALLERY_BUILD;
    std::string press;
    std::string page = "Gallery";
    app.add_option("--shot", shot, "draw headless and write the frame to this PNG, then exit");
    app.add_option("--seconds", seconds, "time the screen runs before the shot")->check(CLI::NonNegativeNumber);
    app.add_option("--width", width, "window width in points")->check(CLI::Range(320, 7680));
    app.add_option("--height", height, "window height in points")->check(CLI::Range(240, 4320));
    app.add_option("--source", source, "the source folder with content/gallery and content/art");
    app.add_option("--press", press, "with --shot: hold a finger on the object at this path, to show its pressed look");
    app.add_option("--page", page,
                   "the page to open: Gallery (the canvas controls), Widgets (the game's own) or AnimationGallery");
    app.add_option("--built", built, "the build folder whose content/Sound and content/Videos hold the built media");
    // The macro returns from main by itself on a bad option or on --help, so nothing below has
    // been set up by then.
    CLI11_PARSE(app, argc, argv);

    HostOptions options;
    options.title = "Zorvan Gallery";
    options.width = width;
    options.height = height;
    // A shot switches on both the hidden window and the manual clock, so time advances with the
    // Step calls below and not with the wall clock.
    options.headless = !shot.empty();
    options.manualClock = !shot.empty();
    auto host = Host::Create(options);
    if (!host) {
        return 1;
    }

    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterInputTypes(registry);
    RegisterUIWidgetTypes(registry);
    RegisterUIAnimationTypes(registry);
    // Camera may already be in the registry at this point, so it is added only when it is not
    // found.
    if (!registry.Find<Camera>()) {
        registry.Register<Camera>("Camera");
    }
    registry.Register<Gallery>("Gallery");
    registry.Register<GalleryShipPlate>("GalleryShipPlate");
    registry.Register<GalleryShipPages>("GalleryShipPages");
    registry.Register<GalleryShipFilter>("GalleryShipFilter");
    registry.Register<WidgetsPage>("WidgetsPage");
    registry.Register<GalleryPages>("GalleryPages");
    registry.Register<AnimationGallery>("AnimationGallery");

    // The backdrop is drawn once at the size the canvas covers on this screen, so it stays sharp.
    glm::vec2 canvasSize = Canvas::FitSize(host->ScreenSize());
    // One scale serves both axes. If the canvas were 1600 by 900 units on a screen 1280 pixels
    // wide, the scale would be 0.8 and the backdrop 1280 by 720. Rounding keeps a product just
    // below a whole number from losing a pixel.
    float pixelsPerUnit = float(host->ScreenSize().x) / canvasSize.x;
    glm::ivec2 backdropSize(std::lround(canvasSize.x * pixelsPerUnit), std::lround(canvasSize.y * pixelsPerUnit));
    GalleryArt art(host->GetRenderer(), (fs::path(source) / "content/art/backdrops/ocean-night.svg").string(),
                   backdropSize);

    TemplateLibrary templates(registry);
    // The library is given a pointer to art, which is declared first and therefore destroyed after
    // it.
    templates.Provide<SpriteSource>(&art);
    // Gallery.xml first: the other pages use its pictures' templates and styles.
    for (const char* file : {"Gallery.xml", "Widgets.xml", "AnimationGallery.xml"}) {
        std::string layout = (fs::path(source) / "content/gallery" / file).string();
        // One layout that does not load ends the program, after all its diagnostics are logged.
        if (!templates.AddFile(layout)) {
            for (const Diagnostic& problem : templates.Diagnostics()) {
                Log::Error("[Gallery] {}", problem.Text());
            }
            return 1;
        }
    }

    fs::path sounds = fs::path(built) / "content/Sound";
    // Sounds are optional. Their absence is logged as information and not as an error, because the
    // error count decides the exit code. The .awb file is optional as well and is passed along
    // only when it exists.
    if (fs::exists(sounds / "CommonSE.acb")) {
        std::string bank = fs::exists(sounds / "CommonSE.awb") ? (sounds / "CommonSE.awb").string() : "";
        AudioEngine::Instance().RegisterCueSheet("CommonSE", (sounds / "CommonSE.acb").string(), bank);
    } else {
        Log::Info("[Gallery] no interface sounds in {}: build the target zorvan_sound_content to hear them",
                  sounds.string());
    }

    // No scene manager here: the input gate is open unless a widget's animation holds it.
    static GalleryFlags flags;
    // The lambda captures nothing and can name flags only because it is static; the pointer also
    // stays valid until the program ends.
    SceneFlags::SetSource([] { return &flags; });

    std::string clipFile = (fs::path(built) / "content/Videos/Splash.webm").string();
    // Builds a page by template name and returns null when that fails. Only a page with a Gallery
    // component needs the renderer and the clip; the others are ready once instantiated. Templates
    // and host are captured by reference, so the builder set below may be called only while main
    // is running.
    auto open = [&templates, &host, clipFile](const std::string& name) {
        Object* built = templates.Instantiate(host->GetWorld(), name);
        if (Gallery* gallery = built ? built->GetComponent<Gallery>() : nullptr) {
            gallery->Setup(host->GetRenderer(), clipFile);
        }
        return built;
    };
    GalleryPages::SetBuilder([open](const std::string& name) { open(name); });
    // Has is asked first, so an unknown page name is never instantiated.
    if (!templates.Has(page) || !open(page)) {
        Log::Error("[Gallery] no page '{}'", page);
        return 1;
    }

    if (shot.empty()) {
        host->Run();
        return Log::ErrorCount() == 0 ? 0 : 1;
    }
    // Counts 30 steps to the second: the default 2.5 seconds give 75 frames, and 0 seconds still
    // give one. The loop also ends early when Step returns false.
    int frames = std::max(1, static_cast<int>(std::lround(seconds * 30)));
    for (int i = 0; i < frames && host->Step(); ++i) {
        // The clip decodes on its own thread, which a manual clock would outrun.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    // The press comes after the run-up, so the object is looked up on a page that has already had
    // its frames.
    if (!press.empty()) {
        Object* target = host->GetWorld().FindByPath(press);
        Canvas* canvas = target ? Canvas::Of(*target) : nullptr;
        if (!canvas) {
            Log::Error("[Gallery] nothing on a canvas at '{}'", press);
            return 1;
        }
        glm::vec3 corners[4];
        target->GetOrAddComponent<RectTransform>().WorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even when the
        // rectangle is rotated: (100, 50) and (300, 110) give (200, 80).
        glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        // No release follows, so the finger is still down when the shot is taken. The six steps
        // give the pressed look time to appear.
        host->Events().PointerDown(1, canvas->CanvasToScreen(centre));
        for (int i = 0; i < 6; ++i) {
            host->Step();
        }
    }
    bool written = false;
    // The request only registers the callback; the Step after it has to draw the frame. If the
    // callback has not reported success by then, written stays false and the exit code is 1.
    host->RequestScreenshot(shot, [&](bool ok) { written = ok; });
    host->Step();
    if (written) {
        Log::Info("[Gallery] wrote {}", shot);
    }
    return written && Log::ErrorCount() == 0 ? 0 : 1;
}
