#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldCodec.h"

#include <string>

namespace zorvan {

/// An emitter's shape in a template by its name: "Point", "Circle", "Cone" or "Box".
template <>
struct FieldCodec<EmitterShape> {
    static std::string Parse(std::string_view text, EmitterShape& out, BuildContext&) {
        std::string_view name = TrimText(text);
        if (name == "Point") {
            out = EmitterShape::Point;
        } else if (name == "Circle") {
            out = EmitterShape::Circle;
        } else if (name == "Cone") {
            out = EmitterShape::Cone;
        } else if (name == "Box") {
            out = EmitterShape::Box;
        } else {
            return "'" + std::string(text) + "' is no emitter shape (Point, Circle, Cone, Box)";
        }
        return {};
    }
};

} // namespace zorvan
