#pragma once

#include <optional>
#include <string_view>

namespace zorvan {

/// A component whose values animation clips may drive by name beyond its plain fields, such as the parameters of
/// a layered model ("param.breath") or its expression weights.
class AnimatedProperties {
public:
    virtual ~AnimatedProperties() = default;
    /// Sets the named value; false when the component has no value of that name.
    virtual bool SetAnimatedValue(std::string_view property, float value) = 0;
    virtual std::optional<float> AnimatedValue(std::string_view property) const = 0;
};

} // namespace zorvan
