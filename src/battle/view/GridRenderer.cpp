/*
 * Places flat overlays on the battle grid by moving and scaling their own objects. GridRenderer
 * works in world space from a collider's hit box, cut to given bounds, while GridBoundRenderer
 * hangs itself under a tile and works in that tile's local space. Both measure in tiles, so a
 * scale of 3 means three tiles.
 */
#include "battle/view/GridRenderer.h"

#include "battle/units/GridManager.h"
#include "battle/units/GridMethods.h"
#include "battle/view/BattleGridView.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

void GridRenderer::Reflect(TypeBuilder<GridRenderer>& type) {
    type.Field("Sprite", &GridRenderer::Sprite);
}

void GridRenderer::Awake() {
    if (!Sprite) {
        if (auto* found = GetObject().GetComponentInChildren<SpriteRenderer>(true)) {
            Sprite = Ref<SpriteRenderer>(found);
        }
    }
}

void GridRenderer::Set(const IGridCollider* collider) {
    // The map's bounds are widened by half a tile so that edge tiles show whole: tiles 0 to 9
    // allow the range -0.5 to 9.5.
    FixedVector half(FixedPoint::Half, FixedPoint(), FixedPoint::Half);
    Set(collider, GridBound::Map.Min() - half, GridBound::Map.Max() + half);
}

void GridRenderer::Set(const IGridCollider* collider, FixedVector minBound, FixedVector maxBound) {
    Transform& transform = GetObject().transform;
    if (!collider) {
        // Hidden by scale, so the object stays active and the next Set with a box brings it back.
        transform.SetLocalScale(glm::vec3(0));
        return;
    }
    FixedVector lo = HitBoxMin(*collider);
    FixedVector hi = HitBoxMax(*collider);
    auto clamp = [&](FixedVector v) {
        return FixedVector(std::clamp(v.x, minBound.x, maxBound.x), std::clamp(v.y, minBound.y, maxBound.y),
                           std::clamp(v.z, minBound.z, maxBound.z));
    };
    // Both corners are clamped before the centre is taken, so a cut box is also re-centred: x from
    // -2 to 1 with a lower bound of -0.5 becomes centre 0.25, width 1.5. A box wholly outside
    // collapses to width 0.
    lo = clamp(lo);
    hi = clamp(hi);
    float cx = (lo.x + hi.x).ToFloat() * 0.5f;
    float cz = (lo.z + hi.z).ToFloat() * 0.5f;
    float sx = std::abs((hi.x - lo.x).ToFloat());
    float sz = std::abs((hi.z - lo.z).ToFloat());
    transform.SetPosition({cx, 0, cz});
    transform.SetLocalScale({sx, 1, sz});
}

float GridRenderer::Alpha() const {
    return Sprite ? Sprite->color.a : 0;
}

void GridRenderer::SetAlpha(float value) {
    if (SpriteRenderer* sprite = Sprite.Get()) {
        sprite->color.a = value;
    }
}

void GridBoundRenderer::Set(const GridBound& bound) {
    BattleGridView* view = BattleGridView::Instance();
    Object* tile = view ? view->TileObject(bound.MinX(), bound.MinZ()) : nullptr;
    if (!tile) {
        return;
    }
    // The tile at the bound's minimum corner becomes the parent, so the frame takes on that tile's
    // plane and movement.
    GetObject().SetParent(tile, false);
    GetObject().transform.SetLocalPosition({-0.5f, -0.5f, 0});
    GetObject().transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Both ends of the bound are included, hence the +1: MinX 2 to MaxX 4 spans 3 tiles.
    GetObject().transform.SetLocalScale(
        {static_cast<float>(bound.MaxX() - bound.MinX() + 1), static_cast<float>(bound.MaxZ() - bound.MinZ() + 1), 1});
}

} // namespace zorvan
