/*
 * Carries out render passes with OpenGL and creates the textures, targets and shaders they use.
 * Execute picks the camera's target, or a scratch target when effects are on, clears it, lets
 * DrawBatches stream the geometry and draw batch by batch, and hands over to PostProcess if
 * needed. GL state outlives a call, so the methods set the masks and tests they depend on and
 * DrawBatches puts its masks back. The `alive` flag is shared with the resources made here, which
 * can outlive the renderer.
 */
#include "engine/render/GlRenderer.h"

#include "core/Log.h"
#include "engine/render/GlResources.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace zorvan {
namespace {

void SetBlend(BlendMode blend) {
    switch (blend) {
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where
        // `GL_SRC_ALPHA` for both would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds light to the colour and leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    case BlendMode::Premultiplied:
        glEnable(GL_BLEND);
        // The colour already contains its alpha, so it is not multiplied a second time.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
    }
}

// Sets the test and what happens to the stencil value; whether the value can be written at all is
// up to the stencil mask in DrawBatches. Fragments that the shader discards or the depth test
// rejects change nothing.
void SetStencil(StencilOp op, uint8_t ref) {
    switch (op) {
    case StencilOp::None:
        glDisable(GL_STENCIL_TEST);
        return;
    case StencilOp::Test:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, ref, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        return;
    case StencilOp::Increment:
        glEnable(GL_STENCIL_TEST);
        // Comparing with `ref - 1` nests a shape in its parent. It also raises a pixel once where
        // shape items overlap: the first turns 0 into 1, and the second no longer finds 0 there.
        glStencilFunc(GL_EQUAL, ref - 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        return;
    case StencilOp::Decrement:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, ref, 0xFF);
        // Overlaps work the same way downwards: once a pixel is lowered it no longer equals `ref`,
        // so a second item leaves it alone.
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        return;
    }
}

} // namespace

GlRenderer::GlRenderer() : alive(std::make_shared<bool>(true)) {
    // The slots start empty; Builtin compiles a program when it is first needed.
    programs.resize(size_t(Program::Count));
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The index buffer binding is part of the vertex array's state, so it is made while `vao` is
    // bound. The array buffer is remembered by the attribute pointers instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // `GL_TRUE` normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);

    // A quad over the whole target, texture coordinates in GL's orientation, for post-effects.
    const Vertex quad[6] = {
        {{-1, -1, 0}, {0, 0}, {255, 255, 255, 255}}, {{1, -1, 0}, {1, 0}, {255, 255, 255, 255}},
        {{-1, 1, 0}, {0, 1}, {255, 255, 255, 255}},  {{-1, 1, 0}, {0, 1}, {255, 255, 255, 255}},
        {{1, -1, 0}, {1, 0}, {255, 255, 255, 255}},  {{1, 1, 0}, {1, 1}, {255, 255, 255, 255}},
    };
    glGenBuffers(1, &quadVbo);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Needs the GL context still current. The renderer's own programs, targets and textures go while
// `alive` is still true; the flag turns false last, and resources held elsewhere can still read it
// because they share its ownership.
GlRenderer::~GlRenderer() {
    for (void* fence : frameFences) {
        glDeleteSync(static_cast<GLsync>(fence));
    }
    scratch.clear();
    programs.clear();
    hollow.reset();
    black.reset();
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteBuffers(1, &quadVbo);
    glDeleteVertexArrays(1, &vao);
    *alive = false;
}

// Keeps the CPU from running far ahead of the GPU. At the third call the queue holds three fences,
// so the first is waited for and removed, and two remain.
void GlRenderer::OnBeginFrame() {
    constexpr size_t FramesInFlight = 2;
    // The fence follows everything of the last frame, its presentation included.
    if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) {
        frameFences.push_back(fence);
    }
    while (frameFences.size() > FramesInFlight) {
        auto oldest = static_cast<GLsync>(frameFences.front());
        frameFences.pop_front();
        // A second at most: a lost or hung device must not stop the game for good.
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
        // The fence is deleted even when the wait ran out, so the queue shrinks on each turn and
        // the loop ends.
        glDeleteSync(oldest);
    }
}

