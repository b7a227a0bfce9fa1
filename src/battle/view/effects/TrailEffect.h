#pragma once

#include "engine/render/SpriteAsset.h"
#include "engine/render/Trail.h"
#include "engine/render/components/WorldGraphic.h"

#include <memory>

namespace zorvan {

class Object;

/// The ribbon that a moving effect leaves behind: a shell's streak, a torpedo's wake.
class TrailEffect : public WorldGraphic {
public:
    float time = 0.4f;
    float minVertexDistance = 0.05f;
    float startWidth = 0.1f;
    float endWidth = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    bool additive = false;
    std::shared_ptr<const SpriteAsset> sprite;

    void Clear() { trail.Clear(); }
    size_t PointCount() const { return trail.PointCount(); }
    /// Clears every trail on the object and below it, so that a reused effect starts without a streak.
    static void ClearAll(Object& object);

    void Draw(DrawList& list) override;

    static void Reflect(TypeBuilder<TrailEffect>& type);

protected:
    void OnEnable() override { trail.Clear(); }
    void LateUpdate() override;

private:
    Trail trail;
};

} // namespace zorvan
