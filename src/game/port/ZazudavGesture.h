#pragma once

#include "engine/input/DragGesture.h"
#include "engine/input/GestureListeners.h"
#include "engine/input/TapGesture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

namespace zorvan {

class ZazudavNavigator;

/// Sits on the secretary icon and turns touches into a tap (she talks) or a drag (the drag guide).
class ZazudavGesture : public Component {
public:
    Ref<TapGesture> tapGesture;
    /// Optional: without it the icon only takes taps.
    Ref<DragGesture> transformGesture;
    Ref<ZazudavNavigator> naviScript;
    glm::vec2 startPosition{0};

    void OnTap();
    void OnTransformStarted(glm::vec2 position);
    void OnTransformed(glm::vec2 position);
    void OnTransformCompleted();

    static void Reflect(TypeBuilder<ZazudavGesture>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A drag the gesture called off: the guide goes.
    void OnTransformCancelled();

    GestureListeners listeners;
};

} // namespace zorvan
