#pragma once

#include "engine/render/DrawList.h"

#include <vector>

namespace zorvan {

/// A smooth curve through its control points (Catmull-Rom), measured by length: a fraction f is the point f of the
/// way along the curve.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<glm::vec3> points);

    void SetPoints(std::vector<glm::vec3> points);
    const std::vector<glm::vec3>& Points() const { return controlPoints; }

    float Length() const { return samples.empty() ? 0.0f : samples.back().distance; }
    /// `fraction` is clamped to 0..1.
    glm::vec3 PointAt(float fraction) const;
    /// Of length 1; along the curve.
    glm::vec3 TangentAt(float fraction) const;

private:
    struct Sample {
        glm::vec3 position;
        float distance;
    };
    void Rebuild();
    std::vector<glm::vec3> controlPoints;
    std::vector<Sample> samples;
};

/// A band along a spline, drawn between two fractions of its length (`clipFrom` to `clipTo`), so that a line can
/// grow from either end. Texture u runs across the band, v along it: v is the fraction of the whole curve times
/// `textureScale.y` plus `textureOffset.y`, so the texture stays put while the clip moves and scrolls with the offset.
struct SplineBand {
    float width = 4.0f;
    Color color;
    std::shared_ptr<Texture> texture;
    float clipFrom = 0.0f;
    float clipTo = 1.0f;
    glm::vec2 textureScale{1.0f, 1.0f};
    glm::vec2 textureOffset{0.0f, 0.0f};
    /// The band lies in the plane with this normal.
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    /// Band segments per unit of length; at least one segment per control span.
    float segmentsPerUnit = 0.1f;
};

/// Adds the band as a mesh of kind `Spline`; nothing when the clip range is empty.
void AddSplineBand(DrawList& list, const Spline& spline, const SplineBand& band, const glm::mat4& transform,
                   const ItemStyle& style = {});

} // namespace zorvan
