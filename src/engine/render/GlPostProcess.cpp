/*
 * Applies a camera's outline, bloom and colour grading to a scene already drawn into a scratch
 * target, and writes the result to the camera's own target. PostProcess first draws the outlined
 * items as a flat silhouette, then extracts and blurs the bright parts at half size, and a
 * composite pass joins the three textures. Scratch slot 0 holds the scene, 1 the silhouette, and 2
 * and 3 the two sides of the blur. Programs and scratch targets are made on first use and kept by
 * the renderer.
 */
#include "core/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GlResources.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace zorvan {
namespace {

// Writes solid white wherever an item is visible, whatever its colours, so the alpha channel
// becomes the silhouette. The floor of 0.01 drops near-transparent pixels of items that have no
// alpha clip of their own.
constexpr const char* kOccupancyFragment = R"(void main() {
    float a = texture(u_texture, v_uv).a * v_color.a;
    if (a < max(u_alphaClip, 0.01))
        discard;
    o_color = vec4(1.0);
}
)";

// Keeps what is brighter than the threshold, with a soft knee so the glow does not start with an edge.
constexpr const char* kBrightFragment = R"(uniform float u_threshold;
uniform float u_knee;
void main() {
    vec3 c = texture(u_texture, v_uv).rgb;
    float brightness = max(c.r, max(c.g, c.b));
    float knee = u_threshold * u_knee + 1e-5;
    float soft = clamp(brightness - u_threshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee);
    float share = max(soft, brightness - u_threshold) / max(brightness, 1e-5);
    o_color = vec4(c * share, 1.0);
}
)";

// One direction of a nine-tap Gaussian.
constexpr const char* kBlurFragment = R"(uniform vec2 u_step;
void main() {
    const float w0 = 0.227027, w1 = 0.1945946, w2 = 0.1216216, w3 = 0.054054, w4 = 0.016216;
    vec3 c = texture(u_texture, v_uv).rgb * w0;
    c += (texture(u_texture, v_uv + u_step).rgb + texture(u_texture, v_uv - u_step).rgb) * w1;
    c += (texture(u_texture, v_uv + 2.0 * u_step).rgb + texture(u_texture, v_uv - 2.0 * u_step).rgb) * w2;
    c += (texture(u_texture, v_uv + 3.0 * u_step).rgb + texture(u_texture, v_uv - 3.0 * u_step).rgb) * w3;
    c += (texture(u_texture, v_uv + 4.0 * u_step).rgb + texture(u_texture, v_uv - 4.0 * u_step).rgb) * w4;
    o_color = vec4(c, 1.0);
}
)";

// Outline, then bloom, then grading, into the camera's target.
constexpr const char* kCompositeFragment = R"(uniform sampler2D u_bloom;
uniform float u_bloomIntensity;
uniform sampler2D u_outline;
uniform float u_useOutline;
uniform vec4 u_outlineColor;
uniform float u_outlineWidth;
uniform float u_outlineIterations;
uniform vec2 u_texel;
uniform float u_useGrading;
uniform float u_exposure;
uniform float u_contrast;
uniform float u_saturation;
uniform vec4 u_filter;
void main() {
    vec4 scene = texture(u_texture, v_uv);
    if (u_useOutline > 0.5 && texture(u_outline, v_uv).a < 0.5) {
        float hit = 0.0;
        for (int i = 1; i <= 16; ++i) {
            if (float(i) > u_outlineIterations)
                break;
            float radius = u_outlineWidth * float(i) / u_outlineIterations;
            for (int k = 0; k < 8; ++k) {
                float angle = float(k) * 0.7853982;
                vec2 offset = vec2(cos(angle), sin(angle)) * radius * u_texel;
                hit = max(hit, texture(u_outline, v_uv + offset).a);
            }
        }
        float a = hit * u_outlineColor.a;
        scene.rgb = mix(scene.rgb, u_outlineColor.rgb, a);
        scene.a = max(scene.a, a);
    }
    vec3 c = scene.rgb + texture(u_bloom, v_uv).rgb * u_bloomIntensity;
    if (u_useGrading > 0.5) {
        c *= exp2(u_exposure);
        c = (c - 0.5) * (1.0 + u_contrast) + 0.5;
        float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
        c = mix(vec3(luma), c, 1.0 + u_saturation);
        c *= u_filter.rgb;
    }
    o_color = vec4(clamp(c, 0.0, 1.0), scene.a);
}
)";

} // namespace

