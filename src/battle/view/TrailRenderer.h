#pragma once

#include "engine/render/Trail.h"
#include "engine/render/components/WorldGraphic.h"

#include <string>

namespace zorvan {

/// A ribbon that its object leaves behind on the water or in the air: a ship's wake, a shell's streak.
class TrailRenderer : public WorldGraphic {
public:
    float time = 0.6f;
    float minVertexDistance = 0.05f;
    float startWidth = 0.3f;
    float endWidth = 0.05f;
    Color startColor{1, 1, 1, 0.8f};
    Color endColor{1, 1, 1, 0};
    /// Lies flat on the water (its normal is y) instead of facing the camera.
    bool flat = false;
    std::string texture;
    bool additive = false;
    bool emitting = true;

    void Clear() { trail.Clear(); }
    size_t PointCount() const { return trail.PointCount(); }

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<TrailRenderer>& type);

protected:
    void OnEnable() override { trail.Clear(); }
    void LateUpdate() override;

private:
    Trail trail;
};

/// A line through a few world points, with a colour at each end.
class LineRenderer : public WorldGraphic {
public:
    std::vector<glm::vec3> points{glm::vec3(0), glm::vec3(1, 0, 0)};
    float width = 0.1f;
    Color startColor;
    Color endColor;
    bool flat = true;
    std::string texture;
    bool additive = false;

    void SetPosition(size_t index, glm::vec3 position);

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<LineRenderer>& type);
};

} // namespace zorvan
