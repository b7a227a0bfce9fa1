#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/gtc/quaternion.hpp>

namespace zorvan {

class Image;
class RectTransform;

/// The mark of the fleet's position: while the fleet stands, two balls circle it and two rings spread out and fade,
/// over and over.
class SelfPositionMarkHandler : public Component {
public:
    Ref<Object> _loopFrame;
    Ref<Image> _outFrame_1;
    Ref<Image> _outFrame_2;
    Ref<RectTransform> _ball_1;
    Ref<RectTransform> _ball_2;
    glm::quat a{1, 0, 0, 0};
    glm::quat b{1, 0, 0, 0};
    Sequence seq1;
    Sequence seq2;

    void GetInitialData();
    void PlayLoop();
    void StopLoop();

    static void Reflect(TypeBuilder<SelfPositionMarkHandler>& type);

protected:
    void Awake() override { GetInitialData(); }
    void OnDestroy() override;
};

} // namespace zorvan