// Compiles a program the first time it is asked for and returns the stored one afterwards. A
// built-in that fails to compile throws, since callers use the reference without a check.
GlProgram& GlRenderer::Builtin(Program which) {
    auto& slot = programs[size_t(which)];
    if (!slot) {
        const char* fragment = StandardFragmentBody();
        const char* name = "sprite";
        switch (which) {
        case Program::Sprite:
            break;
        case Program::ClippedSprite:
            fragment = ClippingFragmentBody(), name = "clipped sprite";
            break;
        case Program::Occupancy:
            fragment = kOccupancyFragment, name = "occupancy";
            break;
        case Program::Bright:
            fragment = kBrightFragment, name = "bloom bright pass";
            break;
        case Program::Blur:
            fragment = kBlurFragment, name = "blur";
            break;
        case Program::Composite:
            fragment = kCompositeFragment, name = "composite";
            break;
        case Program::Count:
            break;
        }
        slot = BuildGlProgram(alive, name, ShaderSource{{}, fragment});
        if (!slot)
            throw std::runtime_error(std::string("built-in shader does not compile: ") + name);
    }
    return *slot;
}

// Keeps one target per slot and remakes it when the size differs, which ends the life of the
// earlier reference. The match is on size alone, so a slot has to be used with one `depthStencil`
// value: slots 0 and 1 with it, 2 and 3 without. Making a target leaves framebuffer 0 bound, so
// callers bind their target after this call.
GlRenderTarget& GlRenderer::Scratch(int slot, glm::ivec2 size, bool depthStencil) {
    auto& target = scratch[slot];
    if (!target || target->width != size.x || target->height != size.y) {
        target = std::static_pointer_cast<GlRenderTarget>(
            CreateRenderTarget(size.x, size.y, "scratch " + std::to_string(slot), {depthStencil, true}));
        if (!target)
            throw std::runtime_error("cannot make a scratch render target");
    }
    return *target;
}

