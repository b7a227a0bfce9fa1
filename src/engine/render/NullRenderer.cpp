/*
 * Stands in for a real renderer without making any graphics calls. Textures and targets carry
 * their sizes, names and options, and their names are added to `created`, while each executed pass
 * is copied into `passes` as plain values. What was drawn can therefore be inspected after the
 * scene objects have changed or gone.
 */
#include "engine/render/NullRenderer.h"

#include "core/Log.h"

namespace zorvan {
namespace {

class NullTexture : public Texture {
public:
    // Applies the same bounds test and message as the GL texture, then ignores the pixels. On a
    // texture 64 wide, x 60 with w 4 passes and w 5 is logged.
    void Update(int x, int y, int w, int h, const uint8_t*) override {
        if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width || y + h > height)
            Log::Error("[Render] Update of {} at {},{} size {}x{} lies outside its {}x{}", name, x, y, w, h, width,
                       height);
    }
};

class NullShader : public Shader {};

} // namespace

std::shared_ptr<Texture> NullRenderer::CreateTexture(const Bitmap& image, const std::string& name,
                                                     TextureOptions options) {
    auto texture = std::make_shared<NullTexture>();
    texture->width = image.width;
    texture->height = image.height;
    texture->name = name;
    texture->options = options;
    // Either option alone is enough to keep a copy of the image on the texture.
    if (options.keepPixels || options.copyPixels)
        texture->pixels = std::make_shared<const Bitmap>(image);
    created.push_back(name);
    return texture;
}

std::shared_ptr<RenderTarget> NullRenderer::CreateRenderTarget(int width, int height, const std::string& name,
                                                               RenderTargetOptions options) {
    // A rejected size returns before the name reaches `created`, so that list holds only targets
    // that were made.
    if (width <= 0 || height <= 0) {
        Log::Error("[Render] Render target {} cannot be {}x{}", name, width, height);
        return nullptr;
    }
    auto target = std::make_shared<RenderTarget>();
    target->width = width;
    target->height = height;
    target->name = name;
    target->options = options;
    auto texture = std::make_shared<NullTexture>();
    texture->width = width;
    texture->height = height;
    texture->name = name;
    texture->flipY = true;
    target->texture = texture;
    created.push_back(name);
    return target;
}

void NullRenderer::Clear(const std::shared_ptr<RenderTarget>&, Color) {}

// Nothing is drawn, so only the size is meaningful: that of the target, or of the backbuffer when
// the target is null.
Bitmap NullRenderer::ReadPixels(const std::shared_ptr<RenderTarget>& target) {
    glm::ivec2 size = target ? glm::ivec2(target->width, target->height) : BackbufferSize();
    return Bitmap(size.x, size.y);
}

// Searches the fragment text for "main" instead of compiling it. The vertex text is not looked at,
// and a rejected shader gives null with a logged error.
std::shared_ptr<Shader> NullRenderer::CreateShader(const std::string& name, const ShaderSource& source) {
    if (source.fragment.find("main") == std::string::npos) {
        Log::Error("[Render] Shader {} has no main function", name);
        return nullptr;
    }
    auto shader = std::make_shared<NullShader>();
    shader->name = name;
    return shader;
}

// `pass.camera` must not be null. An empty target name in the record means the camera has no
// target, and the outline pass leaves only its item count.
void NullRenderer::Execute(const RenderPass& pass, const RenderPass* outline) {
    const CameraView& camera = *pass.camera;
    RecordedPass& record = passes.emplace_back();
    record.camera = camera.name;
    record.target = camera.target ? camera.target->name : std::string();
    record.targetSize = pass.targetSize;
    record.clear = camera.clear;
    record.clearColor = camera.clearColor;
    record.layerMask = camera.layerMask;
    record.batches = int(pass.batches.size());
    record.bloom = camera.post.bloom.has_value();
    record.colorGrading = camera.post.colorGrading.has_value();
    record.outlineItems = outline ? int(outline->items.size()) : 0;
    for (size_t b = 0; b < pass.batches.size(); ++b) {
        const Batch& batch = pass.batches[b];
        // A batch is a run within `pass.items`: with `firstItem` 3 and `itemCount` 2 it covers
        // items 3 and 4. Records therefore follow batch order.
        for (uint32_t i = 0; i < batch.itemCount; ++i) {
            const DrawItem& item = *pass.items[batch.firstItem + i];
            RecordedItem& r = record.items.emplace_back();
            r.kind = item.kind;
            r.name = item.name;
            // The texture and the scissor flag come from the batch, the other values from the
            // item. A batch without a texture is recorded as "white".
            r.texture = batch.texture ? batch.texture->name : std::string("white");
            r.material = item.material ? item.material->name : std::string();
            r.color = item.color;
            r.layer = item.layer;
            r.sortLayer = item.sortLayer;
            r.order = item.order;
            r.stencil = item.stencil;
            r.scissored = batch.scissor;
            // Records with the same index within a pass came from the same batch, which shows what
            // was drawn together.
            r.batch = int(b);
            r.boundsMin = item.boundsMin;
            r.boundsMax = item.boundsMax;
        }
    }
}

} // namespace zorvan
