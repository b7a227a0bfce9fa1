#include "ui/widgets/UIWidgetTypes.h"

#include "engine/scene/Reflection.h"
#include "ui/widgets/ClickEventWithLongPress.h"
#include "ui/widgets/ColorGradient.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/FilledBarFollowObject.h"
#include "ui/widgets/FilledBarHelper.h"
#include "ui/widgets/RarityController.h"
#include "ui/widgets/TiledImageSlider.h"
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
}

} // namespace zorvan
