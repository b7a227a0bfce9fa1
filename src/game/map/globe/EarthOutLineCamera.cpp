#include "game/map/globe/EarthOutLineCamera.h"

#include "engine/render/PostEffects.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace zorvan {

void EarthOutLineCamera::Reflect(TypeBuilder<EarthOutLineCamera>& type) {
    type.Field("outLineCamera", &EarthOutLineCamera::outLineCamera)
        .Field("mainCamera", &EarthOutLineCamera::mainCamera)
        .Field("outlineWidth", &EarthOutLineCamera::outlineWidth)
        .Field("iterations", &EarthOutLineCamera::iterations)
        .Field("outlineColor", &EarthOutLineCamera::outlineColor)
        .Field("outlineLayer", &EarthOutLineCamera::outlineLayer);
}

void EarthOutLineCamera::Start() {
    Camera* outline = outLineCamera.Get();
    Camera* main = mainCamera.Get();
    if (!outline || !main) {
        return;
    }
    // The outline camera follows the main one and sees only the outline layer; the trace itself runs as the main
    // camera's last pass, so the outline camera never draws a picture of its own.
    outline->orthographic = main->orthographic;
    outline->fieldOfView = main->fieldOfView;
    outline->orthographicSize = main->orthographicSize;
    outline->nearClip = main->nearClip;
    outline->farClip = main->farClip;
    outline->backgroundColor = Color{0, 0, 0, 1};
    outline->cullingMask = 1u << std::clamp(outlineLayer, 0, 31);
    outline->SetEnabled(false);
    Outline pass;
    pass.layerMask = outline->cullingMask;
    pass.color = outlineColor;
    pass.width = outlineWidth;
    pass.iterations = std::max(1, static_cast<int>(iterations));
    main->post.outline = pass;
}

} // namespace zorvan
