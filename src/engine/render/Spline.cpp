/*
 * Turns control points into a table of curve samples with running distances, then answers every
 * position query from that table. `SetPoints` rebuilds the table, so lengths, points and tangents
 * agree with the current control points. `AddSplineBand` walks the curve by fraction of its
 * length, offsets each point to both sides and hands the strip to the draw list.
 */
#include "engine/render/Spline.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zorvan {
namespace {

// Three control points make two spans and so 2 * 32 + 1 = 65 samples.
constexpr int kSamplesPerSpan = 32;

glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

} // namespace

Spline::Spline(std::vector<glm::vec3> points) {
    SetPoints(std::move(points));
}

void Spline::SetPoints(std::vector<glm::vec3> points) {
    controlPoints = std::move(points);
    Rebuild();
}

void Spline::Rebuild() {
    samples.clear();
    const auto& p = controlPoints;
    if (p.empty())
        return;
    samples.push_back({p.front(), 0.0f});
    for (size_t span = 0; span + 1 < p.size(); ++span) {
        // The ends repeat their own point, so the curve starts and ends at them.
        glm::vec3 p0 = span > 0 ? p[span - 1] : p[span];
        glm::vec3 p3 = span + 2 < p.size() ? p[span + 2] : p[span + 1];
        for (int i = 1; i <= kSamplesPerSpan; ++i) {
            glm::vec3 q = CatmullRom(p0, p[span], p[span + 1], p3, float(i) / kSamplesPerSpan);
            // Distances add up straight chords, so they never decrease along the table; the binary
            // search in `PointAt` relies on that order.
            samples.push_back({q, samples.back().distance + glm::distance(samples.back().position, q)});
        }
    }
}

glm::vec3 Spline::PointAt(float fraction) const {
    if (samples.empty())
        return glm::vec3(0.0f);
    float target = std::clamp(fraction, 0.0f, 1.0f) * Length();
    auto next = std::lower_bound(samples.begin(), samples.end(), target,
                                 [](const Sample& s, float d) { return s.distance < d; });
    // A target of 0 lands here, because the first sample's distance is 0 and there is no earlier
    // sample to blend from.
    if (next == samples.begin())
        return samples.front().position;
    if (next == samples.end())
        return samples.back().position;
    auto prev = next - 1;
    float span = next->distance - prev->distance;
    // With samples at distances 10 and 20, a target of 15 gives t = 0.5, halfway along the chord.
    float t = span > 0.0f ? (target - prev->distance) / span : 0.0f;
    return prev->position + (next->position - prev->position) * t;
}

glm::vec3 Spline::TangentAt(float fraction) const {
    float length = Length();
    if (length <= 0.0f)
        return {1.0f, 0.0f, 0.0f};
    // Half a unit of length as a fraction, at most 0.001: a length of 1000 gives 0.0005, a length
    // of 100 is capped at 0.001. At the curve's ends the clamps below make the difference
    // one-sided.
    float step = std::min(0.5f / length, 0.001f);
    float f = std::clamp(fraction, 0.0f, 1.0f);
    glm::vec3 d = PointAt(std::min(f + step, 1.0f)) - PointAt(std::max(f - step, 0.0f));
    return glm::length(d) > 0.0f ? glm::normalize(d) : glm::vec3(1.0f, 0.0f, 0.0f);
}

void AddSplineBand(DrawList& list, const Spline& spline, const SplineBand& band, const glm::mat4& transform,
                   const ItemStyle& style) {
    float from = std::clamp(band.clipFrom, 0.0f, 1.0f);
    float to = std::clamp(band.clipTo, 0.0f, 1.0f);
    float length = spline.Length();
    if (to <= from || length <= 0.0f)
        return;
    int spans = std::max<int>(int(spline.Points().size()) - 1, 1);
    int segments = std::max(int(std::ceil(length * (to - from) * band.segmentsPerUnit)), 1);
    // Density by length alone would leave short, bent curves angular, so eight segments per
    // control span are the floor. Length 100 at 0.1 per unit asks for 10, but four control points
    // (three spans) raise that to 24 over the full range.
    segments = std::max(segments, int(std::ceil(spans * (to - from) * 8.0f)));
    segments = std::min(segments, 4096);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    const glm::u8vec4 color = band.color.Bytes();
    const float half = band.width * 0.5f;
    for (int i = 0; i <= segments; ++i) {
        float f = from + (to - from) * float(i) / float(segments);
        glm::vec3 p = spline.PointAt(f);
        glm::vec3 side = glm::cross(band.normal, spline.TangentAt(f));
        // A normal parallel to the tangent gives no cross product, so the side falls back to +y.
        // Normally a tangent of +x with a normal of +z also gives +y.
        side = glm::length(side) > 0.0f ? glm::normalize(side) : glm::vec3(0.0f, 1.0f, 0.0f);
        float v = f * band.textureScale.y + band.textureOffset.y;
        vertices.push_back({p + side * half, {band.textureOffset.x, v}, color});
        vertices.push_back({p - side * half, {band.textureScale.x + band.textureOffset.x, v}, color});
        if (i > 0) {
            // Each step adds two vertices, so `a` is the first of the previous pair: step 1 joins
            // vertices 0 to 3 as 0, 1, 2 and 2, 1, 3.
            uint32_t a = uint32_t(i - 1) * 2;
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
        }
    }
    list.AddMesh(vertices, indices, transform, band.texture, style, ItemKind::Spline);
}

} // namespace zorvan
