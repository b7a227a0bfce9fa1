#pragma once

#include "engine/render/DrawList.h"

#include <deque>

namespace zorvan {

/// A ribbon left behind by a moving point (wakes, shell paths): each frame the owner passes the head's position and
/// the frame time; points older than `time` fade out at the tail.
class Trail {
public:
    struct Settings {
        /// Seconds a point lives.
        float time = 0.5f;
        /// The head moves this far before it leaves a new point.
        float minVertexDistance = 0.1f;
        /// At the head, and at the end of a point's life.
        float startWidth = 1.0f;
        float endWidth = 0.0f;
        Color startColor{1, 1, 1, 1};
        Color endColor{1, 1, 1, 0};
        /// While off, the head leaves no points; the old ones still age.
        bool emitting = true;
        LineStyle line;
    };

    Settings settings;

    void Update(glm::vec3 head, float deltaTime);
    /// Drops every point, so that a pooled trail starts fresh where it is spawned.
    void Clear();
    void Draw(DrawList& list, const ItemStyle& style = {}) const;

    size_t PointCount() const { return points.size(); }

private:
    struct Point {
        glm::vec3 position;
        float age;
    };
    std::deque<Point> points;
    glm::vec3 headPosition{0.0f};
    bool hasHead = false;
};

} // namespace zorvan
