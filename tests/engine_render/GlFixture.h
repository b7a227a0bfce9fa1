#pragma once

#include "core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvan::test {

/// A hidden 64x64 window with a GL renderer, shared by the tests of a suite, and a camera whose units are pixels.
class GlFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window = Window::Open({"test", 64, 64, false, true, false});
        ASSERT_TRUE(window) << "no GLES 3 context (SDL_VIDEODRIVER=offscreen needs Mesa's EGL)";
        renderer = std::make_unique<GlRenderer>();
    }
    static void TearDownTestSuite() {
        renderer.reset();
        window.reset();
    }
    void SetUp() override { ASSERT_TRUE(renderer); }

    static CameraView PixelCamera(Color clear = {0, 0, 0, 1}) {
        CameraView camera = CameraView::Orthographic(0, 64, 0, 64);
        camera.clearColor = clear;
        return camera;
    }

    /// Draws one list through one camera as a whole frame and reads the window back.
    Bitmap DrawFrame(const DrawList& list, const CameraView& camera) {
        renderer->BeginFrame(window->DrawableSize());
        renderer->Render(camera, list);
        stats = renderer->EndFrame();
        return window->Capture();
    }

    /// Pixel (x, y) with y counted from the bottom, as the camera's units are.
    static Color At(const Bitmap& image, int x, int y) { return image.At(x, image.height - 1 - y); }

    static std::unique_ptr<Window> window;
    static std::unique_ptr<GlRenderer> renderer;
    FrameStats stats;
};

inline std::unique_ptr<Window> GlFixture::window;
inline std::unique_ptr<GlRenderer> GlFixture::renderer;

/// Collects error lines while alive, for tests that expect errors; the error count is reset when it goes.
class ExpectedErrors {
public:
    ExpectedErrors() {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error)
                lines.emplace_back(message);
        });
    }
    ~ExpectedErrors() {
        Log::SetSink({});
        Log::ResetErrorCount();
    }
    bool Any(const std::string& needle) const {
        for (const auto& line : lines)
            if (line.find(needle) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

/// Channels within 0.02 of each other.
inline bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

} // namespace zorvan::test
