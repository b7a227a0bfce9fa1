#include "ui/UITypes.h"

#include "engine/scene/Reflection.h"
#include "ui/BackgroundAdapter.h"
#include "ui/BaseUI.h"
#include "ui/CenterStretchPopup.h"
#include "ui/CommonPopup.h"
#include "ui/CommonPopupManager.h"
#include "ui/CommonUIAssets.h"
#include "ui/CommonZazudavBottomBarController.h"
#include "ui/GameRootPopupManager.h"
#include "ui/HollowMask.h"
#include "ui/HorizontalStretchPopup.h"
#include "ui/LoadingPlate.h"
#include "ui/MessageBoxHandler.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/SetImageAlphaHitTestMinimumThreshold.h"
#include "ui/StretchFromOriginPopup.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupWithAnimationSeq.h"
#include "ui/WebViewController.h"
#include "ui/WorldCanvasCameraHelper.h"
#include "ui/animation/UIAnimationTypes.h"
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

void RegisterUITypes(TypeRegistry& registry) {
    RegisterUIAnimationTypes(registry);
    RegisterUIWidgetTypes(registry);
    // Bases before the classes that build on them.
    Add<UIPopup>(registry, "UIPopup");
    Add<UIPopupWithAnimationSeq>(registry, "UIPopupWithAnimationSeq");
    Add<CommonPopup>(registry, "CommonPopup");
    Add<StretchFromOriginPopup>(registry, "StretchFromOriginPopup");
    Add<CenterStretchPopup>(registry, "CenterStretchPopup");
    Add<HorizontalStretchPopup>(registry, "HorizontalStretchPopup");
    Add<MessagePopup>(registry, "MessagePopup");
    Add<CommonPopupManager>(registry, "CommonPopupManager");
    Add<PopupManager>(registry, "PopupManager");
    Add<GameRootPopupManager>(registry, "GameRootPopupManager");
    Add<MessageBoxHandler>(registry, "MessageBoxHandler");
    Add<LoadingPlate>(registry, "LoadingPlate");
    Add<BaseUI>(registry, "BaseUI");
    Add<CommonUIAssets>(registry, "CommonUIAssets");
    Add<WorldCanvasCameraHelper>(registry, "WorldCanvasCameraHelper");
    Add<HollowMask>(registry, "HollowMask");
    Add<BackgroundAdapter>(registry, "BackgroundAdapter");
    Add<CommonZazudavBottomBarController>(registry, "CommonZazudavBottomBarController");
    Add<SetImageAlphaHitTestMinimumThreshold>(registry, "SetImageAlphaHitTestMinimumThreshold");
    Add<WebViewController>(registry, "WebViewController");
}

} // namespace zorvan
