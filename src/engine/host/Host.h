#pragma once

#include "engine/canvas/EventSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/text/TextContext.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

struct HostOptions {
    std::string title = "Zorvan";
    /// Window size in screen points.
    int width = 1280;
    int height = 720;
    /// Hidden window and no audio device: tests, tools and scripted runs.
    bool headless = false;
    /// Draw nothing at all (the null renderer records what would be drawn); implies headless.
    bool nullRenderer = false;
    /// Time moves in exact frames as fast as the machine allows, instead of following the device clock.
    bool manualClock = false;
    /// Draw only the frames whose picture was asked for (scripted runs that go as fast as they can).
    bool drawOnlyWhenAsked = false;
};

/// The running game's frame around the world: the window and its renderer, the fonts, the pointer and keyboard, the
/// sound output, and the drawing of every canvas and camera each frame. A game, a tool or a scripted run makes one,
/// builds its scenes in `GetWorld()`, and calls `Run` or steps frames itself.
class Host {
public:
    /// Null with a logged error when the window or the renderer cannot be made.
    static std::unique_ptr<Host> Create(const HostOptions& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    World& GetWorld() { return *world; }
    EventSystem& Events() { return *events; }
    Renderer& GetRenderer() { return *renderer; }
    /// The manual clock when the options asked for one, else null.
    ManualClock* GetManualClock() { return manualClock.get(); }
    /// Drawable size in pixels; what the canvases are fitted to.
    glm::ivec2 ScreenSize() const { return screenSize; }
    /// Drawable pixels per window point.
    float PixelScale() const { return window ? window->PixelScale() : 1.0f; }

    /// Handles the window's events and runs one frame of the world, drawing it. False once the game should end.
    bool Step();
    /// Steps until the world quits or the window closes.
    void Run();

    /// Writes the next drawn frame as a PNG; `done` learns whether it was written.
    void RequestScreenshot(std::string path, std::function<void(bool)> done = {});

    /// Feeds an event as if the window had sent it (scripted input).
    void Inject(const SDL_Event& event);

    /// Extra drawing of the frame (world cameras), called with the frame's draw list before the canvases are added.
    /// The callback returns the cameras to draw, in order; the canvases' camera draws last.
    using WorldDraw = std::function<std::vector<CameraView>(DrawList&)>;
    void SetWorldDraw(WorldDraw draw) { worldDraw = std::move(draw); }

    /// The colour the window is cleared to when no world camera draws.
    Color clearColor{0.024f, 0.094f, 0.169f, 1};

private:
    Host() = default;
    void Draw();
    void FitCanvases();

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<ManualClock> manualClock;
    std::unique_ptr<SystemClock> systemClock;
    std::unique_ptr<TextContext> text;
    std::unique_ptr<World> world;
    std::unique_ptr<EventSystem> events;
    std::unique_ptr<SdlInput> input;
    DrawList drawList;
    WorldDraw worldDraw;
    glm::ivec2 screenSize{1920, 1080};
    bool closed = false;
    bool audioOpen = false;
    bool drawOnlyWhenAsked = false;
    std::optional<std::pair<std::string, std::function<void(bool)>>> pendingShot;
    int renderHandler = 0;
};

} // namespace zorvan
