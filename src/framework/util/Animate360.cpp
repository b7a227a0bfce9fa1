/*
 * Scrolls five texture slots of one material by setting each offset from the world's clock on
 * every update. `Start` must scale the speeds once before `Update` uses them.
 */
#include "framework/util/Animate360.h"

#include "core/Log.h"
#include "engine/render/components/WorldGraphic.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

void Animate360::Reflect(TypeBuilder<Animate360>& type) {
    type.Field("texture1Speed", &Animate360::texture1Speed)
        .Field("texture2Speed", &Animate360::texture2Speed)
        .Field("bumpMap1Speed", &Animate360::bumpMap1Speed)
        .Field("bumpMap2Speed", &Animate360::bumpMap2Speed)
        .Field("distortSpeed", &Animate360::distortSpeed);
}

void Animate360::Start() {
    // Divides the fields in place, so they hold offset per second from here on: a speed of 5
    // becomes 0.5, which gives an offset of 2 at t = 4.
    for (glm::vec2* speed : {&texture1Speed, &texture2Speed, &bumpMap1Speed, &bumpMap2Speed, &distortSpeed}) {
        *speed /= 10.0f;
    }
    if (!GetObject().GetComponent<WorldGraphic>()) {
        Log::Warning("[Animate360] {} has no world graphic whose textures could scroll", GetObject().Path());
    }
}

void Animate360::Update() {
    WorldGraphic* graphic = GetObject().GetComponent<WorldGraphic>();
    if (!graphic) {
        return;
    }
    // Offsets come from the absolute time and not from added steps, so uneven frames cause no
    // drift.
    const float t = static_cast<float>(GetWorld().time.time);
    Material& material = graphic->GetMaterial();
    material.SetTextureOffset("_Texture1", t * texture1Speed);
    material.SetTextureOffset("_Texture2", t * texture2Speed);
    material.SetTextureOffset("_BumpMap1", t * bumpMap1Speed);
    material.SetTextureOffset("_BumpMap2", t * bumpMap2Speed);
    material.SetTextureOffset("_DistortionMap", t * distortSpeed);
}

} // namespace zorvan
