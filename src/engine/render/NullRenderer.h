#pragma once

#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace zorvan {

/// The renderer's twin for headless runs (tests, the battle tool): the same sorting, clipping and batching, and the
/// same frame statistics, but nothing is drawn. It keeps a record of the last frame's passes for tests to read.
class NullRenderer : public Renderer {
public:
    struct RecordedItem {
        ItemKind kind = ItemKind::Sprite;
        std::string name;
        /// The texture's name; "white" for none.
        std::string texture;
        std::string material;
        Color color;
        uint32_t layer = 0;
        int sortLayer = 0;
        int order = 0;
        StencilOp stencil = StencilOp::None;
        bool scissored = false;
        /// The batch it was merged into, counted within its pass.
        int batch = 0;
        glm::vec3 boundsMin{0.0f};
        glm::vec3 boundsMax{0.0f};
    };

    struct RecordedPass {
        std::string camera;
        /// The render target's name; empty for the window.
        std::string target;
        glm::ivec2 targetSize{0};
        ClearMode clear = ClearMode::Color;
        Color clearColor;
        uint32_t layerMask = 0;
        std::vector<RecordedItem> items;
        int batches = 0;
        bool bloom = false;
        bool colorGrading = false;
        /// Items on the outline effect's layers.
        int outlineItems = 0;
    };

    /// The passes since the last `BeginFrame`.
    const std::vector<RecordedPass>& Passes() const { return passes; }
    /// Every texture and render target made, by name, in order.
    const std::vector<std::string>& Created() const { return created; }

    std::shared_ptr<Texture> CreateTexture(const Bitmap& image, const std::string& name,
                                           TextureOptions options = {}) override;
    std::shared_ptr<RenderTarget> CreateRenderTarget(int width, int height, const std::string& name,
                                                     RenderTargetOptions options = {}) override;
    void Clear(const std::shared_ptr<RenderTarget>& target, Color color) override;
    Bitmap ReadPixels(const std::shared_ptr<RenderTarget>& target) override;
    std::shared_ptr<Shader> CreateShader(const std::string& name, const ShaderSource& source) override;

protected:
    void Execute(const RenderPass& pass, const RenderPass* outline) override;
    void OnBeginFrame() override { passes.clear(); }

private:
    std::vector<RecordedPass> passes;
    std::vector<std::string> created;
};

} // namespace zorvan
