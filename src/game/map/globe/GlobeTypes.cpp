/*
 * Enters the component types of the globe's scene and its screens in a type registry, each under a
 * fixed name. The function keeps no state of its own, and what a type exposes is described in its
 * `Reflect`, not here.
 */
#include "game/map/globe/GlobeTypes.h"

#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/render/components/WorldGraphic.h"
#include "engine/scene/Reflection.h"
#include "game/map/globe/EarthHandler.h"
#include "game/map/globe/EarthOutLineCamera.h"
#include "game/map/globe/EarthRenderCameraHelper.h"
#include "game/map/globe/EventOperationScreen.h"
#include "game/map/globe/GlobeBackdrop.h"
#include "game/map/globe/GlobeFraming.h"
#include "game/map/globe/GlobeRenderer.h"
#include "game/map/globe/HarborHandler.h"
#include "game/map/globe/MapPlateHandler.h"
#include "game/map/globe/MapScrollRectItemsAdapter.h"
#include "game/map/globe/OperationMenuScreen.h"
#include "game/map/globe/OperationScreen.h"

namespace zorvan {

void RegisterGlobeTypes(TypeRegistry& registry) {
    // The world pieces the globe's scene is drawn with; the base first.
    registry.RegisterOnce<WorldGraphic>("WorldGraphic");
    // `GlobeFraming` refers to both the camera and the sprite renderer in its fields, and
    // `GlobeBackdrop` looks for a sprite renderer on its own object.
    registry.RegisterOnce<Camera>("Camera");
    registry.RegisterOnce<SpriteRenderer>("SpriteRenderer");
    registry.RegisterOnce<GlobeRenderer>("GlobeRenderer");
    registry.RegisterOnce<GlobeBackdrop>("GlobeBackdrop");
    registry.RegisterOnce<GlobeFraming>("GlobeFraming");
    // The name is a string of its own, so renaming a class does not change the name it is
    // registered under.
    registry.RegisterOnce<EarthHandler>("EarthHandler");
    registry.RegisterOnce<HarborHandler>("HarborHandler");
    registry.RegisterOnce<EarthOutLineCamera>("EarthOutLineCamera");
    registry.RegisterOnce<EarthRenderCameraHelper>("EarthRenderCameraHelper");
    registry.RegisterOnce<MapPlateHandler>("MapPlateHandler");
    registry.RegisterOnce<MapScrollRectItemsAdapter>("MapScrollRectItemsAdapter");
    registry.RegisterOnce<OperationMenuScreen>("OperationMenuScreen");
    // Stands before `EventOperationScreen`, whose `Reflect` names it as the base.
    registry.RegisterOnce<OperationScreen>("OperationScreen");
    registry.RegisterOnce<EventOperationScreen>("EventOperationScreen");
}

} // namespace zorvan
