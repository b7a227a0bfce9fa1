#pragma once

#include "engine/render/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

enum class BlendMode : uint8_t {
    /// Straight alpha over what is there.
    Alpha,
    /// Adds colour times alpha: glows, flashes, particles.
    Additive,
    /// Colour already multiplied by alpha (render textures drawn back).
    Premultiplied,
    /// Replaces what is there.
    Opaque,
};

/// A shader with its parameters. Sprites that share a material share its values, so a tween of "_Phase" on one
/// material changes every picture drawn with it. Items with different materials never share a draw call.
class Material {
public:
    enum class ParamKind : uint8_t { Float, Vector, Texture };
    struct Param {
        std::string name;
        ParamKind kind = ParamKind::Float;
        glm::vec4 value{0.0f};
        std::shared_ptr<Texture> texture;
    };

    explicit Material(std::shared_ptr<Shader> shader = nullptr, std::string name = {});

    /// Null draws with the standard textured, tinted shader.
    std::shared_ptr<Shader> shader;
    std::string name;

    void SetFloat(std::string_view param, float value);
    void SetVector(std::string_view param, glm::vec4 value);
    void SetColor(std::string_view param, Color value) { SetVector(param, value.Vec4()); }
    /// An extra picture; the item's own texture stays `u_texture`.
    void SetTexture(std::string_view param, std::shared_ptr<Texture> texture);

    /// A texture's placement, kept as the vector "<texture>_Placement": scale in x and y, offset in z and w, (1, 1, 0,
    /// 0) until set. Shaders declare `uniform vec4 <texture>_Placement;` and apply it to their coordinates.
    void SetTextureOffset(std::string_view texture, glm::vec2 offset);
    void SetTextureScale(std::string_view texture, glm::vec2 scale);
    glm::vec2 GetTextureOffset(std::string_view texture) const;
    glm::vec2 GetTextureScale(std::string_view texture) const;

    /// The value last set, or `fallback` when the parameter was never set.
    float GetFloat(std::string_view param, float fallback = 0.0f) const;
    glm::vec4 GetVector(std::string_view param, glm::vec4 fallback = glm::vec4(0.0f)) const;

    /// In the order they were first set.
    const std::vector<Param>& Params() const { return params; }

private:
    Param& Slot(std::string_view param, ParamKind kind);
    const Param* Find(std::string_view param) const;
    std::vector<Param> params;
};

} // namespace zorvan
