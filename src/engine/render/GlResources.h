#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorvan {

// GL objects of the renderer. Each holds a flag that the renderer clears when it goes, so that an object freed later
// makes no GL call without a context.

class GlTexture : public Texture {
public:
    GlTexture(std::shared_ptr<bool> alive, GLuint id) : alive(std::move(alive)), id(id) {}
    ~GlTexture() override;
    void Update(int x, int y, int w, int h, const uint8_t* rgba) override;

    std::shared_ptr<bool> alive;
    GLuint id = 0;
};

class GlRenderTarget : public RenderTarget {
public:
    explicit GlRenderTarget(std::shared_ptr<bool> alive) : alive(std::move(alive)) {}
    ~GlRenderTarget() override;

    std::shared_ptr<bool> alive;
    GLuint framebuffer = 0;
    GLuint depthStencil = 0;

    GLuint TextureId() const { return static_cast<const GlTexture&>(*texture).id; }
};

/// A linked program with its uniform locations looked up once.
class GlProgram : public Shader {
public:
    GlProgram(std::shared_ptr<bool> alive, GLuint id) : alive(std::move(alive)), id(id) {}
    ~GlProgram() override;

    /// -1 when the program has no such uniform (or the compiler dropped it).
    GLint Uniform(std::string_view uniform);

    std::shared_ptr<bool> alive;
    GLuint id = 0;

private:
    std::unordered_map<std::string, GLint> locations;
};

/// Compiles and links; null with a logged error naming `name` on failure.
std::shared_ptr<GlProgram> BuildGlProgram(const std::shared_ptr<bool>& alive, const std::string& name,
                                          const ShaderSource& source);

/// The standard stages, without the headers that `BuildGlProgram` adds.
const char* StandardVertexBody();
const char* StandardFragmentBody();
/// The standard fragment stage that drops fragments whose alpha is below `u_alphaClip`.
const char* ClippingFragmentBody();

} // namespace zorvan
