#pragma once

#include "engine/animation/TweenNode.h"

#include <glm/glm.hpp>

#include <cmath>
#include <functional>
#include <optional>

namespace zorvan {

/// A tween of one value of type T (float, glm vectors) from its start to `end`. The start is read from `get` when
/// the tween starts, unless it was given.
template <typename T>
class ValueNode final : public TweenNode {
public:
    std::function<T()> get;
    std::function<void(const T&)> set;
    std::optional<T> start;
    T end{};

protected:
    void Begin() override {
        if (!start) {
            start = get ? get() : T{};
        }
    }
    double Distance() const override {
        if constexpr (std::is_arithmetic_v<T>) {
            return std::abs(static_cast<double>(end - *start));
        } else {
            return glm::length(end - *start);
        }
    }
    void Render(double local) override {
        float p = Progress(local, DefaultEase);
        if (set) {
            set(*start + (end - *start) * p);
        }
    }
};

} // namespace zorvan
