#pragma once

#include "engine/scene/Component.h"

namespace zorvan {

/// A bar filled from 0 to 1, as the experience and energy animations drive it. The interface layer's filled bar
/// widget is one; the animations know only this.
class FilledBar : public Component {
public:
    /// Shows `value`, a fill amount from 0 to 1.
    virtual void SetValue(float value) = 0;

    /// Where `value` lies from `min` to `max`, as a fill amount; a scale of no width is full once reached.
    static float Fraction(int value, int min, int max) {
        if (max == min) {
            return value >= max ? 1.0f : 0.0f;
        }
        return static_cast<float>(static_cast<double>(value - min) / static_cast<double>(max - min));
    }
};

} // namespace zorvan
