/*
 * Keeps shader parameters as a small list searched by name. The setters go through `Slot`, which
 * finds or appends an entry, and the getters through `Find`, which never adds one. Texture
 * placement has no storage of its own: it is an ordinary vector parameter under a derived name.
 */
#include "engine/render/Material.h"

#include <string>
#include <utility>

namespace zorvan {

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : shader(std::move(shader)), name(std::move(name)) {}

// Setting a known name again changes its kind in place and keeps its position. The returned
// reference lasts only until the next new parameter, since appending may move the list.
Material::Param& Material::Slot(std::string_view param, ParamKind kind) {
    for (Param& p : params)
        if (p.name == param) {
            p.kind = kind;
            return p;
        }
    params.push_back(Param{std::string(param), kind, glm::vec4(0.0f), nullptr});
    return params.back();
}

const Material::Param* Material::Find(std::string_view param) const {
    for (const Param& p : params)
        if (p.name == param)
            return &p;
    return nullptr;
}

void Material::SetFloat(std::string_view param, float value) {
    // Fills all four components, so `GetVector` on a float of 2 gives (2, 2, 2, 2).
    Slot(param, ParamKind::Float).value = glm::vec4(value);
}

void Material::SetVector(std::string_view param, glm::vec4 value) {
    Slot(param, ParamKind::Vector).value = value;
}

void Material::SetTexture(std::string_view param, std::shared_ptr<Texture> texture) {
    Slot(param, ParamKind::Texture).texture = std::move(texture);
}

float Material::GetFloat(std::string_view param, float fallback) const {
    const Param* p = Find(param);
    // A texture entry counts as not set here and yields the fallback.
    return p && p->kind != ParamKind::Texture ? p->value.x : fallback;
}

glm::vec4 Material::GetVector(std::string_view param, glm::vec4 fallback) const {
    const Param* p = Find(param);
    return p && p->kind != ParamKind::Texture ? p->value : fallback;
}

namespace {

std::string PlacementName(std::string_view texture) {
    return std::string(texture) + "_Placement";
}

constexpr glm::vec4 kNoPlacement(1.0f, 1.0f, 0.0f, 0.0f);

} // namespace

// Reads the whole vector first so that the scale survives. On a fresh "_Mask", an offset of (0.25,
// 0) stores (1, 1, 0.25, 0) in "_Mask_Placement".
void Material::SetTextureOffset(std::string_view texture, glm::vec2 offset) {
    glm::vec4 st = GetVector(PlacementName(texture), kNoPlacement);
    SetVector(PlacementName(texture), {st.x, st.y, offset.x, offset.y});
}

void Material::SetTextureScale(std::string_view texture, glm::vec2 scale) {
    glm::vec4 st = GetVector(PlacementName(texture), kNoPlacement);
    SetVector(PlacementName(texture), {scale.x, scale.y, st.z, st.w});
}

glm::vec2 Material::GetTextureOffset(std::string_view texture) const {
    glm::vec4 st = GetVector(PlacementName(texture), kNoPlacement);
    return {st.z, st.w};
}

glm::vec2 Material::GetTextureScale(std::string_view texture) const {
    glm::vec4 st = GetVector(PlacementName(texture), kNoPlacement);
    return {st.x, st.y};
}

} // namespace zorvan
