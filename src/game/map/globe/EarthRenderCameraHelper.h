#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>

namespace zorvan {

class Camera;
class RenderTarget;

/// Lets a camera draw into a picture of its own, 960 by 540 with depth, once `Init` has run.
class EarthRenderCameraHelper : public Component {
public:
    static constexpr int Width = 960;
    static constexpr int Height = 540;

    Ref<Camera> targetCamera;
    std::shared_ptr<RenderTarget> outPut;

    void Init();

    static void Reflect(TypeBuilder<EarthRenderCameraHelper>& type);
};

} // namespace zorvan