// Draws the quad with whatever program, textures, target and viewport are set. An attribute
// pointer remembers the array buffer bound when it was set, so binding `quadVbo` is not enough:
// the three pointers are set again for the quad, then set back for DrawBatches, which does not set
// them itself.
void GlRenderer::DrawFullscreen() {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Back to the stream buffer for the next pass.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

void GlRenderer::PostProcess(const RenderPass& pass, GlRenderTarget& scene, const RenderPass* outline) {
    const CameraView& camera = *pass.camera;
    const glm::ivec4 vp = pass.viewport;
    const glm::ivec2 size(vp.z, vp.w);
    const glm::mat4 identity(1.0f);
    // One transparent black pixel stands in for a missing outline or bloom texture: it adds no
    // light and has no silhouette, so the composite shader can sample it as usual.
    if (!black)
        black = CreateTexture(Bitmap(1, 1, Color{0, 0, 0, 0}), "black");
    // The passes below overwrite their whole viewport, so no test may reject a pixel and no
    // blending may mix in what the target held.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);

    // The quad is already in clip space, from -1 to 1, hence the identity matrix. `glUseProgram`
    // comes first because `glUniform` calls act on the program in use.
    auto use = [&](GlProgram& program) {
        glUseProgram(program.id);
        glUniformMatrix4fv(program.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(identity));
        glUniform1i(program.Uniform("u_texture"), 0);
        glUniform1f(program.Uniform("u_alphaClip"), 0.0f);
    };
    auto bindTexture = [](int unit, GLuint id) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, id);
        glActiveTexture(GL_TEXTURE0);
    };

    GLuint outlineTexture = static_cast<const GlTexture&>(*black).id;
    if (outline && camera.post.outline) {
        GlRenderTarget& occupied = Scratch(1, size, true);
        BindTarget(&occupied);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // DrawBatches sets scissor rectangles but leaves switching the test on to its caller. It
        // can also leave blending on, so both are turned off again before the next fullscreen
        // pass.
        glEnable(GL_SCISSOR_TEST);
        DrawBatches(*outline, {vp.x, vp.y}, true);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        outlineTexture = occupied.TextureId();
    }

    GLuint bloomTexture = static_cast<const GlTexture&>(*black).id;
    if (camera.post.bloom) {
        const Bloom& bloom = *camera.post.bloom;
        // The lower bound keeps a viewport one pixel wide or high from giving a target of size 0.
        glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
        GlRenderTarget& a = Scratch(2, half, false);
        GlRenderTarget& b = Scratch(3, half, false);
        glViewport(0, 0, half.x, half.y);
        GlProgram& bright = Builtin(Program::Bright);
        use(bright);
        // With threshold 1 and knee 0.5, a brightness of 0.5 keeps nothing, 1 keeps an eighth of
        // its colour and 2 keeps half. Above the knee the kept share is what exceeds the
        // threshold, divided by the brightness.
        glUniform1f(bright.Uniform("u_threshold"), bloom.threshold);
        glUniform1f(bright.Uniform("u_knee"), bloom.softKnee);
        BindTarget(&a);
        bindTexture(0, scene.TextureId());
        DrawFullscreen();
        GlProgram& blur = Builtin(Program::Blur);
        use(blur);
        // A texture cannot be read while it is drawn into, so the horizontal pass goes from `a` to
        // `b` and the vertical one back, and the result ends in `a`. Spread grows per round: in
        // the third the taps lie 3, 6, 9 and 12 texels out.
        for (int i = 0; i < std::max(bloom.iterations, 1); ++i) {
            float spread = 1.0f + float(i);
            BindTarget(&b);
            glUniform2f(blur.Uniform("u_step"), spread / float(half.x), 0.0f);
            bindTexture(0, a.TextureId());
            DrawFullscreen();
            BindTarget(&a);
            glUniform2f(blur.Uniform("u_step"), 0.0f, spread / float(half.y));
            bindTexture(0, b.TextureId());
            DrawFullscreen();
        }
        bloomTexture = a.TextureId();
    }

    GlProgram& composite = Builtin(Program::Composite);
    use(composite);
    glUniform1i(composite.Uniform("u_bloom"), 1);
    glUniform1i(composite.Uniform("u_outline"), 2);
    glUniform1f(composite.Uniform("u_bloomIntensity"), camera.post.bloom ? camera.post.bloom->intensity : 0.0f);
    // One texel is one pixel of the viewport, which makes the outline width a number of pixels.
    glUniform2f(composite.Uniform("u_texel"), 1.0f / float(size.x), 1.0f / float(size.y));
    if (const auto& o = camera.post.outline) {
        glUniform1f(composite.Uniform("u_useOutline"), 1.0f);
        glUniform4f(composite.Uniform("u_outlineColor"), o->color.r, o->color.g, o->color.b, o->color.a);
        glUniform1f(composite.Uniform("u_outlineWidth"), o->width);
        // The shader's loop stops at 16 rings and divides by this count, so it has to stay within
        // 1 to 16. Width 4 with 2 iterations samples rings at 2 and 4 pixels.
        glUniform1f(composite.Uniform("u_outlineIterations"), float(std::clamp(o->iterations, 1, 16)));
    } else {
        glUniform1f(composite.Uniform("u_useOutline"), 0.0f);
    }
    if (const auto& g = camera.post.colorGrading) {
        glUniform1f(composite.Uniform("u_useGrading"), 1.0f);
        // Exposure counts in powers of two and contrast pivots around 0.5: a channel of 0.4 with
        // exposure 1 becomes 0.8, then 0.95 with contrast 0.5. A saturation of -1 leaves grey.
        glUniform1f(composite.Uniform("u_exposure"), g->exposure);
        glUniform1f(composite.Uniform("u_contrast"), g->contrast);
        glUniform1f(composite.Uniform("u_saturation"), g->saturation);
        glUniform4f(composite.Uniform("u_filter"), g->filter.r, g->filter.g, g->filter.b, g->filter.a);
    } else {
        glUniform1f(composite.Uniform("u_useGrading"), 0.0f);
    }
    bindTexture(0, scene.TextureId());
    bindTexture(1, bloomTexture);
    bindTexture(2, outlineTexture);
    BindTarget(camera.target.get());
    // Scratch targets start at 0, 0; here the viewport returns to the camera's place in its
    // target, which confines the quad to it.
    glViewport(vp.x, vp.y, vp.z, vp.w);
    DrawFullscreen();
    // Emptying these units keeps scratch textures from staying bound there while a later pass
    // draws into them.
    bindTexture(1, 0);
    bindTexture(2, 0);
}

} // namespace zorvan
