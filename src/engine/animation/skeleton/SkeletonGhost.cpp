/*
 * Each late update ages the stored snapshots of a skeleton's pictures, drops those that have
 * outlived their lifetime and, when one is due, takes a new one from the SkeletonPlayer on the
 * same object. Drawing reads the snapshots back with their tint and fade.
 */
#include "engine/animation/skeleton/SkeletonGhost.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace zorvan {

void SkeletonGhost::Reflect(TypeBuilder<SkeletonGhost>& type) {
    type.Field("interval", &SkeletonGhost::interval)
        .Field("lifetime", &SkeletonGhost::lifetime)
        .Field("tint", &SkeletonGhost::tint);
}

void SkeletonGhost::LateUpdate() {
    float delta = static_cast<float>(GetWorld().time.deltaTime);
    for (Copy& copy : copies) {
        copy.age += delta;
    }
    std::erase_if(copies, [&](const Copy& copy) { return copy.age >= lifetime; });
    sinceLast += delta;
    SkeletonPlayer* player = GetComponent<SkeletonPlayer>();
    // An empty trail gets its first copy at once, without waiting for the interval.
    if (player && player->Valid() && (copies.empty() || sinceLast >= interval)) {
        sinceLast = 0;
        copies.push_back({player->DrawItems(), 0});
    }
}

std::vector<SkeletonDrawItem> SkeletonGhost::DrawItems() const {
    std::vector<SkeletonDrawItem> items;
    for (const Copy& copy : copies) {
        // With a lifetime of 0.3, a copy aged 0.15 gets a fade of 0.5; the zero case avoids a
        // division by zero.
        float fade = lifetime > 0 ? std::clamp(1 - copy.age / lifetime, 0.0f, 1.0f) : 0;
        for (SkeletonDrawItem item : copy.items) {
            item.color *= tint;
            item.color.a *= fade;
            items.push_back(std::move(item));
        }
    }
    return items;
}

} // namespace zorvan
