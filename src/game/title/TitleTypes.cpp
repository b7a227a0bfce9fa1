#include "game/title/TitleTypes.h"

#include "engine/scene/Reflection.h"
#include "game/title/ChangeNamePopup.h"
#include "game/title/ConnectingAnim.h"
#include "game/title/ProgressIndicator.h"
#include "game/title/TapToStartAnimation.h"
#include "game/title/TitlePopupManager.h"
#include "game/title/TitleScreen.h"
#include "game/title/TitleSideMenuController.h"

namespace zorvan {
namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterTitleTypes(TypeRegistry& registry) {
    Add<ProgressIndicator>(registry, "ProgressIndicator");
    Add<TapToStartAnimation>(registry, "TapToStartAnimation");
    Add<ConnectingAnim>(registry, "ConnectingAnim");
    Add<ChangeNamePopup>(registry, "ChangeNamePopup");
    Add<TitlePopupManager>(registry, "TitlePopupManager");
    Add<TitleSideMenuController>(registry, "TitleSideMenuController");
    Add<TitleScreen>(registry, "TitleScreen");
}

} // namespace zorvan
