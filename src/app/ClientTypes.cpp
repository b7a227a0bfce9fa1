#include "app/ClientTypes.h"

#include "battle/flow/LobbyManager.h"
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
namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterClientTypes(TypeRegistry& registry) {
    RegisterCanvasTypes(registry);
    RegisterInputTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterDataTypes(registry);
    RegisterStateTypes(registry);
    RegisterUIAnimationTypes(registry);
    // The framework's managers.
    Add<AudioManager>(registry, "AudioManager");
    Add<ErrorManager>(registry, "ErrorManager");
    Add<RpcManager>(registry, "RpcManager");
    Add<NotificationManager>(registry, "NotificationManager");
    Add<J::AssetLoaderInstance>(registry, "AssetLoaderInstance");
    RegisterUIWidgetTypes(registry);
    RegisterUITypes(registry);
    RegisterUIItemTypes(registry);
    RegisterShellTypes(registry);
    Add<LobbyManager>(registry, "LobbyManager");
    RegisterBattleEffectTypes(registry);
    // The game's features.
    RegisterTitleTypes(registry);
    RegisterPortTypes(registry);
}

} // namespace zorvan
