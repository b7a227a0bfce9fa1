/*
 * Turns linear progress into eased progress and maps curves to and from their names. Both name
 * lookups scan one table, while the formulas sit in a separate switch, so a new curve needs an
 * entry in each.
 */
#include "engine/animation/common/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace zorvan {

namespace {

// The array size is fixed and must grow with the enum. A curve without a row is named "Unset" and
// cannot be found by name.
constexpr std::array<std::pair<Ease, std::string_view>, 13> names{{
    {Ease::Unset, "Unset"},
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::OutBack, "OutBack"},
}};

constexpr float halfPi = std::numbers::pi_v<float> / 2;

} // namespace

float EaseValue(Ease ease, float t) {
    // Clamping first makes both ends exact and keeps the square roots of the circular curves from
    // going negative.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
    case Ease::Unset:
        // Recurses just once, provided DefaultEase is not itself Unset.
        return EaseValue(DefaultEase, t);
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * halfPi);
    case Ease::OutSine:
        return std::sin(t * halfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::InOutQuint: {
        // The halves meet at t = 0.5: 16 * 0.5^5 = 0.5, and with u = -1 the other gives 0.5 * (-1
        // + 2) = 0.5.
        if (t < 0.5f) {
            return 16 * t * t * t * t * t;
        }
        float u = 2 * t - 2;
        return 0.5f * (u * u * u * u * u + 2);
    }
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: {
        float u = t - 1;
        return std::sqrt(1 - u * u);
    }
    case Ease::OutBack: {
        // The usual overshoot of about 10 %.
        constexpr float s = 1.70158f;
        // At t = 0.5, u is -0.5 and the result is about 1.088, already past the target.
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : names) {
        if (value == ease) {
            return name;
        }
    }
    return "Unset";
}

// Matches exactly, including case; an unknown name gives nullopt.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [value, text] : names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace zorvan
