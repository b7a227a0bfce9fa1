#pragma once

#include "engine/scene/FieldCodec.h"

#include <optional>
#include <string_view>

namespace zorvan {

/// Easing curves by their usual names. `Unset` stands for the tween runner's default curve.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InOutQuint,
    InCirc,
    OutCirc,
    OutBack,
};

/// The curve that `Ease::Unset` means.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The eased progress for `t` in [0, 1]: 0 at 0 and 1 at 1. `OutBack` overshoots 1 on the way.
float EaseValue(Ease ease, float t);

std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

template <>
struct EnumText<Ease> {
    static std::optional<Ease> Parse(std::string_view text) { return EaseFromName(text); }
};

} // namespace zorvan
