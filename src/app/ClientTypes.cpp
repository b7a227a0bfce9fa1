#include "app/ClientTypes.h"

#include "battle/enemies/bosses/BossTypes.h"
#include "battle/flow/LobbyManager.h"
#include "battle/flow/scene/BattleScene.h"
#include "battle/view/BattleViewTypes.h"
#include "battle/view/bosses/BossViews.h"
#include "battle/view/effects/BattleEffectTypes.h"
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
#include "game/port/PortTypes.h"
#include "game/title/TitleTypes.h"
#include "shell/ShellTypes.h"
#include "ui/UITypes.h"
#include "ui/animation/UIAnimationTypes.h"
#include "ui/items/UIItemTypes.h"
#include "ui/widgets/UIWidgetTypes.h"

namespace zorvan {

void RegisterClientTypes(TypeRegistry& registry) {
    RegisterCanvasTypes(registry);
    RegisterInputTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterDataTypes(registry);
    RegisterStateTypes(registry);
    RegisterUIAnimationTypes(registry);
    // The framework's managers.
    registry.RegisterOnce<AudioManager>("AudioManager");
    registry.RegisterOnce<ErrorManager>("ErrorManager");
    registry.RegisterOnce<RpcManager>("RpcManager");
    registry.RegisterOnce<NotificationManager>("NotificationManager");
    registry.RegisterOnce<J::AssetLoaderInstance>("AssetLoaderInstance");
    RegisterUIWidgetTypes(registry);
    RegisterUITypes(registry);
    RegisterUIItemTypes(registry);
    RegisterShellTypes(registry);
    registry.RegisterOnce<LobbyManager>("LobbyManager");
    RegisterBattleEffectTypes(registry);
    RegisterBattleViewTypes(registry);
    RegisterBossViewTypes(registry);
    registry.RegisterOnce<BattleScene>("BattleScene");
    RegisterBossTypes();
    // The game's features.
    RegisterTitleTypes(registry);
    RegisterPortTypes(registry);
}

} // namespace zorvan
