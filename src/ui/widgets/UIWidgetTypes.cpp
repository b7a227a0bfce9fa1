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
namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterUIWidgetTypes(TypeRegistry& registry) {
    // Bases before the types that build on them.
    Add<Kerzo::CommonButton>(registry, "CommonButton");
    Add<Kerzo::ClickEventWithLongPress>(registry, "ClickEventWithLongPress");
    Add<ColorGradient::Key>(registry, "ColorGradientKey");
    Add<ColorGradient>(registry, "ColorGradient");
    Add<FilledBarHelper>(registry, "FilledBarHelper");
    Add<FilledBarFollowObject>(registry, "FilledBarFollowObject");
    Add<TiledImageSlider>(registry, "TiledImageSlider");
    Add<RarityController>(registry, "RarityController");
    Add<ZorvanScrollRect>(registry, "ZorvanScrollRect");
    Add<DropList>(registry, "DropList");
    Add<Kerzo::KerzoToggle>(registry, "KerzoToggle");
    Add<Kerzo::MultiSizeToggle>(registry, "MultiSizeToggle");
    Add<Kerzo::KerzoToggleGroup>(registry, "KerzoToggleGroup");
    Add<Kerzo::KerzoMultiSelectToggleGroup>(registry, "KerzoMultiSelectToggleGroup");
    Add<Kerzo::SingleToggle>(registry, "SingleToggle");
    Add<SwitchButton>(registry, "SwitchButton");
    Add<SwitchButtonGroup>(registry, "SwitchButtonGroup");
    Add<MultiSelectSwitchButton::TogglesGroup>(registry, "TogglesGroup");
    Add<MultiSelectSwitchButton>(registry, "MultiSelectSwitchButton");
    Add<ToggleChildrenHelper>(registry, "ToggleChildrenHelper");
    Add<PlayToggleSE>(registry, "PlayToggleSE");
    Add<FilterPopupBase>(registry, "FilterPopupBase");
    Add<ToggleShipType>(registry, "ToggleShipType");
    Add<ToggleFleet>(registry, "ToggleFleet");
    Add<ToggleShipSort>(registry, "ToggleShipSort");
    Add<ToggleEquipOrder>(registry, "ToggleEquipOrder");
    Add<ToggleEquipInUseFilter>(registry, "ToggleEquipInUseFilter");
    Add<ToggleEquipType>(registry, "ToggleEquipType");
    Add<DebugManager>(registry, "DebugManager");
    Add<DebugMenuButton>(registry, "DebugMenuButton");
}

} // namespace zorvan
