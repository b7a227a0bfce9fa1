#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zorvan {

/// What one frame cost.
struct FrameStats {
    int passes = 0;
    int items = 0;
    int batches = 0;
    /// Batches plus the passes of post-effects: the draw calls the GPU saw.
    int drawCalls = 0;
    int vertices = 0;
};

/// Draws draw lists through cameras. This base sorts, clips, builds and merges the geometry the same way for every
/// back end, so the GL renderer and its null twin agree on batches and draw calls; the back ends make the resources
/// and execute the passes. A frame is `BeginFrame`, any number of `Render` calls (one per camera, in camera order),
/// then `EndFrame`.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// `backbufferSize` is the window's drawable size in pixels.
    void BeginFrame(glm::ivec2 backbufferSize);
    void Render(const CameraView& camera, const DrawList& list);
    FrameStats EndFrame();
    const FrameStats& LastFrame() const { return lastFrame; }
    glm::ivec2 BackbufferSize() const { return backbuffer; }

    /// From pixels in memory (rows from the top).
    virtual std::shared_ptr<Texture> CreateTexture(const Bitmap& image, const std::string& name,
                                                   TextureOptions options = {}) = 0;
    /// A missing or damaged file logs an error naming it and gives null.
    std::shared_ptr<Texture> LoadTexture(const std::string& path, TextureOptions options = {});
    /// An encoded picture (PNG) in memory.
    std::shared_ptr<Texture> LoadTexture(std::span<const uint8_t> bytes, const std::string& name,
                                         TextureOptions options = {});

    virtual std::shared_ptr<RenderTarget> CreateRenderTarget(int width, int height, const std::string& name,
                                                             RenderTargetOptions options = {}) = 0;
    /// Clears a render target (null: the window) to a colour, outside any camera.
    virtual void Clear(const std::shared_ptr<RenderTarget>& target, Color color) = 0;
    /// The pixels of a render target (null: the window's back buffer), rows from the top.
    virtual Bitmap ReadPixels(const std::shared_ptr<RenderTarget>& target) = 0;

    /// Compiles a shader; a broken one logs an error naming `name` and gives null.
    virtual std::shared_ptr<Shader> CreateShader(const std::string& name, const ShaderSource& source) = 0;
    /// Reads and compiles a shader file (see `ShaderSource`); errors name the file.
    std::shared_ptr<Shader> LoadShader(const std::string& path);

    /// A cover that leaves a rectangle open: the material's "_Left", "_Right", "_Bottom" and "_Top" are the open
    /// rectangle's edges across the picture, 0 to 1 from the bottom left (all open: 0, 1, 0, 1). The picture must be
    /// a whole texture (or none, for a plain colour). Drawn inside `BeginStencilMask` it is a hollow mask shape.
    std::shared_ptr<Material> CreateHollowMaskMaterial();

    const std::shared_ptr<Texture>& WhiteTexture();

    /// The extra draw calls that the camera's post-effects cost, beyond its batches.
    static int PostEffectDrawCalls(const PostEffects& post);

protected:
    /// Draws a built pass. `outline` holds the occupied items of the camera's outline effect, if it has one.
    virtual void Execute(const RenderPass& pass, const RenderPass* outline) = 0;
    virtual void OnBeginFrame() {}

    /// The hollow mask's shader, made on first use. A renderer that frees what it made before its context goes
    /// resets it then.
    std::shared_ptr<Shader> hollow;

private:
    std::shared_ptr<Shader> HollowMaskShader();
    static const char* HollowMaskFragment();
    void Build(const CameraView& camera, const DrawList& list, uint32_t layerMask, bool occupancy, RenderPass& pass);

    glm::ivec2 backbuffer{0};
    FrameStats frame;
    FrameStats lastFrame;
    std::shared_ptr<Texture> white;
    RenderPass scratch;
    RenderPass outlineScratch;
};

} // namespace zorvan
