#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// The two stages of a shader as written in a shader file. A file holds an optional "@vertex" section and a
/// "@fragment" section, each a marker line followed by GLSL ES 3.00 without the version line. The renderer puts a
/// header in front of each: a fragment stage gets `v_uv`, `v_color`, `u_texture`, `u_alphaClip` and the output
/// `o_color`; a vertex stage gets the inputs `a_position`, `a_uv`, `a_color`, the matrix `u_viewProjection` and the
/// outputs `v_uv`, `v_color`. Without a vertex section the standard one is used. A material's parameters are
/// uniforms of the same name ("_Phase" is `uniform float _Phase;`).
struct ShaderSource {
    std::string vertex;
    std::string fragment;

    /// Splits a shader file. Gives nothing when there is no fragment section or a section marker is unknown.
    static std::optional<ShaderSource> Parse(std::string_view text);
};

/// A compiled shader, made by a renderer.
class Shader {
public:
    virtual ~Shader() = default;
    std::string name;
};

} // namespace zorvan
