/*
 * Enters the component types of the base UI layer in a type registry, each under a text name that
 * matches its class name. The animation and widget groups go in first through functions of their
 * own, followed by the popups, their managers and the remaining plates and helpers. Nothing is
 * kept here between calls: all results land in the registry that the caller passes in.
 */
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
#include "ui/SecretaryArea.h"
#include "ui/SecretaryInset.h"
#include "ui/SetImageAlphaHitTestMinimumThreshold.h"
#include "ui/StretchFromOriginPopup.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupWithAnimationSeq.h"
#include "ui/WebViewController.h"
#include "ui/WorldCanvasCameraHelper.h"
#include "ui/animation/UIAnimationTypes.h"
#include "ui/widgets/UIWidgetTypes.h"

namespace zorvan {

// The strings are the names by which templates refer to these types, so a string has to stay as it
// is even when its C++ class is renamed.
void RegisterUITypes(TypeRegistry& registry) {
    RegisterUIAnimationTypes(registry);
    RegisterUIWidgetTypes(registry);
    // Bases before the classes that build on them.
    registry.RegisterOnce<UIPopup>("UIPopup");
    // Its `Reflect` names `UIPopup` as its base, which is why it stands below that entry.
    registry.RegisterOnce<UIPopupWithAnimationSeq>("UIPopupWithAnimationSeq");
    registry.RegisterOnce<CommonPopup>("CommonPopup");
    registry.RegisterOnce<StretchFromOriginPopup>("StretchFromOriginPopup");
    registry.RegisterOnce<CenterStretchPopup>("CenterStretchPopup");
    registry.RegisterOnce<HorizontalStretchPopup>("HorizontalStretchPopup");
    registry.RegisterOnce<MessagePopup>("MessagePopup");
    registry.RegisterOnce<CommonPopupManager>("CommonPopupManager");
    registry.RegisterOnce<PopupManager>("PopupManager");
    registry.RegisterOnce<GameRootPopupManager>("GameRootPopupManager");
    registry.RegisterOnce<MessageBoxHandler>("MessageBoxHandler");
    registry.RegisterOnce<LoadingPlate>("LoadingPlate");
    registry.RegisterOnce<BaseUI>("BaseUI");
    registry.RegisterOnce<CommonUIAssets>("CommonUIAssets");
    registry.RegisterOnce<WorldCanvasCameraHelper>("WorldCanvasCameraHelper");
    registry.RegisterOnce<HollowMask>("HollowMask");
    registry.RegisterOnce<BackgroundAdapter>("BackgroundAdapter");
    registry.RegisterOnce<SecretaryArea>("SecretaryArea");
    registry.RegisterOnce<SecretaryInset>("SecretaryInset");
    registry.RegisterOnce<CommonZazudavBottomBarController>("CommonZazudavBottomBarController");
    registry.RegisterOnce<SetImageAlphaHitTestMinimumThreshold>("SetImageAlphaHitTestMinimumThreshold");
    // Its `Reflect` names no base, so its place in the list is free.
    registry.RegisterOnce<WebViewController>("WebViewController");
}

} // namespace zorvan