// Returns null for an empty image or one beyond the GPU's limit. The new texture stays bound to
// the active unit.
std::shared_ptr<Texture> GlRenderer::CreateTexture(const Bitmap& image, const std::string& name,
                                                   TextureOptions options) {
    if (image.Empty()) {
        Log::Error("[Render] Texture {} is empty", name);
        return nullptr;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (image.width > maxSize || image.height > maxSize) {
        Log::Error("[Render] Texture {} is {}x{}, larger than the {} this GPU takes", name, image.width, image.height,
                   maxSize);
        return nullptr;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The image's first row, its top, lands at v = 0. Render targets are the other way up, see
    // `flipY` below.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    GLint filter = options.linear ? GL_LINEAR : GL_NEAREST;
    GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // There are no mipmaps, so the minifying filter has to be one that needs none. GL's default
    // expects them and would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    auto texture = std::make_shared<GlTexture>(alive, id);
    texture->width = image.width;
    texture->height = image.height;
    texture->name = name;
    texture->options = options;
    // The pixels are copied to keep them on the CPU, so that memory is spent just on request.
    if (options.keepPixels || options.copyPixels)
        texture->pixels = std::make_shared<const Bitmap>(image);
    return texture;
}

// Returns null if the size is out of range, the colour texture fails or GL finds the framebuffer
// incomplete. On success or an incomplete framebuffer, framebuffer 0 is left bound, so callers
// bind the target they want afterwards.
std::shared_ptr<RenderTarget> GlRenderer::CreateRenderTarget(int width, int height, const std::string& name,
                                                             RenderTargetOptions options) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        Log::Error("[Render] Render target {} cannot be {}x{}", name, width, height);
        return nullptr;
    }
    auto texture = std::static_pointer_cast<GlTexture>(
        CreateTexture(Bitmap(width, height), name, TextureOptions{options.linear, false}));
    if (!texture)
        return nullptr;
    // GL puts the bottom row of a drawn picture at v = 0. The flag makes AddSprite count from the
    // other end, so the top row maps to v = 1.
    texture->flipY = true;
    auto target = std::make_shared<GlRenderTarget>(alive);
    target->width = width;
    target->height = height;
    target->name = name;
    target->options = options;
    target->texture = texture;
    glGenFramebuffers(1, &target->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->id, 0);
    if (options.depthStencil) {
        glGenRenderbuffers(1, &target->depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, target->depthStencil);
        // The 16-bit format has no stencil, so a target that draws stencil masks needs the 24-bit
        // depth with 8 bits of stencil.
        glRenderbufferStorage(GL_RENDERBUFFER, options.depth16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8, width,
                              height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, options.depth16 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT,
                                  GL_RENDERBUFFER, target->depthStencil);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[Render] Render target {} is incomplete (status 0x{:x})", name, status);
        return nullptr;
    }
    return target;
}

// Null stands for framebuffer 0, the backbuffer.
void GlRenderer::BindTarget(const RenderTarget* target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? static_cast<const GlRenderTarget*>(target)->framebuffer : 0);
}

