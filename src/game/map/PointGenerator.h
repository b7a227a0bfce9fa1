#pragma once

#include "data/master/Point.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class PointHandler;

/// Where the artist put one stage of a lane map: it builds the stage's marker by the point's kind, with its
/// crosshair, in place of its own authoring picture.
class PointGenerator : public Component {
public:
    /// Blue, yellow, red, and red with a sortie condition.
    std::vector<std::shared_ptr<const SpriteAsset>> _iconSprites;
    /// Blue, yellow, red.
    std::vector<std::shared_ptr<const SpriteAsset>> _circleSprites;
    ItemTemplate _normalPoint;
    ItemTemplate _startPoint;
    ItemTemplate _bossPoint;
    ItemTemplate _crosshairTemplate;
    int32_t pointId = 0;
    Point::ePointType pointType = Point::ePointType::None;

    /// The id on the shown map: on a hard map the hard point's.
    int32_t id() const;
    /// Builds the marker; null for a kind without a marker.
    PointHandler* CreatePoint(bool hasCondition);

    /// The icon and ring indexes of a normal marker; -1 for a marker that keeps its own look.
    static std::pair<int, int> SpriteIndexes(Point::ePointType type, bool hasCondition);

    static void Reflect(TypeBuilder<PointGenerator>& type);
};

} // namespace zorvan
