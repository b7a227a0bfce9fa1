#pragma once

#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace zorvan {

struct WindowOptions {
    std::string title = "Zorvan";
    /// In screen points; on a high-density display the drawable has more pixels.
    int width = 1280;
    int height = 720;
    bool resizable = true;
    /// Made but never shown (tests, headless runs).
    bool hidden = false;
    bool vsync = true;
};

/// The game's window with its OpenGL ES 3.0 context (depth and stencil included), current on the thread that opened
/// it. With SDL_VIDEODRIVER=offscreen it needs no display.
class Window {
public:
    /// Logs a clear error and gives null when there is no display or no GLES 3 context.
    static std::unique_ptr<Window> Open(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In screen points.
    glm::ivec2 Size() const;
    /// In pixels: what cameras draw into.
    glm::ivec2 DrawableSize() const;
    /// Pixels per point (2 on a typical high-density display).
    float PixelScale() const;

    /// Watches for resizes; true when the event changed the drawable size.
    bool HandleEvent(const SDL_Event& event);

    /// The frame drawn so far, before `Present` (rows from the top).
    Bitmap Capture() const;
    /// Writes `Capture()` as a PNG; false with a logged error naming the file.
    bool SaveScreenshot(const std::string& path) const;

    void Present();
    SDL_Window* Handle() const { return window; }

private:
    Window() = default;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    glm::ivec2 drawable{0};
};

} // namespace zorvan
