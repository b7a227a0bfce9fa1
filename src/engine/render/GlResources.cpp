/*
 * Turns shader text into linked GL programs, and updates or frees the textures, framebuffers and
 * programs the renderer hands out. `BuildGlProgram` puts a fixed header before each stage body,
 * compiles both stages, links them and wraps the id in a `GlProgram`, which remembers uniform
 * locations as they are asked for. The destructors test the shared `alive` flag first, because an
 * object may outlive the context its id belongs to.
 */
#include "engine/render/GlResources.h"

#include "core/Log.h"

#include <string>
#include <vector>

namespace zorvan {
namespace {

constexpr const char* kVertexHeader = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
)";

constexpr const char* kFragmentHeader = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaClip;
out vec4 o_color;
)";

// GL counts the terminating zero in the length and reports 0 when there is no log, hence the
// minimum of one byte and the trimming at the end.
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(size_t(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
        log.pop_back();
    return log;
}

GLuint Compile(GLenum stage, const std::string& text, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("[Render] Shader {} ({} stage) does not compile: {}", name,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
        // The log belongs to the shader object, so it is read before this call.
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlTexture::~GlTexture() {
    if (*alive && id)
        glDeleteTextures(1, &id);
}

void GlTexture::Update(int x, int y, int w, int h, const uint8_t* rgba) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width || y + h > height) {
        Log::Error("[Render] Update of {} at {},{} size {}x{} lies outside its {}x{}", name, x, y, w, h, width, height);
        return;
    }
    // Tested after the bounds, so a bad rectangle is logged even once the renderer is gone.
    if (!*alive || w == 0 || h == 0)
        return;
    // This replaces whatever was bound to the active texture unit.
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// The colour texture is not deleted here: it is a shared object that frees its own id when its
// last holder lets go.
GlRenderTarget::~GlRenderTarget() {
    if (!*alive)
        return;
    if (framebuffer)
        glDeleteFramebuffers(1, &framebuffer);
    if (depthStencil)
        glDeleteRenderbuffers(1, &depthStencil);
}

GlProgram::~GlProgram() {
    if (*alive && id)
        glDeleteProgram(id);
}

GLint GlProgram::Uniform(std::string_view uniform) {
    auto found = locations.find(std::string(uniform));
    if (found != locations.end())
        return found->second;
    GLint location = glGetUniformLocation(id, std::string(uniform).c_str());
    // A location of -1 is stored too, so a missing uniform costs one GL query, not one per use.
    locations.emplace(std::string(uniform), location);
    return location;
}

std::shared_ptr<GlProgram> BuildGlProgram(const std::shared_ptr<bool>& alive, const std::string& name,
                                          const ShaderSource& source) {
    std::string vertexText =
        std::string(kVertexHeader) + (source.vertex.empty() ? StandardVertexBody() : source.vertex);
    std::string fragmentText = std::string(kFragmentHeader) + source.fragment;
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexText, name);
    // A failed vertex stage skips the fragment stage, so only the first error is logged.
    GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentText, name) : 0;
    if (!vertex || !fragment) {
        if (vertex)
            glDeleteShader(vertex);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("[Render] Shader {} does not link: {}", name, InfoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    auto result = std::make_shared<GlProgram>(alive, program);
    result->name = name;
    return result;
}

const char* StandardVertexBody() {
    return R"(void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";
}

const char* StandardFragmentBody() {
    // No discard: a shader that may drop fragments is much slower on software rasterizers and loses early depth
    // tests on graphics cards, so the dropping variant is kept for the items that clip.
    return R"(void main() {
    o_color = texture(u_texture, v_uv) * v_color;
}
)";
}

// The test uses the alpha after tinting: texture alpha 0.8 times vertex alpha 0.5 gives 0.4, which
// a clip of 0.5 drops. An alpha equal to the clip value is kept.
const char* ClippingFragmentBody() {
    return R"(void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    if (c.a < u_alphaClip)
        discard;
    o_color = c;
}
)";
}

} // namespace zorvan
