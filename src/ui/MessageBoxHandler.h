#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

#include <glm/vec2.hpp>

#include <string>

namespace zorvan {

/// The short message of the base UI layer: a bar that widens open with its text, stays a moment and narrows shut
/// by itself, one second in all. A new message replaces the one on screen at once.
class MessageBoxHandler : public Component {
public:
    static constexpr float animationDuration = 0.2f;
    static constexpr float showTime = 0.6f;

    Ref<Label> _message;
    Ref<RectTransform> _rect;

    /// The open size of the bar.
    static glm::vec2 _originSize() { return {950, 100}; }

    void Show(const std::string& message);

    static void Reflect(TypeBuilder<MessageBoxHandler>& type);

protected:
    void OnDestroy() override;

private:
    Sequence _seq;
};

} // namespace zorvan
