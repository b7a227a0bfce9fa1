#pragma once

#include <glm/vec2.hpp>

namespace zorvan {

/// What the secretary drag step of the guidance drives: the drag guide of the secretary icon.
class TutorialFlickTarget {
public:
    virtual ~TutorialFlickTarget() = default;
    virtual void OnTransformStart() = 0;
    virtual void OnTransformed(glm::vec2 offset) = 0;
    virtual void OnTransformEnd(bool fromFlickTutorial) = 0;
    /// Takes the guide away without acting on the drag.
    virtual void Hide() = 0;
    /// The direction chosen so far, as the guide numbers it.
    virtual int Selection() const = 0;
};

} // namespace zorvan
