/*
 * Turns one authored spot of a lane map into a live marker. CreatePoint picks a template by the
 * point's kind, builds it under this object, gives it id and kind, dresses it with sprites and a
 * crosshair, and finally removes the authoring image. The id is read from the map that the work
 * data holds at that moment, so the current map has to be set before the markers are built. A
 * build that fails returns null before the authoring image is touched.
 */
#include "game/map/PointGenerator.h"

#include "core/Log.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapWorkData.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/map/CrosshairPlayer.h"
#include "game/map/LaneMapRules.h"
#include "game/map/PointAnimationPlayer.h"
#include "game/map/PointHandler.h"

namespace zorvan {

void PointGenerator::Reflect(TypeBuilder<PointGenerator>& type) {
    type.Field("_iconSprites", &PointGenerator::_iconSprites)
        .Field("_circleSprites", &PointGenerator::_circleSprites)
        .Field("_normalPoint", &PointGenerator::_normalPoint)
        .Field("_startPoint", &PointGenerator::_startPoint)
        .Field("_bossPoint", &PointGenerator::_bossPoint)
        .Field("_crosshairTemplate", &PointGenerator::_crosshairTemplate)
        .Field("pointId", &PointGenerator::pointId)
        .Field("pointType", &PointGenerator::pointType);
}

// Without work data or a current map the hard flag falls to false, so the point gets the id of a
// normal map.
int32_t PointGenerator::id() const {
    WorkDataManager* work = WorkDataManager::instance();
    const auto& current = work && work->mapWorkData ? work->mapWorkData->currentMapInfo : nullptr;
    return LaneMapRules::GeneratorId(pointId, current && current->IsHardMode());
}

// A red point with a condition gives {3, 2}: its own icon over the same ring as a plain red one,
// which gives {2, 2}.
std::pair<int, int> PointGenerator::SpriteIndexes(Point::ePointType type, bool hasCondition) {
    switch (type) {
    case Point::ePointType::Blue:
        return {0, 0};
    case Point::ePointType::Yellow:
        return {1, 1};
    case Point::ePointType::Red:
        return {hasCondition ? 3 : 2, 2};
    default:
        return {-1, -1};
    }
}

PointHandler* PointGenerator::CreatePoint(bool hasCondition) {
    const ItemTemplate* chosen = nullptr;
    switch (pointType) {
    case Point::ePointType::Blue:
    case Point::ePointType::Yellow:
    case Point::ePointType::Red:
        chosen = &_normalPoint;
        break;
    case Point::ePointType::Start:
        chosen = &_startPoint;
        break;
    case Point::ePointType::Boss:
        chosen = &_bossPoint;
        break;
    case Point::ePointType::None:
        break;
    }
    if (!chosen) {
        Log::Warning("[LaneMap] Point {} is of a kind without a marker", pointId);
        return nullptr;
    }
    Object* built = chosen->Instantiate(GetObject());
    PointHandler* handler = built ? built->GetComponent<PointHandler>() : nullptr;
    if (!handler) {
        Log::Error("[LaneMap] The marker of point {} has no point handler", pointId);
        return nullptr;
    }
    // The id is worked out once and stored, so a marker already built does not follow a later
    // change of the current map.
    handler->id = id();
    handler->pointType = pointType;
    auto [icon, circle] = SpriteIndexes(pointType, hasCondition);
    // The bounds check covers both the -1 of kinds that keep their look and a sprite list shorter
    // than expected. Casting the size to int matters: compared as unsigned, -1 would become a huge
    // number.
    auto dress = [built](const char* child, const std::vector<std::shared_ptr<const SpriteAsset>>& sprites, int index) {
        if (index < 0 || index >= static_cast<int>(sprites.size())) {
            return;
        }
        if (Object* part = built->Find(child)) {
            if (Image* image = part->GetComponent<Image>()) {
                image->sprite = sprites[static_cast<size_t>(index)];
            }
        }
    };
    dress("Icon", _iconSprites, icon);
    dress("Circle", _circleSprites, circle);
    if (Object* crosshair = _crosshairTemplate.Instantiate(*built)) {
        if (PointAnimationPlayer* player = built->GetComponent<PointAnimationPlayer>()) {
            player->SetCrosshairPlayer(crosshair->GetComponent<CrosshairPlayer>());
        }
    }
    // The authoring picture of the stage goes; the marker takes its place.
    if (Image* own = GetObject().GetComponent<Image>()) {
        // Just the image component goes, not its object, because the new marker hangs under that
        // object.
        GetWorld().Destroy(*own);
    }
    return handler;
}

} // namespace zorvan
