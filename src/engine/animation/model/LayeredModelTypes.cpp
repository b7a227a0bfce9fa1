/*
 * Adds the layered model component to a type registry unless it is already there.
 */
#include "engine/animation/model/LayeredModelTypes.h"

#include "engine/animation/model/LayeredModel.h"

namespace zorvan {

void RegisterLayeredModelTypes(TypeRegistry& registry) {
    if (!registry.Find<LayeredModel>()) {
        registry.Register<LayeredModel>("LayeredModel");
    }
}

} // namespace zorvan
