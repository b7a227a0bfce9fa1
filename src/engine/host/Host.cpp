/*
 * Builds the engine's services in the order they depend on each other, then drives them frame by
 * frame. Step passes waiting window events to Inject, which updates the sizes and the input, and
 * then runs one world frame; the world calls back into Draw through a handler of its render phase.
 * Draw gathers world cameras and canvases into one draw list and renders that list once per
 * camera, the canvases' camera last. Inject keeps screenSize current, and Draw and FitCanvases
 * work from it.
 */
#include "engine/host/Host.h"

#include "core/Log.h"
#include "engine/audio/AudioEngine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/components/WorldRenderer.h"

#include <SDL.h>

#include <cstdlib>

namespace zorvan {

std::unique_ptr<Host> Host::Create(const HostOptions& options) {
    std::unique_ptr<Host> host(new Host());
    bool headless = options.headless || options.nullRenderer;
    // SDL reads this variable when its video system starts, so it has to be set before a window
    // opens. A driver already chosen in the environment is kept.
    if (headless && !std::getenv("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    if (options.nullRenderer) {
        host->renderer = std::make_unique<NullRenderer>();
        host->screenSize = {options.width, options.height};
    } else {
        WindowOptions windowOptions;
        windowOptions.title = options.title;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        windowOptions.hidden = headless;
        // Waiting for the display would hold a manually clocked run to the refresh rate.
        windowOptions.vsync = !options.manualClock;
        host->window = Window::Open(windowOptions);
        if (!host->window) {
            return nullptr;
        }
        host->renderer = std::make_unique<GlRenderer>();
        host->screenSize = host->window->DrawableSize();
    }
    auto fonts = FontSet::LoadDefault();
    if (!fonts) {
        return nullptr; // the font loader has named what is missing
    }
    host->text = std::make_unique<TextContext>(std::move(*fonts), host->renderer.get());
    Clock* clock = nullptr;
    if (options.manualClock) {
        host->manualClock = std::make_unique<ManualClock>();
        clock = host->manualClock.get();
    } else {
        host->systemClock = std::make_unique<SystemClock>();
        clock = host->systemClock.get();
    }
    host->drawOnlyWhenAsked = options.drawOnlyWhenAsked;
    host->world = std::make_unique<World>(*clock);
    host->events = std::make_unique<EventSystem>(*host->world);
    host->input = std::make_unique<SdlInput>(*host->world, *host->events);
    Canvas::SetDefaultScreenSize(host->screenSize);

    AudioEngine& audio = AudioEngine::Instance();
    host->audioOpen = audio.Open(headless ? AudioEngine::Output::Manual : AudioEngine::Output::Device);
    if (!host->audioOpen) {
        Log::Warning("[Host] no sound output; the game runs silent");
    }
    // The handlers keep a plain pointer: the host stays at one heap address when its unique_ptr
    // moves, and its destructor drops the world first.
    Host* self = host.get();
    host->renderHandler = host->world->AddPhaseHandler(World::Phase::Render, [self] { self->Draw(); });
    host->world->AddPhaseHandler(World::Phase::EndFrame, [self, headless] {
        Keyboard::Instance().EndFrame();
        Mouse::Instance().EndFrame();
        // With no device pulling samples, sound moves on by the frame's own unscaled time.
        if (headless && self->audioOpen) {
            AudioEngine::Instance().Advance(self->world->time.unscaledDeltaTime);
        }
    });
    return host;
}

// Also runs when Create gives up halfway: resetting an empty pointer does nothing, and audioOpen
// is still false then.
Host::~Host() {
    // The world's components may still hold sounds and textures: they go before the outputs they use.
    input.reset();
    events.reset();
    world.reset();
    if (audioOpen) {
        AudioEngine::Instance().Close();
    }
    text.reset();
    renderer.reset();
    window.reset();
}

bool Host::Step() {
    SDL_Event event;
    while (window && SDL_PollEvent(&event)) {
        Inject(event);
    }
    if (closed || world->QuitRequested()) {
        return false;
    }
    world->RunFrame();
    // Asked again because the frame itself may have requested the end; Run then stops without
    // starting another frame.
    return !closed && !world->QuitRequested();
}

void Host::Run() {
    while (Step()) {
    }
}

void Host::Inject(const SDL_Event& event) {
    if (window && window->HandleEvent(event)) {
        screenSize = window->DrawableSize();
        // The default is for canvases made later; FitCanvases brings the existing ones to the new
        // size.
        Canvas::SetDefaultScreenSize(screenSize);
        FitCanvases();
    }
    if (window) {
        input->pixelScale = glm::vec2(window->PixelScale());
    }
    input->drawableSize = screenSize;
    if (!input->Handle(event)) {
        closed = true;
    }
}

void Host::RequestScreenshot(std::string path, std::function<void(bool)> done) {
    pendingShot.emplace(std::move(path), std::move(done));
}

void Host::FitCanvases() {
    for (Canvas* canvas : world->FindObjectsOfType<Canvas>(true)) {
        if (canvas->ScreenSize() != screenSize) {
            canvas->SetScreenSize(screenSize);
        }
    }
}

void Host::Draw() {
    if (drawOnlyWhenAsked && !pendingShot) {
        return;
    }
    drawList.Clear();
    std::vector<CameraView> cameras = WorldRenderer::Collect(*world, drawList, screenSize);
    if (worldDraw) {
        auto more = worldDraw(drawList);
        cameras.insert(cameras.end(), more.begin(), more.end());
    }
    CanvasRenderer::Collect(*world, drawList);
    CameraView ui = CanvasRenderer::UiCamera(Canvas::FitSize(screenSize));
    // Without a world camera nothing else clears the picture, so the canvases' camera does it;
    // otherwise it must leave the world's picture in place.
    if (cameras.empty()) {
        ui.clear = ClearMode::Color;
        ui.clearColor = clearColor;
    }
    renderer->BeginFrame(screenSize);
    for (const CameraView& camera : cameras) {
        renderer->Render(camera, drawList);
    }
    renderer->Render(ui, drawList);
    renderer->EndFrame();
    if (pendingShot) {
        // The request is moved out and cleared before `done` runs, so a callback that asks for
        // another screenshot keeps its new request for the next drawn frame.
        auto [path, done] = std::move(*pendingShot);
        pendingShot.reset();
        // Saved before Present, since a buffer swap leaves the back buffer's contents undefined.
        bool written = window && window->SaveScreenshot(path);
        if (!window) {
            Log::Error("[Host] no picture to save as {}: the null renderer draws nothing", path);
        }
        if (done) {
            done(written);
        }
    }
    if (window) {
        window->Present();
    }
}

} // namespace zorvan
