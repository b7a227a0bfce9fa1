#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class LineRenderer;

/// The line from a dragged ship to the finger, on the water. It fades out after the drag.
class DragLine : public Component {
public:
    void SetStart(Object& start);
    void SetStart(glm::vec3 point);
    void SetEnd(Object& end);
    void SetEnd(glm::vec3 point);
    void Show();
    void Hide(float delay, float duration);

    static void Reflect(TypeBuilder<DragLine>& type) {}

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<LineRenderer> line;
    Color originStart, originEnd;
    Ref<Object> start;
    Ref<Object> end;
    Tween tween;
};

} // namespace zorvan