void GlRenderer::Clear(const std::shared_ptr<RenderTarget>& target, Color color) {
    BindTarget(target.get());
    // `glClear` obeys the scissor test and the write masks, so these are reset to make the clear
    // cover the whole target.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(color.r, color.g, color.b, color.a);
    glClearDepthf(1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Waits for the GPU to finish drawing the pixels, so it is costly inside a frame. A null target
// reads the backbuffer.
Bitmap GlRenderer::ReadPixels(const std::shared_ptr<RenderTarget>& target) {
    glm::ivec2 size = target ? glm::ivec2(target->width, target->height) : BackbufferSize();
    Bitmap image(size.x, size.y);
    if (image.Empty())
        return image;
    BindTarget(target.get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first, while a Bitmap starts at the top.
    image.FlipVertically();
    return image;
}

std::shared_ptr<Shader> GlRenderer::CreateShader(const std::string& name, const ShaderSource& source) {
    return BuildGlProgram(alive, name, source);
}

// The program must be in use already. `unit` is the next free texture unit and advances for each
// texture bound, so the caller starts it above the units it uses itself.
void GlRenderer::ApplyMaterial(GlProgram& program, const Material& material, int& unit) {
    for (const Material::Param& param : material.Params()) {
        GLint location = program.Uniform(param.name);
        // A parameter the shader does not have, or that its compiler dropped, is skipped and takes
        // up no unit.
        if (location < 0)
            continue;
        switch (param.kind) {
        case Material::ParamKind::Float:
            glUniform1f(location, param.value.x);
            break;
        case Material::ParamKind::Vector:
            glUniform4fv(location, 1, glm::value_ptr(param.value));
            break;
        case Material::ParamKind::Texture: {
            // A texture parameter without a texture reads as white, so multiplying by it changes
            // nothing.
            const Texture* texture = param.texture ? param.texture.get() : WhiteTexture().get();
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture*>(texture)->id);
            glUniform1i(location, unit);
            ++unit;
            break;
        }
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

// Expects the target and viewport to be set and the scissor test enabled. `offset` is the
// viewport's corner when drawing into a scratch target, which starts at 0, 0. With `occupancy` the
// materials are ignored and the silhouette program draws the same geometry.
void GlRenderer::DrawBatches(const RenderPass& pass, glm::ivec2 offset, bool occupancy) {
    if (pass.batches.empty())
        return;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // New storage for each pass lets the driver keep the earlier data for draws still in progress,
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pass.vertices.size() * sizeof(Vertex)), pass.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(pass.indices.size() * sizeof(uint32_t)), pass.indices.data(),
                 GL_STREAM_DRAW);
    const glm::mat4 viewProjection = pass.camera->ViewProjection();

    GlProgram* current = nullptr;
    for (const Batch& batch : pass.batches) {
        GlProgram* program = nullptr;
        if (occupancy)
            program = &Builtin(Program::Occupancy);
        else if (batch.material && batch.material->shader)
            program = static_cast<GlProgram*>(batch.material->shader.get());
        else
            program = &Builtin(batch.alphaClip > 0 ? Program::ClippedSprite : Program::Sprite);
        // The matrix and sampler are stored in the program, so they are set again when the program
        // changes and can be left alone between batches that share it.
        if (program != current) {
            glUseProgram(program->id);
            glUniformMatrix4fv(program->Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniform1i(program->Uniform("u_texture"), 0);
            current = program;
        }
        // Set per batch, since batches with the same program can differ in alpha clip.
        glUniform1f(program->Uniform("u_alphaClip"), batch.alphaClip);
        // Unit 0 belongs to the batch's own texture, so material textures start at 1.
        int unit = 1;
        if (!occupancy && batch.material)
            ApplyMaterial(*program, *batch.material, unit);

        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture&>(*batch.texture).id);
        SetBlend(batch.blend);
        if (batch.depthTest) {
            glEnable(GL_DEPTH_TEST);
            // Equal depth passes, so a later batch on the same plane draws over an earlier one.
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        // GL writes depth just while the depth test is on, so `depthWrite` has no effect without
        // `depthTest`.
        glDepthMask(batch.depthWrite ? GL_TRUE : GL_FALSE);
        GLboolean color = batch.colorWrite ? GL_TRUE : GL_FALSE;
        glColorMask(color, color, color, color);
        SetStencil(batch.stencil, batch.stencilRef);
        // Shapes may write the stencil, in the opening and the closing draw; content tests it with
        // writing off.
        glStencilMask(batch.stencil == StencilOp::Increment || batch.stencil == StencilOp::Decrement ? 0xFF : 0x00);
        glm::ivec4 clip = batch.scissor ? batch.scissorRect : pass.viewport;
        // With the viewport's corner at 100, 50, a clip corner at 120, 60 becomes 20, 10 in the
        // scratch target. Without a scissor of its own a batch gets the full viewport, so the
        // previous batch's rectangle does not linger.
        glScissor(clip.x - offset.x, clip.y - offset.y, clip.z, clip.w);
        // The offset is in bytes: `firstIndex` 12 with 4-byte indices gives 48.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(batch.firstIndex) * sizeof(uint32_t)));
    }
    // The masks also govern `glClear`, so a mask left off here would make the next clear skip that
    // buffer. PostProcess relies on this when it clears its silhouette target.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void GlRenderer::Execute(const RenderPass& pass, const RenderPass* outline) {
    const CameraView& camera = *pass.camera;
    const bool post = camera.post.Any();
    const glm::ivec4 vp = pass.viewport;
    // An empty viewport has nothing to draw, and Scratch would throw on a size of 0.
    if (vp.z <= 0 || vp.w <= 0)
        return;

    GlRenderTarget* scene = nullptr;
    glm::ivec2 offset(0);
    if (post) {
        scene = &Scratch(0, {vp.z, vp.w}, true);
        offset = {vp.x, vp.y};
        BindTarget(scene);
        glViewport(0, 0, vp.z, vp.w);
        if (camera.clear != ClearMode::Color) {
            // The effects apply to the whole picture, so what the target holds comes along.
            glBindFramebuffer(GL_READ_FRAMEBUFFER,
                              camera.target ? static_cast<GlRenderTarget&>(*camera.target).framebuffer : 0);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene->framebuffer);
            glDisable(GL_SCISSOR_TEST);
            // The camera's rectangle moves to the corner of the scratch target, colour alone. The
            // scissor test is off because it would cut the copy as well.
            glBlitFramebuffer(vp.x, vp.y, vp.x + vp.z, vp.y + vp.w, 0, 0, vp.z, vp.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            BindTarget(scene);
        }
    } else {
        BindTarget(camera.target.get());
        glViewport(vp.x, vp.y, vp.z, vp.w);
    }

    // `glClear` ignores the viewport but obeys the scissor, so this keeps a camera with a partial
    // viewport from clearing the rest of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x - offset.x, vp.y - offset.y, vp.z, vp.w);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearDepthf(1.0f);
    glClearStencil(0);
    if (camera.clear == ClearMode::Color) {
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (camera.clear == ClearMode::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Runs after the clears, with the scissor test still on as DrawBatches expects.
    DrawBatches(pass, offset, false);

    if (post)
        PostProcess(pass, *scene, outline);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

} // namespace zorvan
