/*
 * Makes the data classes known to the registry under the names that assets use.
 */
#include "data/DataTypes.h"

#include "data/Tips.h"
#include "data/UILanguage.h"
#include "data/UILanguageHelper.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

void RegisterDataTypes(TypeRegistry& registry) {
    // One name stands for all five, so a repeated call registers nothing twice.
    if (registry.Find("UILanguageContainer")) {
        return;
    }
    registry.Register<UILanguageItem>("UILanguageItem");
    registry.Register<UILanguageContainer>("UILanguageContainer");
    registry.Register<Tip>("Tip");
    registry.Register<Tips>("Tips");
    registry.Register<UILanguageHelper>("UILanguageHelper");
}

} // namespace zorvan
