/*
 * Enters the lane map's classes in the type registry, each under a string name. The port's and the
 * fleet's types go into the same registry first, because the map screen uses parts of both. After
 * them come the scene and screen, the parts a map layout is built from, and last the popups with
 * their manager.
 */
#include "game/map/MapTypes.h"

#include "engine/scene/Reflection.h"
#include "game/fleet/FleetTypes.h"
#include "game/map/BossPointHandler.h"
#include "game/map/CrosshairPlayer.h"
#include "game/map/GridLineGroupAnimation.h"
#include "game/map/LineGroupAnimation.h"
#include "game/map/LineHandler.h"
#include "game/map/MapGenerateTool.h"
#include "game/map/MapHandler.h"
#include "game/map/MapPopupManager.h"
#include "game/map/MapPopups.h"
#include "game/map/MapScene.h"
#include "game/map/MapScreen.h"
#include "game/map/PointAnimationPlayer.h"
#include "game/map/PointGenerator.h"
#include "game/map/PointGroupAnimation.h"
#include "game/map/SelfPositionMarkHandler.h"
#include "game/map/UISplineRenderer.h"
#include "game/port/PortTypes.h"

namespace zorvan {

// A component class added to the map needs its own line here and its header above. The name is a
// plain string that the compiler does not compare with the class, so renaming a class leaves its
// registered name unchanged.
void RegisterMapTypes(TypeRegistry& registry) {
    // The secretary speaks on the map; the port registers her and what she stands on.
    RegisterPortTypes(registry);
    // The fleet panel holds the fleet's own plates and slots.
    RegisterFleetTypes(registry);
    registry.RegisterOnce<MapScene>("MapScene");
    registry.RegisterOnce<MapScreen>("MapScreen");
    registry.RegisterOnce<MapHandler>("MapHandler");
    // The point handler before its boss variant.
    registry.RegisterOnce<PointHandler>("PointHandler");
    registry.RegisterOnce<BossPointHandler>("BossPointHandler");
    registry.RegisterOnce<PointGenerator>("PointGenerator");
    registry.RegisterOnce<PointAnimationPlayer>("PointAnimationPlayer");
    registry.RegisterOnce<CrosshairPlayer>("CrosshairPlayer");
    registry.RegisterOnce<SelfPositionMarkHandler>("SelfPositionMarkHandler");
    registry.RegisterOnce<UISplineRenderer>("UISplineRenderer");
    registry.RegisterOnce<LineHandler>("LineHandler");
    registry.RegisterOnce<LineGroupAnimation>("LineGroupAnimation");
    // The reverse animations are classes of their own, so each has its own entry beside the
    // forward one.
    registry.RegisterOnce<LineGroupReverseAnimation>("LineGroupReverseAnimation");
    registry.RegisterOnce<PointGroupAnimation>("PointGroupAnimation");
    registry.RegisterOnce<PointGroupReverseAnimation>("PointGroupReverseAnimation");
    registry.RegisterOnce<GridLineGroupAnimation>("GridLineGroupAnimation");
    // The layout's authoring parts, which stay in a layout and do nothing while the game runs.
    registry.RegisterOnce<MapGenerateTool>("MapGenerateTool");
    // The two nested types are entered ahead of the class that encloses them, with a dot in the
    // name where C++ writes a double colon.
    registry.RegisterOnce<LaneMapSerializer::PointProperty>("LaneMapSerializer.PointProperty");
    registry.RegisterOnce<LaneMapSerializer::LineProperty>("LaneMapSerializer.LineProperty");
    registry.RegisterOnce<LaneMapSerializer>("LaneMapSerializer");
    registry.RegisterOnce<MapPopupManager>("MapPopupManager");
    registry.RegisterOnce<StageInfoPopup>("StageInfoPopup");
    registry.RegisterOnce<ConditionPopup>("ConditionPopup");
    registry.RegisterOnce<ScoutingPopup>("ScoutingPopup");
    registry.RegisterOnce<AirSupremacyPopup>("AirSupremacyPopup");
    registry.RegisterOnce<RevivePopup>("RevivePopup");
}

} // namespace zorvan
