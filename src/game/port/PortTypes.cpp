#include "game/port/PortTypes.h"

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
#include "game/port/ZazudavController.h"
#include "game/port/ZazudavGesture.h"
#include "game/port/ZazudavNavigator.h"
#include "game/story/StoryTypes.h"

namespace zorvan {
namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterPortTypes(TypeRegistry& registry) {
    RegisterStoryTypes(registry);
    // The world pieces the port's water and the secretary's model are drawn with; the base first.
    Add<WorldGraphic>(registry, "WorldGraphic");
    Add<Camera>(registry, "Camera");
    Add<SpriteRenderer>(registry, "SpriteRenderer");
    Add<ZazudavController>(registry, "ZazudavController");
    Add<ShowGirlController>(registry, "ShowGirlController");
    Add<LayeredModelController>(registry, "LayeredModelController");
    Add<ZazudavGesture>(registry, "ZazudavGesture");
    Add<ZazudavNavigator>(registry, "ZazudavNavigator");
    Add<PortScreen>(registry, "PortScreen");
    Add<PortButtonAnimationPlayer>(registry, "PortButtonAnimationPlayer");
    Add<PortButtonRandomAnimation>(registry, "PortButtonRandomAnimation");
    Add<PortOceanRenderTextureAdapter>(registry, "PortOceanRenderTextureAdapter");
    Add<PortOceanWaves>(registry, "PortOceanWaves");
    Add<LoginBonusPlate>(registry, "LoginBonusPlate");
    Add<LoginBonusGridAdapter>(registry, "LoginBonusGridAdapter");
    Add<LoginBonusDaily>(registry, "LoginBonusDaily");
    Add<LoginBonusSpecial>(registry, "LoginBonusSpecial");
    Add<ResourcesUI>(registry, "ResourcesUI");
    Add<ExtraResourcesUI>(registry, "ExtraResourcesUI");
    Add<MenuHandler::ButtonText>(registry, "MenuHandler.ButtonText");
    Add<MenuHandler>(registry, "MenuHandler");
    Add<MenuButtonHandler>(registry, "MenuButtonHandler");
    // The menu base before the menus.
    Add<MenuScreenBase>(registry, "MenuScreenBase");
    Add<ResearchCenterMenuScreen>(registry, "ResearchCenterMenuScreen");
    Add<MaintenanceRoomMenuScreen>(registry, "MaintenanceRoomMenuScreen");
    Add<CommunicationRoomMenuScreen>(registry, "CommunicationRoomMenuScreen");
    Add<ResearchCenterScene>(registry, "ResearchCenterScene");
    Add<MaintenanceRoomScene>(registry, "MaintenanceRoomScene");
    Add<CommunicationRoomScene>(registry, "CommunicationRoomScene");
}

} // namespace zorvan
