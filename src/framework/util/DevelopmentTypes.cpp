/*
 * Adds a fixed list of types to the registry it is given, each under a name written out by hand.
 * Nothing is discovered automatically, so a new type needs its header included above and a line in
 * the function below.
 */
#include "framework/util/DevelopmentTypes.h"

#include "framework/util/Animate360.h"
#include "framework/util/BuildFontSource.h"
#include "framework/util/CameraCtrl.h"
#include "framework/util/HarborHelper.h"
#include "framework/util/HeldComponents.h"
#include "framework/util/PartyLaunch.h"
#include "framework/util/ScaleTouchSender.h"
#include "framework/util/ScreenLogger.h"
#include "framework/util/SkeletonAnimController.h"
#include "framework/util/SkeletonTimer.h"

namespace zorvan {

// The names are plain strings, independent of the C++ identifiers: renaming a class leaves its
// registered name as it was until the string is changed too.
void RegisterDevelopmentTypes(TypeRegistry& registry) {
    registry.RegisterOnce<BuildFontSource>("BuildFontSource");
    registry.RegisterOnce<HarborHelper>("HarborHelper");
    registry.RegisterOnce<ScreenLogger>("ScreenLogger");
    registry.RegisterOnce<PartyLaunch>("PartyLaunch");
    registry.RegisterOnce<ScaleTouchSender>("ScaleTouchSender");
    registry.RegisterOnce<CameraCtrl>("CameraCtrl");
    registry.RegisterOnce<Animate360>("Animate360");
    registry.RegisterOnce<AccountLoginPopup>("AccountLoginPopup");
    registry.RegisterOnce<GachaResultPopup>("GachaResultPopup");
    registry.RegisterOnce<TestCompression>("TestCompression");
    // Nested types carry their outer class in the name, joined by a dot instead of `::`.
    registry.RegisterOnce<SkeletonAnimController::Changeset>("SkeletonAnimController.Changeset");
    registry.RegisterOnce<SkeletonAnimController::AnimationSet>("SkeletonAnimController.AnimationSet");
    registry.RegisterOnce<SkeletonAnimController>("SkeletonAnimController");
    registry.RegisterOnce<SkeletonTimer>("SkeletonTimer");
}

} // namespace zorvan
