/*
 * Enters the component types the home port is made of into a TypeRegistry, each under a fixed
 * name. One function does it all: it has the story and animation types registered first, then adds
 * the rendering pieces, and after them the port's own components. Order matters where a type
 * builds on another, so base types stand before those derived from them.
 */
#include "game/port/PortTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/render/components/WorldGraphic.h"
#include "engine/scene/Reflection.h"
#include "game/port/LayeredModelController.h"
#include "game/port/LoginBonusGridAdapter.h"
#include "game/port/LoginBonusPanels.h"
#include "game/port/LoginBonusPlate.h"
#include "game/port/MenuHandler.h"
#include "game/port/MenuScreenBase.h"
#include "game/port/PortButtonAnimationPlayer.h"
#include "game/port/PortButtonRandomAnimation.h"
#include "game/port/PortOceanRenderTextureAdapter.h"
#include "game/port/PortScreen.h"
#include "game/port/ResourcesUI.h"
#include "game/port/RoomMenuScreens.h"
#include "game/port/RoomScenes.h"
#include "game/port/ShowGirlController.h"
#include "game/port/VoiceTester.h"
#include "game/port/ZazudavController.h"
#include "game/port/ZazudavGesture.h"
#include "game/port/ZazudavNavigator.h"
#include "game/story/StoryTypes.h"

namespace zorvan {

// The names are plain strings that the compiler does not compare with the classes: renaming a
// class leaves its registered name as it was.
void RegisterPortTypes(TypeRegistry& registry) {
    // This call and the one for the animation types fill the same registry, so a caller gets both
    // groups along with the port's own types.
    RegisterStoryTypes(registry);
    // The hub buttons and the login bonus stamp play animator graphs.
    RegisterAnimationTypes(registry);
    // The world pieces the port's water and the secretary's model are drawn with; the base first.
    registry.RegisterOnce<WorldGraphic>("WorldGraphic");
    registry.RegisterOnce<Camera>("Camera");
    registry.RegisterOnce<SpriteRenderer>("SpriteRenderer");
    registry.RegisterOnce<ZazudavController>("ZazudavController");
    registry.RegisterOnce<ShowGirlController>("ShowGirlController");
    registry.RegisterOnce<VoiceTester>("VoiceTester");
    registry.RegisterOnce<LayeredModelController>("LayeredModelController");
    registry.RegisterOnce<ZazudavGesture>("ZazudavGesture");
    registry.RegisterOnce<ZazudavNavigator>("ZazudavNavigator");
    registry.RegisterOnce<PortScreen>("PortScreen");
    registry.RegisterOnce<PortButtonAnimationPlayer>("PortButtonAnimationPlayer");
    registry.RegisterOnce<PortButtonRandomAnimation>("PortButtonRandomAnimation");
    registry.RegisterOnce<PortOceanRenderTextureAdapter>("PortOceanRenderTextureAdapter");
    registry.RegisterOnce<PortOceanWaves>("PortOceanWaves");
    registry.RegisterOnce<LoginBonusPlate>("LoginBonusPlate");
    registry.RegisterOnce<LoginBonusGridAdapter>("LoginBonusGridAdapter");
    // BuildLoginBonusPanel looks for this component or LoginBonusSpecial on a panel it has built;
    // a panel with neither gets no handler and is not played.
    registry.RegisterOnce<LoginBonusDaily>("LoginBonusDaily");
    registry.RegisterOnce<LoginBonusSpecial>("LoginBonusSpecial");
    registry.RegisterOnce<ResourcesUI>("ResourcesUI");
    // A component of its own next to ResourcesUI, with its own Reflect, so it needs its own entry.
    registry.RegisterOnce<ExtraResourcesUI>("ExtraResourcesUI");
    // A type nested in MenuHandler: its name is written with a dot, and it is entered before the
    // class that encloses it.
    registry.RegisterOnce<MenuHandler::ButtonText>("MenuHandler.ButtonText");
    registry.RegisterOnce<MenuHandler>("MenuHandler");
    registry.RegisterOnce<MenuButtonHandler>("MenuButtonHandler");
    // The menu base before the menus.
    registry.RegisterOnce<MenuScreenBase>("MenuScreenBase");
    registry.RegisterOnce<ResearchCenterMenuScreen>("ResearchCenterMenuScreen");
    registry.RegisterOnce<MaintenanceRoomMenuScreen>("MaintenanceRoomMenuScreen");
    registry.RegisterOnce<CommunicationRoomMenuScreen>("CommunicationRoomMenuScreen");
    // The rooms' scenes are separate types from their menu screens above, so each room has two
    // entries.
    registry.RegisterOnce<ResearchCenterScene>("ResearchCenterScene");
    registry.RegisterOnce<MaintenanceRoomScene>("MaintenanceRoomScene");
    registry.RegisterOnce<CommunicationRoomScene>("CommunicationRoomScene");
}

} // namespace zorvan
