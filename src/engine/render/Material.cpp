#include "engine/render/Material.h"

#include <utility>

namespace zorvan {

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : shader(std::move(shader)), name(std::move(name)) {}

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
    return p && p->kind != ParamKind::Texture ? p->value.x : fallback;
}

glm::vec4 Material::GetVector(std::string_view param, glm::vec4 fallback) const {
    const Param* p = Find(param);
    return p && p->kind != ParamKind::Texture ? p->value : fallback;
}

} // namespace zorvan
