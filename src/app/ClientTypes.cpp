/*
 * Fills the registry it is handed, partly through one registration function per library and partly
 * by registering single classes under a string name. The calls run straight through, with no
 * branch and no result to check. Control passes from the engine's types over data, state and
 * framework managers to the interface, the battle and the game's features. A template or data
 * asset that names one of these types therefore has to be read after this has run.
 */
#include "app/ClientTypes.h"

#include "battle/enemies/bosses/BossTypes.h"
#include "battle/flow/LobbyManager.h"
#include "battle/flow/lobby/LobbyScreen.h"
#include "battle/flow/lobby/LobbyUI.h"
#include "battle/flow/lobby/ShipPanelUI.h"
#include "battle/flow/scene/BattleScene.h"
#include "battle/flow/scene/BattleScreen.h"
#include "battle/flow/scene/DummyGameData.h"
#include "battle/flow/tutorial/TutorialTypes.h"
#include "battle/view/BattleViewTypes.h"
#include "battle/view/bosses/BossViews.h"
#include "battle/view/effects/BattleEffectTypes.h"
#include "battle/view/enemies/EnemySkillViews.h"
#include "data/DataTypes.h"
#include "data/state/StateTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/scene/Reflection.h"
#include "framework/AudioManager.h"
#include "framework/NotificationManager.h"
#include "framework/loader/AssetLoaderInstance.h"
#include "framework/rpc/ErrorManager.h"
#include "framework/rpc/RpcManager.h"
#include "framework/util/DevelopmentTypes.h"
#include "game/admiral/AdmiralTypes.h"
#include "game/equipment/EquipmentTypes.h"
#include "game/expedition/ExpeditionTypes.h"
#include "game/fleet/FleetTypes.h"
#include "game/friends/FriendsTypes.h"
#include "game/gacha/GachaTypes.h"
#include "game/map/MapTypes.h"
#include "game/map/event/EventMapTypes.h"
#include "game/map/globe/GlobeTypes.h"
#include "game/map/result/ResultTypes.h"
#include "game/panel/PanelTypes.h"
#include "game/port/PortTypes.h"
#include "game/settings/SettingsTypes.h"
#include "game/ships/ShipsTypes.h"
#include "game/shop/ShopTypes.h"
#include "game/title/TitleTypes.h"
#include "shell/ShellTypes.h"
#include "ui/UITypes.h"
#include "ui/animation/UIAnimationTypes.h"
#include "ui/items/UIItemTypes.h"
#include "ui/widgets/UIWidgetTypes.h"

namespace zorvan {

void RegisterClientTypes(TypeRegistry& registry) {
    // A library takes part only through its call here: linking it and including its header does
    // not enter its types in the registry.
    RegisterCanvasTypes(registry);
    RegisterInputTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterDataTypes(registry);
    RegisterStateTypes(registry);
    RegisterUIAnimationTypes(registry);
    RegisterDevelopmentTypes(registry);
    // The framework's managers.
    registry.RegisterOnce<AudioManager>("AudioManager");
    // The registered name is a separate string, not derived from the class. Renaming the C++ class
    // leaves content that uses the old name unaffected, while changing the string means changing
    // that content too.
    registry.RegisterOnce<ErrorManager>("ErrorManager");
    registry.RegisterOnce<RpcManager>("RpcManager");
    registry.RegisterOnce<NotificationManager>("NotificationManager");
    // The name leaves out the namespace J, so content writes the bare class name; a second class
    // of that name from another namespace would compete for the same entry.
    registry.RegisterOnce<J::AssetLoaderInstance>("AssetLoaderInstance");
    RegisterUIWidgetTypes(registry);
    RegisterUITypes(registry);
    RegisterUIItemTypes(registry);
    RegisterShellTypes(registry);
    // The lobby has no group function in this list, so a new lobby class that templates name needs
    // its own line here.
    registry.RegisterOnce<LobbyManager>("LobbyManager");
    registry.RegisterOnce<LobbyScene>("LobbyScene");
    registry.RegisterOnce<LobbyScreen>("LobbyScreen");
    registry.RegisterOnce<LobbyUI>("LobbyUI");
    registry.RegisterOnce<ShipPanelUI>("ShipPanelUI");
    RegisterBattleEffectTypes(registry);
    RegisterBattleViewTypes(registry);
    RegisterBossViewTypes(registry);
    RegisterEnemySkillViewTypes(registry);
    registry.RegisterOnce<BattleScene>("BattleScene");
    registry.RegisterOnce<BattleScreen>("BattleScreen");
    registry.RegisterOnce<DummyGameData>("DummyGameData");
    RegisterTutorialBattleTypes(registry);
    // Unlike its neighbours this call takes no registry, so handing this function a different
    // registry does not redirect what it registers.
    RegisterBossTypes();
    // The game's features.
    RegisterTitleTypes(registry);
    RegisterPortTypes(registry);
    RegisterFleetTypes(registry);
    RegisterShipsTypes(registry);
    RegisterEquipmentTypes(registry);
    RegisterFriendsTypes(registry);
    RegisterSettingsTypes(registry);
    RegisterResultTypes(registry);
    RegisterMapTypes(registry);
    RegisterGlobeTypes(registry);
    RegisterPanelTypes(registry);
    RegisterAdmiralTypes(registry);
    RegisterGachaTypes(registry);
    RegisterShopTypes(registry);
    RegisterExpeditionTypes(registry);
    RegisterEventMapTypes(registry);
}

} // namespace zorvan
