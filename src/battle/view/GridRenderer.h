#pragma once

#include "battle/units/GridBound.h"
#include "battle/units/GridCollider.h"
#include "battle/view/SpawnerHelper.h"
#include "engine/render/components/SpriteRenderer.h"

namespace zorvan {

/// A rectangle on the water over a box of the grid: the drag target's tile or a weapon's reach, cut at the edge of
/// the map. Its sprite covers one tile at scale 1.
class GridRenderer : public SpawnBehaviour {
public:
    static constexpr glm::vec3 Half{0.5f, 0, 0.5f};

    Ref<SpriteRenderer> Sprite;

    /// The box within the whole map and half a tile around it; an absent box hides the overlay.
    void Set(const IGridCollider* collider);
    void Set(const IGridCollider* collider, FixedVector minBound, FixedVector maxBound);
    float Alpha() const;
    void SetAlpha(float value);

    static void Reflect(TypeBuilder<GridRenderer>& type);

protected:
    void Awake() override;
};

/// A frame over a rectangle of tiles, drawn in the tiles' own plane.
class GridBoundRenderer : public Component {
public:
    void Set(const GridBound& bound);

    static void Reflect(TypeBuilder<GridBoundRenderer>& type) {}
};

} // namespace zorvan
