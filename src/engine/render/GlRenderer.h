#pragma once

#include "engine/render/Renderer.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {

class GlProgram;
class GlRenderTarget;

/// The renderer on OpenGL ES 3.0. Needs a current context (a `Window`) for its whole life; textures and targets it
/// made may outlive it and are then freed without GL calls.
class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    std::shared_ptr<Texture> CreateTexture(const Bitmap& image, const std::string& name,
                                           TextureOptions options = {}) override;
    std::shared_ptr<RenderTarget> CreateRenderTarget(int width, int height, const std::string& name,
                                                     RenderTargetOptions options = {}) override;
    void Clear(const std::shared_ptr<RenderTarget>& target, Color color) override;
    Bitmap ReadPixels(const std::shared_ptr<RenderTarget>& target) override;
    std::shared_ptr<Shader> CreateShader(const std::string& name, const ShaderSource& source) override;

protected:
    void Execute(const RenderPass& pass, const RenderPass* outline) override;
    /// Waits while two earlier frames are still being drawn. A driver queues whole frames otherwise, with all
    /// their binned geometry, as far ahead as it lets the game run: Mesa's software renderer holds hundreds of
    /// megabytes that way, and the picture shown lags the game by as many frames.
    void OnBeginFrame() override;

private:
    enum class Program { Sprite, ClippedSprite, Occupancy, Bright, Blur, Composite, Count };

    void BindTarget(const RenderTarget* target);
    void DrawBatches(const RenderPass& pass, glm::ivec2 offset, bool occupancy);
    void DrawFullscreen();
    void PostProcess(const RenderPass& pass, GlRenderTarget& scene, const RenderPass* outline);
    GlRenderTarget& Scratch(int slot, glm::ivec2 size, bool depthStencil);
    GlProgram& Builtin(Program program);
    void ApplyMaterial(GlProgram& program, const Material& material, int& unit);

    std::shared_ptr<bool> alive;
    std::vector<std::shared_ptr<GlProgram>> programs;
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ibo = 0;
    unsigned quadVbo = 0;
    std::map<int, std::shared_ptr<GlRenderTarget>> scratch;
    std::shared_ptr<Texture> black;
    /// A fence (`GLsync`) after each frame still being drawn, the oldest first.
    std::deque<void*> frameFences;
};

} // namespace zorvan
