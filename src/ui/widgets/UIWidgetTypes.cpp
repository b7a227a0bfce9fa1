/*
 * Enters the widget types in the type registry, each under a text name. The order of the calls
 * matters where one type builds on another. A new widget needs its header included above and its
 * own call here.
 */
#include "ui/widgets/UIWidgetTypes.h"

#include "engine/scene/Reflection.h"
#include "ui/widgets/ClickEventWithLongPress.h"
#include "ui/widgets/ColorGradient.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/DebugManager.h"
#include "ui/widgets/DebugMenuButton.h"
#include "ui/widgets/DropList.h"
#include "ui/widgets/FilledBarFollowObject.h"
#include "ui/widgets/FilledBarHelper.h"
#include "ui/widgets/FilterPopupBase.h"
#include "ui/widgets/FilterToggles.h"
#include "ui/widgets/KerzoMultiSelectToggleGroup.h"
#include "ui/widgets/KerzoToggle.h"
#include "ui/widgets/KerzoToggleGroup.h"
#include "ui/widgets/MultiSelectSwitchButton.h"
#include "ui/widgets/MultiSizeToggle.h"
#include "ui/widgets/PlayToggleSE.h"
#include "ui/widgets/RarityController.h"
#include "ui/widgets/SingleToggle.h"
#include "ui/widgets/SwitchButton.h"
#include "ui/widgets/SwitchButtonGroup.h"
#include "ui/widgets/TiledImageSlider.h"
#include "ui/widgets/ToggleChildrenHelper.h"
#include "ui/widgets/ZorvanScrollRect.h"

namespace zorvan {

void RegisterUIWidgetTypes(TypeRegistry& registry) {
    // Bases before the types that build on them.
    registry.RegisterOnce<Kerzo::CommonButton>("CommonButton");
    // The names leave out the `Kerzo` namespace, so a class of the same name in another namespace
    // would ask for the same entry.
    registry.RegisterOnce<Kerzo::ClickEventWithLongPress>("ClickEventWithLongPress");
    // The nested key type goes in before the gradient that owns it, and its name joins the two
    // class names.
    registry.RegisterOnce<ColorGradient::Key>("ColorGradientKey");
    registry.RegisterOnce<ColorGradient>("ColorGradient");
    registry.RegisterOnce<FilledBarHelper>("FilledBarHelper");
    registry.RegisterOnce<FilledBarFollowObject>("FilledBarFollowObject");
    registry.RegisterOnce<TiledImageSlider>("TiledImageSlider");
    registry.RegisterOnce<RarityController>("RarityController");
    // Its `Reflect` names `ScrollRect` as the base, a type this list does not register itself.
    registry.RegisterOnce<ZorvanScrollRect>("ZorvanScrollRect");
    registry.RegisterOnce<DropList>("DropList");
    registry.RegisterOnce<Kerzo::KerzoToggle>("KerzoToggle");
    registry.RegisterOnce<Kerzo::MultiSizeToggle>("MultiSizeToggle");
    registry.RegisterOnce<Kerzo::KerzoToggleGroup>("KerzoToggleGroup");
    registry.RegisterOnce<Kerzo::KerzoMultiSelectToggleGroup>("KerzoMultiSelectToggleGroup");
    // Its reflected `toggle` field refers to a `KerzoToggle`, which is registered above.
    registry.RegisterOnce<Kerzo::SingleToggle>("SingleToggle");
    registry.RegisterOnce<SwitchButton>("SwitchButton");
    // Does not build on `SwitchButton` despite the name: this one follows `Toggle` objects, while
    // `SwitchButton` drives `Button` objects.
    registry.RegisterOnce<SwitchButtonGroup>("SwitchButtonGroup");
    // Also a nested type, but registered without the name of its outer class, unlike
    // `ColorGradientKey`.
    registry.RegisterOnce<MultiSelectSwitchButton::TogglesGroup>("TogglesGroup");
    registry.RegisterOnce<MultiSelectSwitchButton>("MultiSelectSwitchButton");
    // Follows the engine's `Toggle`, not `KerzoToggle`.
    registry.RegisterOnce<ToggleChildrenHelper>("ToggleChildrenHelper");
    registry.RegisterOnce<PlayToggleSE>("PlayToggleSE");
    registry.RegisterOnce<FilterPopupBase>("FilterPopupBase");
    registry.RegisterOnce<ToggleShipType>("ToggleShipType");
    registry.RegisterOnce<ToggleFleet>("ToggleFleet");
    registry.RegisterOnce<ToggleShipSort>("ToggleShipSort");
    registry.RegisterOnce<ToggleEquipOrder>("ToggleEquipOrder");
    registry.RegisterOnce<ToggleEquipInUseFilter>("ToggleEquipInUseFilter");
    registry.RegisterOnce<ToggleEquipType>("ToggleEquipType");
    registry.RegisterOnce<DebugManager>("DebugManager");
    registry.RegisterOnce<DebugMenuButton>("DebugMenuButton");
}

} // namespace zorvan
