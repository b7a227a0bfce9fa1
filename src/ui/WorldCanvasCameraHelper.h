#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Makes a world-space canvas draw through the base UI layer's camera, at once when the layer exists, else as soon
/// as the start-up reaches its last phase.
class WorldCanvasCameraHelper : public Component {
public:
    /// The own canvas when not set.
    Ref<Canvas> canvas;

    static void Reflect(TypeBuilder<WorldCanvasCameraHelper>& type);

protected:
    void Start() override;

private:
    void UseLayerCamera();
};

} // namespace zorvan
