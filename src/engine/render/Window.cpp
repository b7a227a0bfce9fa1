/*
 * Opens an SDL window with an OpenGL ES context, tracks its size in pixels and reads back or
 * presents its frames. `Open` is the only way to get one, and it hands out a window only once both
 * handles exist. The cached drawable size is set there and refreshed by `HandleEvent`, so resize
 * events must reach it for `Capture` and `PixelScale` to stay right.
 */
#include "engine/render/Window.h"

#include "core/Log.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdlib>

namespace zorvan {

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        Log::Error("[Window] No display to open a window on ({}); with no screen, set SDL_VIDEODRIVER=offscreen{}",
                   SDL_GetError(), driver ? fmt::format(" (SDL_VIDEODRIVER is {})", driver) : std::string());
        return nullptr;
    }
    // The GL library stays loaded for the life of the process, so that a window can be closed and opened again
    // without unloading the driver (which would also lose what it keeps for its own use).
    static const bool libraryPinned = SDL_GL_LoadLibrary(nullptr) == 0;
    // The static keeps the first result, so after a failed load later calls end here too.
    if (!libraryPinned) {
        Log::Error("[Window] Cannot load the OpenGL ES library: {}", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    // Owned from here on, so the early returns below let the destructor release whatever was
    // already made.
    std::unique_ptr<Window> result(new Window());
    result->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (!result->window) {
        Log::Error("[Window] Cannot open a {}x{} window: {}", options.width, options.height, SDL_GetError());
        return nullptr;
    }
    result->context = SDL_GL_CreateContext(result->window);
    if (!result->context) {
        Log::Error("[Window] No OpenGL ES 3.0 context: {}", SDL_GetError());
        return nullptr;
    }
    // The swap interval and the GL calls below act on the current context.
    SDL_GL_MakeCurrent(result->window, result->context);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_GL_GetDrawableSize(result->window, &result->drawable.x, &result->drawable.y);
    Log::Info("[Window] {} on {} ({}), {}x{} pixels", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver(), result->drawable.x,
              result->drawable.y);
    return result;
}

Window::~Window() {
    // The context goes before the window it was made for; either may be null after a failed
    // `Open`.
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size(0);
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    return drawable;
}

float Window::PixelScale() const {
    glm::ivec2 points = Size();
    // A drawable 2560 wide on a window of 1280 points gives 2; a window without width gives 1
    // instead of dividing by zero.
    return points.x > 0 ? float(drawable.x) / float(points.x) : 1.0f;
}

bool Window::HandleEvent(const SDL_Event& event) {
    // The type is checked first because `event.window` holds meaningful data only for window
    // events.
    if (event.type != SDL_WINDOWEVENT || SDL_GetWindowFromID(event.window.windowID) != window)
        return false;
    if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED && event.window.event != SDL_WINDOWEVENT_RESIZED)
        return false;
    glm::ivec2 before = drawable;
    SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
    // SDL can send both events for one resize; the second finds the size already updated and gives
    // false.
    return drawable != before;
}

Bitmap Window::Capture() const {
    Bitmap image(drawable.x, drawable.y);
    if (image.Empty())
        return image;
    // Framebuffer 0 is the window's own. The binding stays after the call, so code that goes on
    // drawing into a render target must bind it again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, drawable.x, drawable.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // `glReadPixels` gives the bottom row first.
    image.FlipVertically();
    return image;
}

bool Window::SaveScreenshot(const std::string& path) const {
    Bitmap image = Capture();
    // The window's alpha is not part of the picture.
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return image.SavePng(path);
}

void Window::Present() {
    // The back buffer's contents are undefined after a swap, so a capture has to come before it.
    SDL_GL_SwapWindow(window);
}

} // namespace zorvan
